/*
 * Loads and saves whole files as bytes or text. Loading picks the text encoding from a byte order
 * mark and takes UTF-8 when there is none; saving encodes the text in memory and hands the bytes
 * to SaveArrayToFile. Unless it appends, a save writes and syncs a temporary file beside the
 * target, moves it over the target and then syncs the folder, so an interrupted save leaves the
 * old contents in place. Failures pass through two report functions, which apply the caller's
 * flags and return false.
 */
#include "Misc/FileHelper.h"

#include "HAL/FileManager.h"
#include "HAL/FileSystemPath.h"
#include "HAL/PlatformProcess.h"
#include "Logging/LogMacros.h"
#include "Misc/Paths.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

DEFINE_LOG_CATEGORY_STATIC(LogFileHelper, Log, All);

namespace
{
	// Stands in for half a UTF-16 unit when the data ends on an odd byte.
	constexpr TCHAR ReplacementCharacter = 0xFFFD;

	// Reads errno, so it must run before another system call can overwrite it.
	FString LastErrorText()
	{
		return FString(std::strerror(errno));
	}

	void DecodeUtf16(FString& Result, const uint8* Bytes, int32 Size, bool bBigEndian)
	{
		Result.Reserve(Size / 2);
		// Takes bytes in pairs: 41 00 in little-endian order gives 0x0041, the letter A. An odd
		// last byte is left for the check below.
		for (int32 Index = 0; Index + 1 < Size; Index += 2)
		{
			const uint16 High = bBigEndian ? Bytes[Index] : Bytes[Index + 1];
			const uint16 Low = bBigEndian ? Bytes[Index + 1] : Bytes[Index];
			Result.AppendChar(static_cast<TCHAR>((High << 8) | Low));
		}
		if (Size % 2 != 0)
		{
			Result.AppendChar(ReplacementCharacter);
		}
	}

	void AppendUtf8(TArray<uint8>& Bytes, const FString& String)
	{
		// The length is passed along, so the conversion does not depend on finding a terminator.
		const FTCHARToUTF8 Utf8(*String, String.Len());
		Bytes.Append(reinterpret_cast<const uint8*>(Utf8.Get()), Utf8.Length());
	}

	TArray<uint8> EncodeString(const FString& String, FFileHelper::EEncodingOptions Encoding)
	{
		TArray<uint8> Bytes;
		switch (Encoding)
		{
			case FFileHelper::EEncodingOptions::ForceAnsi:
				for (int32 Index = 0; Index < String.Len(); ++Index)
				{
					const TCHAR Char = String[Index];
					// Characters from 0x80 up have no byte here and become '?', so this encoding
					// loses them.
					Bytes.Add(Char < 0x80 ? static_cast<uint8>(Char) : static_cast<uint8>('?'));
				}
				break;
			case FFileHelper::EEncodingOptions::ForceUnicode:
				// The mark FF FE announces the low byte first, which is the order in the loop
				// below and what BufferToString looks for.
				Bytes.Append({0xFF, 0xFE});
				for (int32 Index = 0; Index < String.Len(); ++Index)
				{
					const TCHAR Char = String[Index];
					Bytes.Add(static_cast<uint8>(Char & 0xFF));
					Bytes.Add(static_cast<uint8>(Char >> 8));
				}
				break;
			case FFileHelper::EEncodingOptions::ForceUTF8:
				Bytes.Append({0xEF, 0xBB, 0xBF});
				AppendUtf8(Bytes, String);
				break;
			// No look at the contents is taken: this writes plain UTF-8, which loading assumes
			// when there is no mark.
			case FFileHelper::EEncodingOptions::AutoDetect:
			case FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM:
				AppendUtf8(Bytes, String);
				break;
		}
		return Bytes;
	}

	// NoFail is tested before Silent, so a caller that passes both still gets the fatal log.
	// Returning false lets callers report and fail in one statement.
	bool ReportReadFailure(const TCHAR* Filename, uint32 ReadFlags, const TCHAR* Reason)
	{
		if (ReadFlags & FILEREAD_NoFail)
		{
			UE_LOG(LogFileHelper, Fatal, TEXT("Cannot read '%s': %s"), Filename, Reason);
		}
		if (!(ReadFlags & FILEREAD_Silent))
		{
			UE_LOG(LogFileHelper, Verbose, TEXT("Cannot read '%s': %s"), Filename, Reason);
		}
		return false;
	}

