/*
 * Declares the file manager that IFileManager::Get returns. The using declaration keeps the base
 * class's extension overload of FindFiles visible, which the override would otherwise hide.
 */
#pragma once

#include "HAL/FileManager.h"

/** IFileManager over the standard file system library. */
class FFileManagerGeneric : public IFileManager
{
public:
	bool FileExists(const TCHAR* Filename) override;
	bool DirectoryExists(const TCHAR* InDirectory) override;
	/* Default arguments follow the static type of the call, so calls through IFileManager use the
	   defaults declared there, not these. */
	bool MakeDirectory(const TCHAR* Path, bool Tree = false) override;
	bool DeleteDirectory(const TCHAR* Path, bool RequireExists = false, bool Tree = false) override;
	bool Delete(const TCHAR* Filename, bool RequireExists = false, bool EvenReadOnly = false, bool Quiet = false) override;
	bool Move(const TCHAR* Dest, const TCHAR* Src, bool Replace = true, bool EvenIfReadOnly = false, bool Attributes = false,
	          bool bDoNotRetryOrError = false) override;
	int64 FileSize(const TCHAR* Filename) override;
	void FindFiles(TArray<FString>& FileNames, const TCHAR* Filename, bool Files, bool Directories) override;
	using IFileManager::FindFiles;
};
