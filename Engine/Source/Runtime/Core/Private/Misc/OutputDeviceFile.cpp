/*
 * Writes log lines as UTF-8 to a file that is created by the first message, not by the
 * constructor. Serialize opens the file if needed, formats the line and writes it, and each write
 * is flushed at once. Lock guards the handle, the name and the two state flags; OpenFile, WriteRaw
 * and CloseFile do not take it themselves and rely on their caller holding it. TearDown is final:
 * afterwards the file can be neither reopened nor renamed.
 */
#include "Misc/OutputDeviceFile.h"

#include "HAL/FileManager.h"
#include "Misc/Paths.h"
#include "Misc/ScopeLock.h"

#include <cerrno>
#include <cstring>
#include <ctime>

namespace
{
	// The engine's stamp in the opening and closing lines: "12/31/25 23:59:59".
	FString GetLocalTimeStamp()
	{
		const std::time_t Now = std::time(nullptr);
		std::tm Local{};
		localtime_r(&Now, &Local);
		char Buffer[32] = {};
		std::strftime(Buffer, sizeof(Buffer), "%m/%d/%y %H:%M:%S", &Local);
		return FString(Buffer);
	}
}

FOutputDeviceFile::FOutputDeviceFile(const TCHAR* InFilename) : Filename(InFilename ? InFilename : TEXT("")) {}

FOutputDeviceFile::~FOutputDeviceFile()
{
	TearDown();
}

void FOutputDeviceFile::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	FScopeLock ScopeLock(&Lock);
	if (!OpenFile())
	{
		return;
	}
	FString Line = FormatLine(V, Verbosity, Category);
	if (GetAutoEmitLineTerminator())
	{
		Line += TEXT("\n");
	}
	WriteRaw(Line);
}

void FOutputDeviceFile::Flush()
{
	FScopeLock ScopeLock(&Lock);
	if (File)
	{
		std::fflush(File);
	}
}

void FOutputDeviceFile::TearDown()
{
	FScopeLock ScopeLock(&Lock);
	// A device that never received a message has no file, and gets none just for the closing line.
	if (File)
	{
		WriteRaw(FString::Printf(TEXT("Log file closed, %s\n"), *GetLocalTimeStamp()));
	}
	CloseFile();
	// Set even if nothing was open, so a late message cannot create the file again. The
	// destructor's second call then finds no file and changes nothing.
	bTornDown = true;
}

bool FOutputDeviceFile::CanBeUsedOnAnyThread() const
{
	return true;
}

const FString FOutputDeviceFile::GetFilename() const
{
	FScopeLock ScopeLock(&Lock);
	return Filename;
}

bool FOutputDeviceFile::SetFilename(const TCHAR* InFilename)
{
	FScopeLock ScopeLock(&Lock);
	if (File || bTornDown)
	{
		return false;
	}
	Filename = InFilename ? InFilename : TEXT("");
	// The earlier failure belonged to the old name, so the new one gets its own attempt.
	bFailedToOpen = false;
	return true;
}

bool FOutputDeviceFile::IsOpened() const
{
	FScopeLock ScopeLock(&Lock);
	return File != nullptr;
}

bool FOutputDeviceFile::OpenFile()
{
	if (File)
	{
		return true;
	}
	if (bFailedToOpen || bTornDown)
	{
		return false;
	}
	// Comes first because fopen does not create missing directories.
	IFileManager::Get().MakeDirectory(*FPaths::GetPath(Filename), true);
	File = std::fopen(TCHAR_TO_UTF8(*Filename), "wb");
	if (!File)
	{
		// Not through GLog: this runs while GLog delivers a message, and would be dropped.
		std::fprintf(stderr, "FOutputDeviceFile: cannot create log file '%s': %s\n", TCHAR_TO_UTF8(*Filename), std::strerror(errno));
		// Remembered so that later messages do not retry and print the same error again.
		bFailedToOpen = true;
		return false;
	}
	WriteRaw(FString::Printf(TEXT("Log file open, %s\n"), *GetLocalTimeStamp()));
	return true;
}

void FOutputDeviceFile::WriteRaw(const FString& Text)
{
	const FTCHARToUTF8 Utf8(*Text);
	std::fwrite(Utf8.Get(), 1, static_cast<size_t>(Utf8.Length()), File);
	std::fflush(File);
}

void FOutputDeviceFile::CloseFile()
{
	if (File)
	{
		std::fclose(File);
		File = nullptr;
	}
}