	// Works like ReportReadFailure but logs at Warning, so a failed save shows at levels where a
	// failed read does not.
	bool ReportWriteFailure(const TCHAR* Filename, uint32 WriteFlags, const FString& Reason)
	{
		if (WriteFlags & FILEWRITE_NoFail)
		{
			UE_LOG(LogFileHelper, Fatal, TEXT("Cannot write '%s': %s"), Filename, *Reason);
		}
		if (!(WriteFlags & FILEWRITE_Silent))
		{
			UE_LOG(LogFileHelper, Warning, TEXT("Cannot write '%s': %s"), Filename, *Reason);
		}
		return false;
	}

	/** Writes every byte to an open descriptor; false (errno set) on failure. */
	bool WriteAll(int Descriptor, const TArray<uint8>& Bytes)
	{
		// write() may take just part of the data. If it takes 4 of 10 bytes, the next call starts
		// at byte 4 with 6 left.
		int64 Written = 0;
		while (Written < Bytes.Num())
		{
			const ssize_t Result = ::write(Descriptor, Bytes.GetData() + Written, static_cast<size_t>(Bytes.Num() - Written));
			// A signal interrupted the call before anything was written, so the same range is
			// tried again.
			if (Result < 0 && errno == EINTR)
			{
				continue;
			}
			// Zero counts as a failure too, since retrying without progress could loop forever.
			if (Result <= 0)
			{
				return false;
			}
			Written += Result;
		}
		return true;
	}

	// Shared by MakeTemporaryName and RemoveAbandonedTemporaries, which must agree on it for
	// leftovers to be found.
	const TCHAR* const TemporaryInfix = TEXT(".tmp-");

	// "<file>.tmp-<pid>-<n>": the process id tells a killed save's leftover from a live one's.
	FString MakeTemporaryName(const FString& Filename)
	{
		// The counter keeps names apart when one process saves the same file from several threads.
		// It is atomic so that no two calls draw the same number until it wraps.
		static std::atomic<uint32> Counter = 0;
		return FString::Printf(TEXT("%s%s%u-%u"), *Filename, TemporaryInfix, FPlatformProcess::GetCurrentProcessId(), Counter.fetch_add(1));
	}

	// Signal 0 sends nothing and just tests for the process. A failure other than ESRCH, such as
	// lacking permission, still means that it exists. Zero and negative ids are ruled out first
	// because kill() takes them as process groups.
	bool IsProcessAlive(long ProcessId)
	{
		return ProcessId > 0 && (::kill(static_cast<pid_t>(ProcessId), 0) == 0 || errno != ESRCH);
	}

	// A bare file name has no folder, and adding a slash would turn it into a path from the root.
	FString InFolder(const FString& Directory, const FString& Name)
	{
		return Directory.IsEmpty() ? Name : Directory + TEXT("/") + Name;
	}

	// Removes the temporary files of saves of Target that were killed before their rename.
	void RemoveAbandonedTemporaries(IFileManager& Files, const FString& Target)
	{
		const FString Prefix = FPaths::GetCleanFilename(Target) + TemporaryInfix;
		const FString Directory = FPaths::GetPath(Target);
		TArray<FString> Found;
		Files.FindFiles(Found, *InFolder(Directory, Prefix + TEXT("*")), true, false);
		for (const FString& Name : Found)
		{
			const std::string Tail(TCHAR_TO_UTF8(*Name.RightChop(Prefix.Len())));
			char* End = nullptr;
			const long ProcessId = std::strtol(Tail.c_str(), &End, 10);
			// What follows the prefix must be a number and then '-': from 4321-0 the id is 4321
			// and End stops at the '-'. Names of another form are left alone, as are those of
			// running processes, including this one's own saves in other threads.
			if (End == Tail.c_str() || *End != '-' || IsProcessAlive(ProcessId))
			{
				continue;
			}
			Files.Delete(*InFolder(Directory, Name), false, true, true);
		}
	}

	// The permission bits a replacement should carry: the old file's, or the default for a new one.
	mode_t PermissionsFor(const FString& Target)
	{
		struct stat Status = {};
		if (::stat(TCHAR_TO_UTF8(*Target), &Status) == 0)
		{
			// Drops the file type bits and keeps the rest: a mode of 0100640 gives 0640.
			return Status.st_mode & 07777;
		}
		// umask() can be read only by setting it, so the old value is put back at once. A mask of
		// 027 turns 0644 into 0640.
		const mode_t Mask = ::umask(0);
		::umask(Mask);
		return 0644 & ~Mask;
	}

