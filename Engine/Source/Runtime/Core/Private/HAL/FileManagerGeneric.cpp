/*
 * Answers file queries and carries out file changes through the standard file system library.
 * Paths pass through ToFileSystemPath first, and most calls use the error_code overloads, so that
 * failures turn into return values, often with a logged warning, instead of exceptions. The
 * FindFiles overload taking an extension merely builds a wildcard and passes it to the
 * four-argument one, which lists a single directory.
 */
#include "HAL/FileManagerGeneric.h"

#include "HAL/FileSystemPath.h"
#include "Logging/LogMacros.h"

#include <algorithm>
#include <system_error>
#include <vector>

DEFINE_LOG_CATEGORY_STATIC(LogFileManager, Log, All);

namespace fs = std::filesystem;

namespace
{
	FString DescribeError(const std::error_code& Error)
	{
		return FString(Error.message().c_str());
	}

	/** Matches '*' (any run) and '?' (any one character) against a whole name. */
	bool MatchesWildcard(const std::string& Name, const std::string& Pattern)
	{
		size_t NameIndex = 0;
		size_t PatternIndex = 0;
		size_t StarPattern = std::string::npos;
		size_t StarName = 0;
		while (NameIndex < Name.size())
		{
			if (PatternIndex < Pattern.size() && (Pattern[PatternIndex] == '?' || Pattern[PatternIndex] == Name[NameIndex]))
			{
				++NameIndex;
				++PatternIndex;
			}
			else if (PatternIndex < Pattern.size() && Pattern[PatternIndex] == '*')
			{
				// Lets the star match nothing at first and remembers where to come back to if that
				// proves too short.
				StarPattern = PatternIndex++;
				StarName = NameIndex;
			}
			else if (StarPattern != std::string::npos)
			{
				// Backtracks to the latest star and lets it take one more character. For "a.b.log"
				// and "*.log" the first '.' fails at 'b', so the star grows until it covers "a.b".
				PatternIndex = StarPattern + 1;
				NameIndex = ++StarName;
			}
			else
			{
				return false;
			}
		}
		// Stars left over at the end match an empty run, so "a*" accepts "a".
		while (PatternIndex < Pattern.size() && Pattern[PatternIndex] == '*')
		{
			++PatternIndex;
		}
		return PatternIndex == Pattern.size();
	}
}

IFileManager& IFileManager::Get()
{
	// Created on the first call; the language makes that initialisation thread-safe.
	static FFileManagerGeneric Instance;
	return Instance;
}

// Accepts the extension with or without its dot and finds files, not directories.
void IFileManager::FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* FileExtension)
{
	FString Extension = FileExtension ? FileExtension : TEXT("");
	if (!Extension.IsEmpty() && Extension[0] == TEXT('.'))
	{
		Extension = Extension.RightChop(1);
	}
	FString Pattern = Directory ? Directory : TEXT("");
	// An empty directory gets no slash, since "/" alone would mean the root; the search then runs
	// in the current directory.
	if (!Pattern.IsEmpty() && Pattern[Pattern.Len() - 1] != TEXT('/'))
	{
		Pattern += TEXT("/");
	}
	Pattern += Extension.IsEmpty() ? FString(TEXT("*")) : FString(TEXT("*.")) + Extension;
	FindFiles(FoundFiles, *Pattern, true, false);
}

bool FFileManagerGeneric::FileExists(const TCHAR* Filename)
{
	std::error_code Error;
	// The error is dropped on purpose of the return value: a path that cannot be examined counts
	// as not existing.
	return fs::is_regular_file(ToFileSystemPath(Filename), Error);
}

bool FFileManagerGeneric::DirectoryExists(const TCHAR* InDirectory)
{
	std::error_code Error;
	return fs::is_directory(ToFileSystemPath(InDirectory), Error);
}

bool FFileManagerGeneric::MakeDirectory(const TCHAR* Path, bool Tree)
{
	const fs::path Directory = ToFileSystemPath(Path);
	std::error_code Error;
	// An existing directory or an empty path already counts as success.
	if (Directory.empty() || fs::is_directory(Directory, Error))
	{
		return true;
	}
	if (Tree)
	{
		fs::create_directories(Directory, Error);
	}
	else
	{
		// Creates just the last component, so its parent has to exist.
		fs::create_directory(Directory, Error);
	}
	// Success is judged by the directory being there, so one created by another process in the
	// meantime also counts.
	if (!fs::is_directory(Directory))
	{
		UE_LOG(LogFileManager, Warning, TEXT("MakeDirectory: cannot create '%s': %s"), Path, *DescribeError(Error));
		return false;
	}
	return true;
}

