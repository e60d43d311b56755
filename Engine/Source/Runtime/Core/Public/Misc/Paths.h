#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"

/**
 * The project's folders and path-string helpers. Paths use '/' (a '\' is read as '/' too);
 * every folder function returns a path that ends with "/".
 *
 * The project directory is the folder of the project file set with SetProjectFilePath; until
 * one is set it is the folder the build was configured in (the repository root).
 */
class CORE_API FPaths
{
public:
	/** The project's folder, absolute, ending with "/". */
	static FString ProjectDir();

	/** The project file as set, or <ProjectDir><ProjectName>.uproject; "" when neither is known. */
	static FString GetProjectFilePath();

	/** Makes the folder of NewGameProjectFilePath the project directory (made absolute first). */
	static void SetProjectFilePath(const FString& NewGameProjectFilePath);
	static bool IsProjectFilePathSet();

	static FString ProjectContentDir();
	static FString ProjectConfigDir();
	static FString ProjectSavedDir();
	static FString ProjectLogDir();
	static FString ProjectIntermediateDir();
	static FString ProjectPluginsDir();
	static FString ProjectUserDir();

	/** Where the user's configuration files are written: <ProjectSavedDir>Config/. */
	static FString GeneratedConfigDir();

	/** The engine's folder (Engine/ of the repository), and its sub-folders. */
	static FString EngineDir();
	static FString EngineConfigDir();
	static FString EngineContentDir();
	static FString EnginePluginsDir();

	/**
	 * Joins path parts with exactly one '/' between them where the parts themselves do not supply
	 * one; empty parts are skipped. Combine(TEXT("A"), TEXT("B/"), TEXT("C.txt")) is "A/B/C.txt".
	 */
	template <typename... PathTypes>
	static FString Combine(const PathTypes&... InPaths)
	{
		const TCHAR* Parts[sizeof...(InPaths) + 1] = {GetPathChars(InPaths)..., nullptr};
		return CombineInternal(Parts, static_cast<int32>(sizeof...(InPaths)));
	}

	/** "Dir/Name.ext" -> "Name.ext". */
	static FString GetCleanFilename(const FString& InPath);

	/** "Dir/Name.ext" -> "Name", or "Dir/Name" when bRemovePath is false. */
	static FString GetBaseFilename(const FString& InPath, bool bRemovePath = true);

	/** "Dir/Name.ext" -> "ext" (".ext" with bIncludeDot); "" when the file name has no dot. */
	static FString GetExtension(const FString& InPath, bool bIncludeDot = false);

	/** "Dir/Sub/Name.ext" -> "Dir/Sub"; "" when there is no separator. */
	static FString GetPath(const FString& InPath);

	/** The last element of the path, ignoring a trailing "/": "Dir/Sub/" -> "Sub". */
	static FString GetPathLeaf(const FString& InPath);

	/** Replaces the extension (InNewExtension with or without its dot); adds one if there is none. */
	static FString ChangeExtension(const FString& InPath, const FString& InNewExtension);

	/** Splits into path (no trailing '/'), base name and extension (no dot). */
	static void Split(const FString& InPath, FString& PathPart, FString& FilenamePart, FString& ExtensionPart);

	static bool FileExists(const FString& InPath);
	static bool DirectoryExists(const FString& InPath);

	/** False for "/..." , "\..." and "X:..." paths. */
	static bool IsRelative(const FString& InPath);

	/** Makes a path absolute, relative to the executable's folder, then collapses it. */
	static FString ConvertRelativePathToFull(const FString& InPath);
	static FString ConvertRelativePathToFull(const FString& BasePath, const FString& InPath);

	/** Turns every '\' into '/'. */
	static void NormalizeFilename(FString& InPath);

	/** As NormalizeFilename, then drops a trailing '/' (but keeps a lone "/"). */
	static void NormalizeDirectoryName(FString& InPath);

	/**
	 * Removes "." elements, empty elements ("a//b") and each ".." with the element before it.
	 * False, leaving the path unchanged, when a ".." has nothing left to remove.
	 */
	static bool CollapseRelativeDirectories(FString& InPath);

	/** Replaces runs of '/' with one. */
	static void RemoveDuplicateSlashes(FString& InPath);

	/**
	 * Rewrites InPath relative to InRelativeTo. InRelativeTo names a folder when it ends with '/';
	 * otherwise it names a file, whose folder is used. False for paths on different drives.
	 */
	static bool MakePathRelativeTo(FString& InPath, const TCHAR* InRelativeTo);

	/** True when both name the same place once made absolute (file names compare case-sensitively). */
	static bool IsSamePath(const FString& PathA, const FString& PathB);

	/** True when InPath is InDirectory or lies below it, once both are made absolute. */
	static bool IsUnderDirectory(const FString& InPath, const FString& InDirectory);

private:
	static FString CombineInternal(const TCHAR* const* Paths, int32 NumPaths);

	static const TCHAR* GetPathChars(const FString& Path) { return *Path; }

	static const TCHAR* GetPathChars(const TCHAR* Path) { return Path ? Path : TEXT(""); }
};
