/*
 * Answers where the project's and engine's directories are, and takes apart, joins and compares
 * path strings. The project directories are built on ProjectDir, which follows the project file
 * path if one is set and otherwise a default computed once. The directory getters end in a slash,
 * so a name can be appended directly. Comparisons first turn both paths into full, collapsed ones
 * with forward slashes. The project file path is the one piece of shared state that changes, and
 * it has its own lock.
 */
#include "Misc/Paths.h"

#include "Containers/Array.h"
#include "HAL/CriticalSection.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformProcess.h"
#include "Misc/App.h"
#include "Misc/ScopeLock.h"

namespace
{
	struct FProjectPathState
	{
		FCriticalSection Lock;
		FString ProjectFilePath;
	};

	FProjectPathState& GetProjectPathState()
	{
		// Built on first use, so static initialisers elsewhere can call in before this file's own
		// globals would exist.
		static FProjectPathState State;
		return State;
	}

	bool IsSeparator(TCHAR Char)
	{
		return Char == TEXT('/') || Char == TEXT('\\');
	}

	int32 FindLastSeparator(const FString& Path)
	{
		for (int32 Index = Path.Len() - 1; Index >= 0; --Index)
		{
			if (IsSeparator(Path[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	/** The index of the extension's dot within the file name part, or INDEX_NONE. */
	int32 FindExtensionDot(const FString& Path)
	{
		// Without a separator this is INDEX_NONE + 1 = 0, the whole string. Dots in directory
		// names are thus skipped: "v1.2/readme" has no extension.
		const int32 NameStart = FindLastSeparator(Path) + 1;
		for (int32 Index = Path.Len() - 1; Index >= NameStart; --Index)
		{
			if (Path[Index] == TEXT('.'))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	FString WithTrailingSlash(FString Path)
	{
		// An empty path becomes "/". This suits a project file directly under the root, where
		// GetPath("/A.uproject") is empty.
		if (Path.IsEmpty() || !IsSeparator(Path[Path.Len() - 1]))
		{
			Path += TEXT("/");
		}
		return Path;
	}

	FString GetDefaultProjectDir()
	{
#ifdef KELVODA_DEFAULT_PROJECT_DIR
		FString Dir(KELVODA_DEFAULT_PROJECT_DIR);
#else
		FString Dir(FPlatformProcess::BaseDir());
#endif
		FPaths::NormalizeFilename(Dir);
		return WithTrailingSlash(Dir);
	}

	/** Splits on '/', dropping empty elements. */
	TArray<FString> SplitElements(const FString& Path)
	{
		TArray<FString> Elements;
		FString Current;
		for (int32 Index = 0; Index < Path.Len(); ++Index)
		{
			// Backslashes split as well, so the input need not be normalised first.
			if (IsSeparator(Path[Index]))
			{
				if (!Current.IsEmpty())
				{
					Elements.Add(Current);
				}
				Current.Empty();
			}
			else
			{
				Current.AppendChar(Path[Index]);
			}
		}
		if (!Current.IsEmpty())
		{
			Elements.Add(Current);
		}
		return Elements;
	}

	bool IsDriveElement(const FString& Element)
	{
		// Matches "C:", which must survive when ".." removes elements.
		return Element.Len() == 2 && Element[1] == TEXT(':');
	}

	/** An absolute, collapsed path for comparisons. */
	FString ToComparablePath(const FString& Path)
	{
		FString Full = FPaths::ConvertRelativePathToFull(Path);
		// Drops trailing slashes, so "/Game/" and "/Game" compare as equal.
		FPaths::NormalizeDirectoryName(Full);
		return Full;
	}
}

FString FPaths::ProjectDir()
{
	FProjectPathState& State = GetProjectPathState();
	FScopeLock ScopeLock(&State.Lock);
	// The default is used only while no project file is set, so clearing the path brings it back.
	if (State.ProjectFilePath.IsEmpty())
	{
		static const FString DefaultDir = GetDefaultProjectDir();
		return DefaultDir;
	}
	return WithTrailingSlash(GetPath(State.ProjectFilePath));
}

FString FPaths::GetProjectFilePath()
{
	{
		FProjectPathState& State = GetProjectPathState();
		// Held for this block only; ProjectDir below takes the same lock itself.
		FScopeLock ScopeLock(&State.Lock);
		if (!State.ProjectFilePath.IsEmpty())
		{
			return State.ProjectFilePath;
		}
	}
	if (FApp::HasProjectName())
	{
		// A name built from the project's name; whether such a file exists is not checked.
		return ProjectDir() + FApp::GetProjectName() + TEXT(".uproject");
	}
	return FString();
}

void FPaths::SetProjectFilePath(const FString& NewGameProjectFilePath)
{
	// Empty is handled apart because converting it would yield the base directory, and the setting
	// could then never be cleared. Storing a full path keeps ProjectDir absolute.
	const FString FullPath = NewGameProjectFilePath.IsEmpty() ? FString() : ConvertRelativePathToFull(NewGameProjectFilePath);
	FProjectPathState& State = GetProjectPathState();
	FScopeLock ScopeLock(&State.Lock);
	State.ProjectFilePath = FullPath;
}

bool FPaths::IsProjectFilePathSet()
{
	FProjectPathState& State = GetProjectPathState();
	FScopeLock ScopeLock(&State.Lock);
	return !State.ProjectFilePath.IsEmpty();
}

FString FPaths::ProjectContentDir()
{
	return ProjectDir() + TEXT("Content/");
}

FString FPaths::ProjectConfigDir()
{
	return ProjectDir() + TEXT("Config/");
}

FString FPaths::ProjectSavedDir()
{
	return ProjectDir() + TEXT("Saved/");
}

FString FPaths::ProjectLogDir()
{
	return ProjectSavedDir() + TEXT("Logs/");
}

FString FPaths::ProjectIntermediateDir()
{
	return ProjectDir() + TEXT("Intermediate/");
}

FString FPaths::ProjectPluginsDir()
{
	return ProjectDir() + TEXT("Plugins/");
}

FString FPaths::ProjectUserDir()
{
	return ProjectDir();
}

FString FPaths::GeneratedConfigDir()
{
	return ProjectSavedDir() + TEXT("Config/");
}

FString FPaths::EngineDir()
{
	// Derived from the default directory, so setting a project file does not move it.
	static const FString Dir = GetDefaultProjectDir() + TEXT("Engine/");
	return Dir;
}

FString FPaths::EngineConfigDir()
{
	return EngineDir() + TEXT("Config/");
}

FString FPaths::EngineContentDir()
{
	return EngineDir() + TEXT("Content/");
}

FString FPaths::EnginePluginsDir()
{
	return EngineDir() + TEXT("Plugins/");
}

FString FPaths::CombineInternal(const TCHAR* const* Paths, int32 NumPaths)
{
	FString Result;
	for (int32 PathIndex = 0; PathIndex < NumPaths; ++PathIndex)
	{
		FString Part(Paths[PathIndex]);
		// Skipped so that an empty part adds no separator of its own.
		if (Part.IsEmpty())
		{
			continue;
		}
		if (!Result.IsEmpty())
		{
			const bool bResultEndsWithSeparator = IsSeparator(Result[Result.Len() - 1]);
			const bool bPartStartsWithSeparator = IsSeparator(Part[0]);
			// One separator is wanted at each join: "A/" and "/B" give "A/B", and so do "A" and
			// "B". If just one side has it, the parts are joined as they are.
			if (bResultEndsWithSeparator && bPartStartsWithSeparator)
			{
				Part = Part.RightChop(1);
			}
			else if (!bResultEndsWithSeparator && !bPartStartsWithSeparator)
			{
				Result += TEXT("/");
			}
		}
		Result += Part;
	}
	return Result;
}

FString FPaths::GetCleanFilename(const FString& InPath)
{
	// With no separator the chop is 0 and the whole string is the name; a path that ends in one
	// gives an empty name.
	return InPath.RightChop(FindLastSeparator(InPath) + 1);
}

FString FPaths::GetBaseFilename(const FString& InPath, bool bRemovePath)
{
	// Keeping the path turns "a/b.txt" into "a/b" instead of "b".
	const FString Source = bRemovePath ? GetCleanFilename(InPath) : InPath;
	const int32 Dot = FindExtensionDot(Source);
	// Only the last extension goes: "a.tar.gz" becomes "a.tar".
	return Dot == INDEX_NONE ? Source : Source.Left(Dot);
}

FString FPaths::GetExtension(const FString& InPath, bool bIncludeDot)
{
	const int32 Dot = FindExtensionDot(InPath);
	if (Dot == INDEX_NONE)
	{
		return FString();
	}
	return InPath.RightChop(bIncludeDot ? Dot : Dot + 1);
}

FString FPaths::GetPath(const FString& InPath)
{
	const int32 Separator = FindLastSeparator(InPath);
	// The separator itself is cut too: "a/b.txt" gives "a", while "/b.txt" gives an empty string.
	return Separator == INDEX_NONE ? FString() : InPath.Left(Separator);
}

FString FPaths::GetPathLeaf(const FString& InPath)
{
	FString Path = InPath;
	// Trailing separators are removed first, so "a/b/" yields "b" and not an empty name.
	while (!Path.IsEmpty() && IsSeparator(Path[Path.Len() - 1]))
	{
		Path = Path.LeftChop(1);
	}
	return GetCleanFilename(Path);
}

FString FPaths::ChangeExtension(const FString& InPath, const FString& InNewExtension)
{
	const int32 Dot = FindExtensionDot(InPath);
	const FString Stem = Dot == INDEX_NONE ? InPath : InPath.Left(Dot);
	// An empty extension removes the old one together with its dot.
	if (InNewExtension.IsEmpty())
	{
		return Stem;
	}
	// The new extension may be given as "txt" or ".txt"; both turn "a/b.png" into "a/b.txt".
	const bool bHasDot = InNewExtension[0] == TEXT('.');
	return bHasDot ? Stem + InNewExtension : Stem + TEXT(".") + InNewExtension;
}

void FPaths::Split(const FString& InPath, FString& PathPart, FString& FilenamePart, FString& ExtensionPart)
{
	// InPath is read again after this assignment, so it must not be the same object as PathPart or
	// FilenamePart.
	PathPart = GetPath(InPath);
	FilenamePart = GetBaseFilename(InPath);
	ExtensionPart = GetExtension(InPath);
}

bool FPaths::FileExists(const FString& InPath)
{
	return IFileManager::Get().FileExists(*InPath);
}

bool FPaths::DirectoryExists(const FString& InPath)
{
	return IFileManager::Get().DirectoryExists(*InPath);
}

bool FPaths::IsRelative(const FString& InPath)
{
	if (InPath.IsEmpty())
	{
		return true;
	}
	const bool bRooted = IsSeparator(InPath[0]);
	// A drive prefix is enough to count as absolute, even without a slash after it.
	const bool bHasDrive = InPath.Len() >= 2 && InPath[1] == TEXT(':');
	return !bRooted && !bHasDrive;
}

FString FPaths::ConvertRelativePathToFull(const FString& InPath)
{
	return ConvertRelativePathToFull(FString(FPlatformProcess::BaseDir()), InPath);
}

FString FPaths::ConvertRelativePathToFull(const FString& BasePath, const FString& InPath)
{
	// An absolute InPath ignores BasePath altogether.
	FString FullPath = IsRelative(InPath) ? Combine(BasePath, InPath) : InPath;
	NormalizeFilename(FullPath);
	CollapseRelativeDirectories(FullPath);
	return FullPath.IsEmpty() ? FString(TEXT("/")) : FullPath;
}

void FPaths::NormalizeFilename(FString& InPath)
{
	InPath.ReplaceInline(TEXT("\\"), TEXT("/"), ESearchCase::CaseSensitive);
}

void FPaths::NormalizeDirectoryName(FString& InPath)
{
	NormalizeFilename(InPath);
	// Stops before the root would be lost: "/" and "C:/" keep their slash, while "/A/B//" becomes
	// "/A/B".
	while (InPath.Len() > 1 && InPath[InPath.Len() - 1] == TEXT('/') && InPath[InPath.Len() - 2] != TEXT(':'))
	{
		InPath = InPath.LeftChop(1);
	}
}

bool FPaths::CollapseRelativeDirectories(FString& InPath)
{
	if (InPath.IsEmpty())
	{
		return true;
	}
	const bool bAbsolute = IsSeparator(InPath[0]);
	const bool bTrailingSeparator = IsSeparator(InPath[InPath.Len() - 1]);
	TArray<FString> Kept;
	for (const FString& Element : SplitElements(InPath))
	{
		if (Element == TEXT("."))
		{
			continue;
		}
		if (Element == TEXT(".."))
		{
			// There is nothing left to climb out of, as in "a/../../b", or only a drive. InPath
			// has not been written yet, so the caller keeps it unchanged.
			if (Kept.Num() == 0 || IsDriveElement(Kept.Last()))
			{
				return false;
			}
			Kept.Pop();
			continue;
		}
		Kept.Add(Element);
	}
	// SplitElements drops the leading slash, so it is put back here for absolute paths.
	FString Result = bAbsolute ? FString(TEXT("/")) : FString();
	for (int32 Index = 0; Index < Kept.Num(); ++Index)
	{
		Result += Kept[Index];
		// Keeps the trailing slash of the input: "/a/b/../" leaves only "a" and gives "/a/".
		if (Index + 1 < Kept.Num() || (bTrailingSeparator && !Result.IsEmpty()))
		{
			Result += TEXT("/");
		}
	}
	InPath = Result;
	return true;
}

void FPaths::RemoveDuplicateSlashes(FString& InPath)
{
	FString Result;
	for (int32 Index = 0; Index < InPath.Len(); ++Index)
	{
		// Only forward slashes are looked at, and a leading pair is reduced as well.
		const bool bDuplicate = InPath[Index] == TEXT('/') && !Result.IsEmpty() && Result[Result.Len() - 1] == TEXT('/');
		if (!bDuplicate)
		{
			Result.AppendChar(InPath[Index]);
		}
	}
	InPath = Result;
}

bool FPaths::MakePathRelativeTo(FString& InPath, const TCHAR* InRelativeTo)
{
	const FString Target = ConvertRelativePathToFull(InPath);
	// The last part of InRelativeTo is taken as a file name and dropped, so a directory must be
	// passed with its trailing slash: "/P/Saved/" gives "/P/Saved", but "/P/Saved" gives "/P".
	const FString Source = GetPath(ConvertRelativePathToFull(FString(InRelativeTo)));
	TArray<FString> TargetElements = SplitElements(Target);
	TArray<FString> SourceElements = SplitElements(Source);
	const bool bTargetDrive = TargetElements.Num() > 0 && IsDriveElement(TargetElements[0]);
	const bool bSourceDrive = SourceElements.Num() > 0 && IsDriveElement(SourceElements[0]);
	// No relative path leads from one drive to another, or between a path with a drive and one
	// without. InPath stays as it was.
	if ((bTargetDrive || bSourceDrive) && !(bTargetDrive && bSourceDrive && TargetElements[0] == SourceElements[0]))
	{
		return false;
	}
	int32 Common = 0;
	while (Common < TargetElements.Num() && Common < SourceElements.Num() &&
	       TargetElements[Common].Equals(SourceElements[Common], ESearchCase::CaseSensitive))
	{
		++Common;
	}
	FString Result;
	// One step up for each source directory that is not shared. For "/P/Content/A.png" relative to
	// "/P/Saved/Logs/x.log", Common is 1, so Saved and Logs give "../../" and the result is
	// "../../Content/A.png".
	for (int32 Index = Common; Index < SourceElements.Num(); ++Index)
	{
		Result += TEXT("../");
	}
	for (int32 Index = Common; Index < TargetElements.Num(); ++Index)
	{
		Result += TargetElements[Index];
		if (Index + 1 < TargetElements.Num())
		{
			Result += TEXT("/");
		}
	}
	InPath = Result;
	return true;
}

bool FPaths::IsSamePath(const FString& PathA, const FString& PathB)
{
	return ToComparablePath(PathA).Equals(ToComparablePath(PathB), ESearchCase::CaseSensitive);
}

bool FPaths::IsUnderDirectory(const FString& InPath, const FString& InDirectory)
{
	const FString Path = ToComparablePath(InPath);
	const FString Directory = ToComparablePath(InDirectory);
	if (!Path.StartsWith(Directory, ESearchCase::CaseSensitive))
	{
		return false;
	}
	const bool bSamePath = Path.Len() == Directory.Len();
	const bool bDirectoryIsRoot = Directory.Len() > 0 && Directory[Directory.Len() - 1] == TEXT('/');
	// A shared prefix is not enough: "/Game2" starts with "/Game", but the next character is '2'.
	// A root such as "/" already ends in its separator. The index is in range because equal
	// lengths were accepted first.
	return bSamePath || bDirectoryIsRoot || Path[Directory.Len()] == TEXT('/');
}
