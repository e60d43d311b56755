#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "HAL/CriticalSection.h"
#include "Misc/OutputDevice.h"

/**
 * Keeps every message it receives, for code (mostly tests) that needs to read what was logged.
 * By default it attaches itself to GLog for its lifetime:
 *
 *     FOutputDeviceCapture Capture;
 *     UE_LOG(LogTemp, Warning, TEXT("Hello"));
 *     Capture.GetFormattedLines();  // { "LogTemp: Warning: Hello" }
 *
 * Usable from any thread.
 */
class CORE_API FOutputDeviceCapture : public FOutputDevice
{
public:
	struct FCapturedLine
	{
		FString Message;
		ELogVerbosity::Type Verbosity;
		FName Category;
	};

	explicit FOutputDeviceCapture(bool bAttachToGLog = true);
	~FOutputDeviceCapture() override;

	void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;
	bool CanBeUsedOnAnyThread() const override;

	/** Every message so far, in arrival order. */
	TArray<FCapturedLine> GetLines() const;

	/** Every message so far in the engine's line form ("LogTemp: Warning: Hello"). */
	TArray<FString> GetFormattedLines() const;

	/** How many messages of that category and verbosity arrived. */
	int32 CountLines(const FName& Category, ELogVerbosity::Type Verbosity) const;

	/** True when some message contains Text (case-sensitive). */
	bool ContainsMessage(const TCHAR* Text) const;

	void Clear();

private:
	bool bAttached;
	mutable FCriticalSection Lock;
	TArray<FCapturedLine> Lines;
};