	// A rename is durable only once the folder that records it is on disk too.
	bool SyncDirectory(const FString& Directory, FString& OutReason)
	{
		// An empty folder means the target is a bare name in the current directory.
		const FString Path = Directory.IsEmpty() ? FString(TEXT(".")) : Directory;
		const int Descriptor = ::open(TCHAR_TO_UTF8(*Path), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
		if (Descriptor < 0)
		{
			OutReason = FString::Printf(TEXT("cannot open folder '%s': %s"), *Path, *LastErrorText());
			return false;
		}
		const bool bSynced = ::fsync(Descriptor) == 0;
		// The error text is taken before close(), which could change errno.
		if (!bSynced)
		{
			OutReason = FString::Printf(TEXT("cannot flush folder '%s' to disk: %s"), *Path, *LastErrorText());
		}
		::close(Descriptor);
		return bSynced;
	}

	/** Writes the bytes to Path, creating or truncating it (or appending), and syncs them to disk. */
	bool WriteFileContents(const FString& Path, const TArray<uint8>& Bytes, bool bAppend, mode_t Permissions, FString& OutReason)
	{
		// O_CLOEXEC keeps the descriptor from being inherited by programs started while the file
		// is open.
		const int OpenFlags = O_WRONLY | O_CREAT | O_CLOEXEC | (bAppend ? O_APPEND : O_TRUNC);
		const int Descriptor = ::open(TCHAR_TO_UTF8(*Path), OpenFlags, Permissions);
		if (Descriptor < 0)
		{
			OutReason = FString::Printf(TEXT("cannot open '%s': %s"), *Path, *LastErrorText());
			return false;
		}
		// open() applies the umask; a replacement must carry exactly the old file's bits.
		const bool bWritten =
		    (bAppend || ::fchmod(Descriptor, Permissions) == 0) && WriteAll(Descriptor, Bytes) && ::fsync(Descriptor) == 0;
		// The steps above stop at the first failure, so errno still belongs to it here.
		if (!bWritten)
		{
			OutReason = FString::Printf(TEXT("cannot write '%s': %s"), *Path, *LastErrorText());
		}
		// Closing happens on failure as well, so the descriptor does not leak. Some file systems
		// report a delayed write error only now, so its result counts; an earlier reason is not
		// overwritten.
		const bool bClosed = ::close(Descriptor) == 0;
		if (bWritten && !bClosed)
		{
			OutReason = FString::Printf(TEXT("cannot close '%s': %s"), *Path, *LastErrorText());
		}
		return bWritten && bClosed;
	}
}

// Result is emptied first and stays empty on failure, so old or partly read contents are not left
// in it. An empty file is a success with no bytes.
bool FFileHelper::LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename, uint32 Flags)
{
	Result.Reset();
	if (!IFileManager::Get().FileExists(Filename))
	{
		return ReportReadFailure(Filename, Flags, TEXT("no such file"));
	}
	std::ifstream Stream(ToFileSystemPath(Filename), std::ios::binary);
	if (!Stream)
	{
		return ReportReadFailure(Filename, Flags, *LastErrorText());
	}
	Stream.seekg(0, std::ios::end);
	const std::streamoff Size = Stream.tellg();
	Stream.seekg(0, std::ios::beg);
	// The array counts in int32, so 2147483647 bytes is the limit. A negative size means that the
	// position could not be read.
	if (Size < 0 || Size > 0x7fffffff)
	{
		return ReportReadFailure(Filename, Flags, TEXT("size unknown or over 2 GiB"));
	}
	Result.SetNumUninitialized(static_cast<int32>(Size));
	if (Size > 0 && !Stream.read(reinterpret_cast<char*>(Result.GetData()), Size))
	{
		Result.Reset();
		return ReportReadFailure(Filename, Flags, TEXT("read failed"));
	}
	return true;
}

bool FFileHelper::LoadFileToString(FString& Result, const TCHAR* Filename, EHashOptions VerifyFlags, uint32 ReadFlags)
{
	Result.Empty();
	TArray<uint8> Bytes;
	if (!LoadFileToArray(Bytes, Filename, ReadFlags))
	{
		return false;
	}
	BufferToString(Result, Bytes.GetData(), Bytes.Num());
	return true;
}

// Accepts CR, LF and CRLF as line ends and keeps blank lines: a, CRLF, LF, b gives "a", "" and
// "b". A line end at the close of the file does not add an empty line.
bool FFileHelper::LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename)
{
	Result.Reset();
	FString Text;
	if (!LoadFileToString(Text, Filename))
	{
		return false;
	}
	FString Line;
	for (int32 Index = 0; Index < Text.Len(); ++Index)
	{
		const TCHAR Char = Text[Index];
		if (Char == TEXT('\r') || Char == TEXT('\n'))
		{
			Result.Add(Line);
			Line.Empty();
			// CRLF counts as one line end, so its LF is skipped here; otherwise it would add a
			// blank line.
			const bool bCrLf = Char == TEXT('\r') && Index + 1 < Text.Len() && Text[Index + 1] == TEXT('\n');
			Index += bCrLf ? 1 : 0;
			continue;
		}
		Line.AppendChar(Char);
	}
	if (!Line.IsEmpty())
	{
		Result.Add(Line);
	}
	return true;
}

