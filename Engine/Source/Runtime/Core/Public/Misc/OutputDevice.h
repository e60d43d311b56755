#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"

/**
 * Something log lines are written to: the console, a file, a test's capture. Serialize receives
 * the bare message with its verbosity and category; the device chooses how to format it (see
 * FOutputDeviceHelper::FormatLogLine for the engine's line form).
 */
class CORE_API FOutputDevice
{
public:
	FOutputDevice() = default;
	virtual ~FOutputDevice() = default;
	FOutputDevice(const FOutputDevice&) = delete;
	FOutputDevice& operator=(const FOutputDevice&) = delete;

	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) = 0;
	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category, double Time);
	virtual void Flush();

	/** Closes the device for good; nothing is written after it. */
	virtual void TearDown();

	/** Whether Serialize may be called from threads other than the game thread. */
	virtual bool CanBeUsedOnAnyThread() const;

	/** When set, lines carry only the message, without "Category: Verbosity: ". */
	void SetSuppressEventTag(bool bInSuppressEventTag);
	bool GetSuppressEventTag() const;

	/** When set (the default), a line terminator follows each message. */
	void SetAutoEmitLineTerminator(bool bInAutoEmitLineTerminator);
	bool GetAutoEmitLineTerminator() const;

	void Log(const TCHAR* Str);
	void Log(const FString& Str);
	void Log(ELogVerbosity::Type Verbosity, const FString& Str);
	void Log(const FName& Category, ELogVerbosity::Type Verbosity, const FString& Str);

	template <typename... ArgTypes>
	void Logf(const TCHAR* Format, ArgTypes... Args)
	{
		Log(FString::Printf(Format, Args...));
	}

	template <typename... ArgTypes>
	void Logf(ELogVerbosity::Type Verbosity, const TCHAR* Format, ArgTypes... Args)
	{
		Log(Verbosity, FString::Printf(Format, Args...));
	}

protected:
	/** The line this device writes for a message, honouring the event-tag setting. */
	FString FormatLine(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) const;

private:
	bool bSuppressEventTag = false;
	bool bAutoEmitLineTerminator = true;
};
