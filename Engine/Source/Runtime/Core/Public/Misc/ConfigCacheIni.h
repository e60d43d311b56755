#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "HAL/CriticalSection.h"
#include "Misc/ConfigFile.h"

class FText;

/**
 * The configuration: ini files in memory, each known by its filename.
 *
 * InitializeConfigSystem loads one branch per global below, each from two layers (see FConfigFile):
 *
 *     base  <ProjectConfigDir>Default<Branch>.ini             read-only, shipped with the project
 *           (preceded by <EngineConfigDir>Base<Branch>.ini when that file exists)
 *     user  <ProjectSavedDir>Config/<Platform>/<Branch>.ini   the user's changes, written by Flush
 *
 * and sets the global to the branch's user filename. A branch can also be named by its short
 * name ("GameUserSettings"); another short name ("GameplayTags") loads that branch of the project
 * on first use, from Config/Default<Name>.ini and its user file. A filename that is not loaded
 * yet and ends in ".ini" is read from disk as a single user layer on first use.
 *
 * Get* return false (leaving the output alone) when the section or key is missing; numbers are
 * read as C's strtol/strtod read them. Set* change the user layer only, and only Flush writes it
 * back. Values are data: nothing in a file makes the configuration read another file or run
 * anything. Thread-safe.
 */
class CORE_API FConfigCacheIni
{
public:
	FConfigCacheIni() = default;
	~FConfigCacheIni();
	FConfigCacheIni(const FConfigCacheIni&) = delete;
	FConfigCacheIni& operator=(const FConfigCacheIni&) = delete;

	/**
	 * Creates GConfig (replacing an older one, unflushed changes dropped) for the current project
	 * directory, loads the Engine, Game, Input and GameUserSettings branches and applies the log
	 * verbosity settings of [Core.Log] and -LogCmds.
	 */
	static void InitializeConfigSystem();

	/** Flushes every branch and destroys GConfig. */
	static void TearDownConfigSystem();

	/** The user-layer filename of a project branch: <ProjectSavedDir>Config/<Platform>/<Branch>.ini. */
	static FString GetDestIniFilename(const TCHAR* BranchName);

	/** Loads (or reloads) a branch from its layers; returns its key, the user filename. */
	FString LoadBranch(const FString& BranchName, const TArray<FString>& BaseFilenames, const FString& UserFilename);

	/** The loaded file with that user filename or branch name, or null. */
	FConfigFile* FindConfigFile(const FString& Filename);

	/** The user filenames of every loaded file. */
	TArray<FString> GetFilenames() const;

	bool GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const FString& Filename);
	FString GetStr(const TCHAR* Section, const TCHAR* Key, const FString& Filename);
	bool GetText(const TCHAR* Section, const TCHAR* Key, FText& Value, const FString& Filename);

	/** "True", "Yes", "On" (any case) and non-zero numbers are true; anything else false. */
	bool GetBool(const TCHAR* Section, const TCHAR* Key, bool& Value, const FString& Filename);
	bool GetInt(const TCHAR* Section, const TCHAR* Key, int32& Value, const FString& Filename);
	bool GetInt64(const TCHAR* Section, const TCHAR* Key, int64& Value, const FString& Filename);
	bool GetFloat(const TCHAR* Section, const TCHAR* Key, float& Value, const FString& Filename);
	bool GetDouble(const TCHAR* Section, const TCHAR* Key, double& Value, const FString& Filename);

	/** Replaces Values with every value of the key; returns how many. */
	int32 GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& Values, const FString& Filename);

	/** Replaces Result with the section's "Key=Value" lines; false when there is no such section. */
	bool GetSection(const TCHAR* Section, TArray<FString>& Result, const FString& Filename);
	bool DoesSectionExist(const TCHAR* Section, const FString& Filename);
	bool GetSectionNames(const FString& Filename, TArray<FString>& SectionNames);

	void SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value, const FString& Filename);
	void SetText(const TCHAR* Section, const TCHAR* Key, const FText& Value, const FString& Filename);

	/** Written as "True" or "False". */
	void SetBool(const TCHAR* Section, const TCHAR* Key, bool Value, const FString& Filename);
	void SetInt(const TCHAR* Section, const TCHAR* Key, int32 Value, const FString& Filename);
	void SetInt64(const TCHAR* Section, const TCHAR* Key, int64 Value, const FString& Filename);

	/** Written in the shortest form that reads back as the same number. */
	void SetFloat(const TCHAR* Section, const TCHAR* Key, float Value, const FString& Filename);
	void SetDouble(const TCHAR* Section, const TCHAR* Key, double Value, const FString& Filename);
	void SetArray(const TCHAR* Section, const TCHAR* Key, const TArray<FString>& Values, const FString& Filename);

	bool RemoveKey(const TCHAR* Section, const TCHAR* Key, const FString& Filename);

	/** Makes the next Flush of the file write the section, changed or not. */
	void MarkSectionChanged(const TCHAR* Section, const FString& Filename);
	bool EmptySection(const TCHAR* Section, const FString& Filename);

	/**
	 * Writes the changed user layers back: the named file only, or every file when Filename is
	 * empty. bRemoveFromCache then forgets the written files. False when a file could not be
	 * written (its changes stay in memory) or is not loaded.
	 */
	bool Flush(bool bRemoveFromCache, const FString& Filename = FString());

private:
	struct FCachedFile
	{
		FString Filename;
		FConfigFile File;
	};

	FConfigFile* FindLocked(const FString& Filename);
	FConfigFile* FindOrLoadLocked(const FString& Filename);
	FConfigFile* LoadBranchByNameLocked(const FString& BranchName);
	const FConfigSection* FindSectionLocked(const TCHAR* Section, const FString& Filename);
	void SetStringLocked(const TCHAR* Section, const TCHAR* Key, const FString& Value, const FString& Filename);

	mutable FCriticalSection Lock;
	TArray<FCachedFile*> Files;
};

/** The configuration; null until FConfigCacheIni::InitializeConfigSystem. */
extern CORE_API FConfigCacheIni* GConfig;

/** The user filenames of the branches, set by FConfigCacheIni::InitializeConfigSystem. */
extern CORE_API FString GEngineIni;
extern CORE_API FString GGameIni;
extern CORE_API FString GInputIni;
extern CORE_API FString GGameUserSettingsIni;
