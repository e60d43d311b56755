#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"

/** Flags of file writes. */
enum EFileWrite
{
	FILEWRITE_None = 0x00,
	FILEWRITE_NoFail = 0x01,
	FILEWRITE_NoReplaceExisting = 0x02,
	FILEWRITE_EvenIfReadOnly = 0x04,
	FILEWRITE_Append = 0x08,
	FILEWRITE_AllowRead = 0x10,
	FILEWRITE_Silent = 0x20
};

/** Flags of file reads. */
enum EFileRead
{
	FILEREAD_None = 0x00,
	FILEREAD_NoFail = 0x01,
	FILEREAD_Silent = 0x02,
	FILEREAD_AllowWrite = 0x04
};

/**
 * The file system as the engine sees it. Paths are as FPaths builds them ('/' separators,
 * absolute or relative to the working directory). Failures return false (or -1) and, unless the
 * call asks for quiet, log a warning that names the path and the reason.
 */
class CORE_API IFileManager
{
public:
	/** The platform's file manager. */
	static IFileManager& Get();

	virtual ~IFileManager() = default;

	/** True for an existing regular file (not a directory). */
	virtual bool FileExists(const TCHAR* Filename) = 0;
	virtual bool DirectoryExists(const TCHAR* InDirectory) = 0;

	/** Creates a directory (and its missing parents when Tree); true when it exists afterwards. */
	virtual bool MakeDirectory(const TCHAR* Path, bool Tree = false) = 0;

	/** Removes a directory, which must be empty unless Tree. */
	virtual bool DeleteDirectory(const TCHAR* Path, bool RequireExists = false, bool Tree = false) = 0;

	/** Removes a file; a missing file counts as success unless RequireExists. */
	virtual bool Delete(const TCHAR* Filename, bool RequireExists = false, bool EvenReadOnly = false, bool Quiet = false) = 0;

	/**
	 * Renames Src to Dest, creating Dest's folder. With Replace an existing Dest is replaced in one
	 * step (readers see the old file or the new one, never a mix); without it the move fails.
	 */
	virtual bool Move(const TCHAR* Dest, const TCHAR* Src, bool Replace = true, bool EvenIfReadOnly = false, bool Attributes = false,
	                  bool bDoNotRetryOrError = false) = 0;

	/** The size in bytes, or -1 when there is no such file. */
	virtual int64 FileSize(const TCHAR* Filename) = 0;

	/**
	 * The names (without folder) of the entries matching a wildcard path such as "Dir/Name*.ini"
	 * ('*' and '?' in the last element), sorted. Files and/or directories.
	 */
	virtual void FindFiles(TArray<FString>& FileNames, const TCHAR* Filename, bool Files, bool Directories) = 0;

	/** The names of the files in Directory with that extension ("ini" or ".ini"; null for any). */
	void FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* FileExtension = nullptr);
};