void FFileHelper::BufferToString(FString& Result, const uint8* Buffer, int32 Size)
{
	Result.Empty();
	// Size is tested before the bytes are read, so an empty or very short buffer falls through to
	// UTF-8. The mark itself is not part of the result.
	if (Size >= 2 && Buffer[0] == 0xFF && Buffer[1] == 0xFE)
	{
		DecodeUtf16(Result, Buffer + 2, Size - 2, false);
		return;
	}
	if (Size >= 2 && Buffer[0] == 0xFE && Buffer[1] == 0xFF)
	{
		DecodeUtf16(Result, Buffer + 2, Size - 2, true);
		return;
	}
	const bool bUtf8Bom = Size >= 3 && Buffer[0] == 0xEF && Buffer[1] == 0xBB && Buffer[2] == 0xBF;
	const int32 Skip = bUtf8Bom ? 3 : 0;
	const FUTF8ToTCHAR Converted(reinterpret_cast<const ANSICHAR*>(Buffer + Skip), Size - Skip);
	Result = FString(Converted.Length(), Converted.Get());
}

bool FFileHelper::SaveStringToFile(const FString& String, const TCHAR* Filename, EEncodingOptions EncodingOptions,
                                   IFileManager* FileManager, uint32 WriteFlags)
{
	return SaveArrayToFile(EncodeString(String, EncodingOptions), Filename, FileManager, WriteFlags);
}

bool FFileHelper::SaveStringArrayToFile(const TArray<FString>& Lines, const TCHAR* Filename, EEncodingOptions EncodingOptions,
                                        IFileManager* FileManager, uint32 WriteFlags)
{
	FString Text;
	for (const FString& Line : Lines)
	{
		Text += Line;
		// The last line gets its line end too, which LoadFileToStringArray does not read as an
		// extra empty line. An empty list saves an empty text.
		Text += TEXT("\n");
	}
	return SaveStringToFile(Text, Filename, EncodingOptions, FileManager, WriteFlags);
}

bool FFileHelper::SaveArrayToFile(const TArray<uint8>& Array, const TCHAR* Filename, IFileManager* FileManager, uint32 WriteFlags)
{
	IFileManager& Files = FileManager ? *FileManager : IFileManager::Get();
	const FString Target(Filename);
	if ((WriteFlags & FILEWRITE_NoReplaceExisting) && Files.FileExists(Filename))
	{
		return ReportWriteFailure(Filename, WriteFlags, TEXT("the file exists and may not be replaced"));
	}
	const FString Directory = FPaths::GetPath(Target);
	// A bare file name has no folder to create.
	if (!Directory.IsEmpty() && !Files.MakeDirectory(*Directory, true))
	{
		return ReportWriteFailure(Filename, WriteFlags, FString::Printf(TEXT("cannot create folder '%s'"), *Directory));
	}
	FString Reason;
	// Read while the old file is still there, because the move replaces it together with its
	// permission bits.
	const mode_t Permissions = PermissionsFor(Target);
	if (WriteFlags & FILEWRITE_Append)
	{
		// Appending has to keep the existing contents, so it writes straight into the target
		// without a temporary file.
		return WriteFileContents(Target, Array, true, Permissions, Reason) || ReportWriteFailure(Filename, WriteFlags, Reason);
	}
	RemoveAbandonedTemporaries(Files, Target);
	// The temporary sits in the target's own folder, which keeps the move within one directory.
	const FString Temporary = MakeTemporaryName(Target);
	if (!WriteFileContents(Temporary, Array, false, Permissions, Reason))
	{
		Files.Delete(*Temporary, false, true, true);
		return ReportWriteFailure(Filename, WriteFlags, Reason);
	}
	// The destination comes first and the source second. The temporary is complete and synced by
	// now, so the target does not receive half-written contents.
	if (!Files.Move(Filename, *Temporary, true, true, false, true))
	{
		Files.Delete(*Temporary, false, true, true);
		return ReportWriteFailure(Filename, WriteFlags, FString::Printf(TEXT("cannot replace it with '%s'"), *Temporary));
	}
	// The new contents are in place; only their durability across a power cut is in doubt.
	return SyncDirectory(Directory, Reason) || ReportWriteFailure(Filename, WriteFlags, Reason);
}
