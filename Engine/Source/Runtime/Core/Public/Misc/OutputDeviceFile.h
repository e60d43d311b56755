#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "HAL/CriticalSection.h"
#include "Misc/OutputDevice.h"

#include <cstdio>

/**
 * Writes each line to a log file in UTF-8. The file is created (with its folders, replacing an
 * older file of that name) when the first line arrives, so a device that is never written to
 * leaves no file behind. Each line is flushed at once: the log of a crashed run stays complete.
 * Usable from any thread.
 */
class CORE_API FOutputDeviceFile : public FOutputDevice
{
public:
	explicit FOutputDeviceFile(const TCHAR* InFilename);
	~FOutputDeviceFile() override;

	void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;
	void Flush() override;

	/** Writes the closing line and closes the file; later lines are ignored. */
	void TearDown() override;

	bool CanBeUsedOnAnyThread() const override;

	const FString GetFilename() const;

	/** Changes the file to write; ignored (false) once the file has been opened. */
	bool SetFilename(const TCHAR* InFilename);

	/** True once the file has been opened (and not yet torn down). */
	bool IsOpened() const;

private:
	bool OpenFile();
	void WriteRaw(const FString& Text);
	void CloseFile();

	FString Filename;
	mutable FCriticalSection Lock;
	std::FILE* File = nullptr;
	bool bFailedToOpen = false;
	bool bTornDown = false;
};