bool FFileManagerGeneric::DeleteDirectory(const TCHAR* Path, bool RequireExists, bool Tree)
{
	const fs::path Directory = ToFileSystemPath(Path);
	std::error_code Error;
	// A path that names a file is treated like a missing directory and is left in place.
	if (!fs::is_directory(Directory, Error))
	{
		return !RequireExists;
	}
	if (Tree)
	{
		fs::remove_all(Directory, Error);
	}
	else
	{
		// Without Tree, a directory that still has contents is not removed and the call fails.
		fs::remove(Directory, Error);
	}
	if (Error)
	{
		UE_LOG(LogFileManager, Warning, TEXT("DeleteDirectory: cannot delete '%s': %s"), Path, *DescribeError(Error));
		return false;
	}
	return true;
}

bool FFileManagerGeneric::Delete(const TCHAR* Filename, bool RequireExists, bool EvenReadOnly, bool Quiet)
{
	const fs::path File = ToFileSystemPath(Filename);
	std::error_code Error;
	// symlink_status looks at the link itself, so a link whose target is gone still counts as
	// existing and can be deleted.
	if (!fs::exists(fs::symlink_status(File, Error)))
	{
		return !RequireExists;
	}
	if (fs::is_directory(File, Error))
	{
		UE_CLOG(!Quiet, LogFileManager, Warning, TEXT("Delete: '%s' is a directory, not a file"), Filename);
		return false;
	}
	if (!fs::remove(File, Error))
	{
		UE_CLOG(!Quiet, LogFileManager, Warning, TEXT("Delete: cannot delete '%s': %s"), Filename, *DescribeError(Error));
		return false;
	}
	return true;
}

// Takes the destination first, then the source. bDoNotRetryOrError silences the warnings but does
// not change the result.
bool FFileManagerGeneric::Move(const TCHAR* Dest, const TCHAR* Src, bool Replace, bool EvenIfReadOnly, bool Attributes,
                               bool bDoNotRetryOrError)
{
	const fs::path Destination = ToFileSystemPath(Dest);
	const fs::path Source = ToFileSystemPath(Src);
	std::error_code Error;
	if (!Replace && fs::exists(Destination, Error))
	{
		UE_CLOG(!bDoNotRetryOrError, LogFileManager, Warning, TEXT("Move: '%s' already exists; '%s' not moved"), Dest, Src);
		return false;
	}
	if (Destination.has_parent_path())
	{
		// A failure here is not checked, because the rename then fails too and sets Error itself.
		fs::create_directories(Destination.parent_path(), Error);
	}
	// rename() replaces the destination atomically on the same file system.
	fs::rename(Source, Destination, Error);
	// A rename does not copy data, so moving to a different file system ends here as an error.
	if (Error)
	{
		UE_CLOG(!bDoNotRetryOrError, LogFileManager, Warning, TEXT("Move: cannot move '%s' to '%s': %s"), Src, Dest, *DescribeError(Error));
		return false;
	}
	return true;
}

// Returns -1 for a missing path, for anything but a regular file and on errors, which keeps an
// empty file's 0 distinct.
int64 FFileManagerGeneric::FileSize(const TCHAR* Filename)
{
	const fs::path File = ToFileSystemPath(Filename);
	std::error_code Error;
	if (!fs::is_regular_file(File, Error))
	{
		return -1;
	}
	const uintmax_t Size = fs::file_size(File, Error);
	return Error ? -1 : static_cast<int64>(Size);
}

// Appends bare names without their directory and does not clear FileNames. Wildcards work in the
// last path component alone, and subdirectories are not entered.
void FFileManagerGeneric::FindFiles(TArray<FString>& FileNames, const TCHAR* Filename, bool Files, bool Directories)
{
	const fs::path Wildcard = ToFileSystemPath(Filename);
	const fs::path Directory = Wildcard.has_parent_path() ? Wildcard.parent_path() : fs::path(".");
	const std::string Pattern = Wildcard.filename().string();
	std::error_code Error;
	std::vector<std::string> Matches;
	// A directory that cannot be opened gives no entries, and an error while advancing ends the
	// listing with what was found so far.
	for (fs::directory_iterator It(Directory, Error), End; !Error && It != End; It.increment(Error))
	{
		const bool bIsDirectory = It->is_directory(Error);
		// Entries that are neither directories nor regular files, such as sockets, are left out.
		const bool bWanted = bIsDirectory ? Directories : (Files && It->is_regular_file(Error));
		const std::string Name = It->path().filename().string();
		if (bWanted && MatchesWildcard(Name, Pattern))
		{
			Matches.push_back(Name);
		}
	}
	// Directory iteration has no specified order; sorting makes the result repeatable.
	std::sort(Matches.begin(), Matches.end());
	for (const std::string& Name : Matches)
	{
		FileNames.Add(FString(Name.c_str()));
	}
}
