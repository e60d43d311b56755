#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"

class IFileManager;

/**
 * Whole-file reads and writes.
 *
 * Text files are read as UTF-8 (with or without a byte-order mark) or as UTF-16 with a
 * byte-order mark (little- or big-endian); bytes that are not valid UTF-8 become U+FFFD.
 *
 * Saves are atomic and durable: the data goes to a temporary file next to the target, flushed to
 * disk, which then replaces the target in one rename, and the folder is flushed after it; a crash
 * or a power cut leaves either the old file or the new one, never half of one. The replacement
 * keeps the old file's permission bits. A save first removes the temporary files that killed saves
 * of the same target left behind. Missing folders are created. Appending (FILEWRITE_Append) writes
 * in place and is not atomic.
 */
struct CORE_API FFileHelper
{
	enum class EHashOptions
	{
		None = 0,
		EnableVerify = 1 << 0,
		ErrorMissingAsChunk = 1 << 1
	};

	enum class EEncodingOptions
	{
		/**
		 * UTF-8 without a byte-order mark. The engine picks UTF-16 for text that is not plain
		 * ASCII; UTF-8 reads back identically through LoadFileToString and stays readable by the
		 * tools of this platform, so it is used for all text.
		 */
		AutoDetect,
		/** One byte per character; characters outside ASCII are written as '?'. */
		ForceAnsi,
		/** UTF-16 little-endian with a byte-order mark. */
		ForceUnicode,
		/** UTF-8 with a byte-order mark. */
		ForceUTF8,
		ForceUTF8WithoutBOM
	};

	/**
	 * Replaces Result with the whole file, decoded. False when the file cannot be opened or read
	 * (Result is then empty). ReadFlags are EFileRead flags: FILEREAD_NoFail makes a failure fatal,
	 * FILEREAD_Silent keeps it out of the log. Hash verification is not supported and ignored.
	 */
	static bool LoadFileToString(FString& Result, const TCHAR* Filename, EHashOptions VerifyFlags = EHashOptions::None,
	                             uint32 ReadFlags = 0);

	/** Replaces Result with the file's bytes. */
	static bool LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename, uint32 Flags = 0);

	/**
	 * Replaces Result with the file's lines, without their terminators ("\n", "\r\n" or "\r").
	 * Empty lines are kept; a final terminator does not start another line.
	 */
	static bool LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename);

	/** Decodes the bytes of a text file as LoadFileToString does. */
	static void BufferToString(FString& Result, const uint8* Buffer, int32 Size);

	/** Writes the string in the chosen encoding. FileManager null means IFileManager::Get(). */
	static bool SaveStringToFile(const FString& String, const TCHAR* Filename,
	                             EEncodingOptions EncodingOptions = EEncodingOptions::AutoDetect, IFileManager* FileManager = nullptr,
	                             uint32 WriteFlags = 0);

	/** Writes the lines, each followed by "\n". */
	static bool SaveStringArrayToFile(const TArray<FString>& Lines, const TCHAR* Filename,
	                                  EEncodingOptions EncodingOptions = EEncodingOptions::AutoDetect, IFileManager* FileManager = nullptr,
	                                  uint32 WriteFlags = 0);

	/** Writes the bytes. WriteFlags are EFileWrite flags. */
	static bool SaveArrayToFile(const TArray<uint8>& Array, const TCHAR* Filename, IFileManager* FileManager = nullptr,
	                            uint32 WriteFlags = 0);
};
