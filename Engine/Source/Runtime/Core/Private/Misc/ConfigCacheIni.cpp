/*
 * Caches configuration files in memory and serves typed reads and writes by section and key.
 * Public methods take the lock and then call the Locked helpers, which expect it to be held.
 * Values are stored as text: typed getters convert what GetString finds, and typed setters format
 * before SetStringLocked. Section and key calls load a file on demand, and edits stay in memory
 * until Flush writes them. InitializeConfigSystem creates the global cache and fills the file name
 * globals; TearDownConfigSystem flushes and deletes it.
 */
#include "Misc/ConfigCacheIni.h"

#include "HAL/FileManager.h"
#include "HAL/PlatformProperties.h"
#include "Internationalization/Text.h"
#include "Logging/LogCategoryRegistry.h"
#include "Logging/LogMacros.h"
#include "Misc/Paths.h"
#include "Misc/ScopeLock.h"

#include <charconv>
#include <cstdlib>
#include <string>

DEFINE_LOG_CATEGORY_STATIC(LogConfig, Log, All);

// Null before InitializeConfigSystem and after TearDownConfigSystem, which own the object.
FConfigCacheIni* GConfig = nullptr;
FString GEngineIni;
FString GGameIni;
FString GInputIni;
FString GGameUserSettingsIni;

namespace
{
	std::string ToUtf8(const FString& Text)
	{
		// The copy owns its bytes, so it outlives the temporary buffer of the conversion macro.
		return std::string(TCHAR_TO_UTF8(*Text));
	}

	bool ParseBool(const FString& Text)
	{
		const FString Word = Text.TrimStartAndEnd();
		if (Word == TEXT("True") || Word == TEXT("Yes") || Word == TEXT("On"))
		{
			return true;
		}
		// Text outside the list above counts by its numeric value: "0.5" is true, while "False"
		// and "maybe" parse as 0 and are false.
		return std::strtod(ToUtf8(Word).c_str(), nullptr) != 0.0;
	}

	template <typename NumberType>
	FString FormatShortest(NumberType Value)
	{
		char Buffer[64] = {};
		// Without a precision, to_chars writes the shortest text that reads back as the same
		// value, such as 0.1 for 0.1f. It adds no terminator, so the last byte of the buffer is
		// held back for one.
		const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer) - 1, Value);
		*Result.ptr = 0;
		return FString(Buffer);
	}
}

// Frees the entries without writing them; changes that should reach the disk need a Flush first.
FConfigCacheIni::~FConfigCacheIni()
{
	for (FCachedFile* Cached : Files)
	{
		delete Cached;
	}
}

void FConfigCacheIni::InitializeConfigSystem()
{
	delete GConfig;
	GConfig = new FConfigCacheIni();
	// Pairs a branch with the global that receives its generated file name, which callers then
	// pass as Filename.
	struct FBranch
	{
		const TCHAR* Name;
		FString* Global;
	};
	const FBranch Branches[] = {
	    {TEXT("Engine"), &GEngineIni},
	    {TEXT("Game"), &GGameIni},
	    {TEXT("Input"), &GInputIni},
	    {TEXT("GameUserSettings"), &GGameUserSettingsIni},
	};
	for (const FBranch& Branch : Branches)
	{
		TArray<FString> BaseFilenames;
		const FString EngineBase = FPaths::EngineConfigDir() + TEXT("Base") + Branch.Name + TEXT(".ini");
		// The engine's Base file is listed just when it exists and comes ahead of the project's
		// Default file, which is listed without a check.
		if (FPaths::FileExists(EngineBase))
		{
			BaseFilenames.Add(EngineBase);
		}
		BaseFilenames.Add(FPaths::ProjectConfigDir() + TEXT("Default") + Branch.Name + TEXT(".ini"));
		*Branch.Global = GConfig->LoadBranch(Branch.Name, BaseFilenames, GetDestIniFilename(Branch.Name));
	}
	// Runs after the loop, when GConfig and the file name globals are set.
	FLogCategoryRegistry::Get().ProcessConfigAndCommandLine();
}

void FConfigCacheIni::TearDownConfigSystem()
{
	if (GConfig)
	{
		// Must come before the delete, since the destructor writes nothing.
		GConfig->Flush(false);
		delete GConfig;
		GConfig = nullptr;
	}
}

FString FConfigCacheIni::GetDestIniFilename(const TCHAR* BranchName)
{
	// No separator is added after the generated directory, so that path has to end with one. The
	// platform name forms a subdirectory.
	return FPaths::GeneratedConfigDir() + FPlatformProperties::IniPlatformName() + TEXT("/") + BranchName + TEXT(".ini");
}

// Loading a file that is already cached refills the same entry, so pointers to its FConfigFile
// stay valid. The returned name is the key for later calls.
FString FConfigCacheIni::LoadBranch(const FString& BranchName, const TArray<FString>& BaseFilenames, const FString& UserFilename)
{
	FScopeLock ScopeLock(&Lock);
	FConfigFile* File = FindLocked(UserFilename);
	if (!File)
	{
		// Entries are allocated one by one, so growth of Files moves the pointers but not the
		// FConfigFile objects others may point to.
		FCachedFile* Cached = new FCachedFile{UserFilename, FConfigFile()};
		Files.Add(Cached);
		File = &Cached->File;
	}
	File->Load(BranchName, BaseFilenames, UserFilename);
	return UserFilename;
}

// Does not load on demand, and null means not cached. The pointer is used after the lock is
// released and lasts until the entry is removed from the cache.
FConfigFile* FConfigCacheIni::FindConfigFile(const FString& Filename)
{
	FScopeLock ScopeLock(&Lock);
	return FindLocked(Filename);
}

TArray<FString> FConfigCacheIni::GetFilenames() const
{
	FScopeLock ScopeLock(&Lock);
	TArray<FString> Filenames;
	for (const FCachedFile* Cached : Files)
	{
		Filenames.Add(Cached->Filename);
	}
	return Filenames;
}

// Value is left untouched on failure, so a caller can preset a default; the typed getters below
// behave alike. The copy is made under the lock because Text points into the cached file.
bool FConfigCacheIni::GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const FString& Filename)
{
	FScopeLock ScopeLock(&Lock);
	const FConfigSection* Found = FindSectionLocked(Section, Filename);
	const FString* Text = Found ? Found->Find(FName(Key)) : nullptr;
	if (!Text)
	{
		return false;
	}
	Value = *Text;
	return true;
}

// A missing key and an empty value look the same to the caller.
FString FConfigCacheIni::GetStr(const TCHAR* Section, const TCHAR* Key, const FString& Filename)
{
	FString Value;
	GetString(Section, Key, Value, Filename);
	return Value;
}

bool FConfigCacheIni::GetText(const TCHAR* Section, const TCHAR* Key, FText& Value, const FString& Filename)
{
	FString Text;
	if (!GetString(Section, Key, Text, Filename))
	{
		return false;
	}
	Value = FText::FromString(Text);
	return true;
}

bool FConfigCacheIni::GetBool(const TCHAR* Section, const TCHAR* Key, bool& Value, const FString& Filename)
{
	FString Text;
	if (!GetString(Section, Key, Text, Filename))
	{
		return false;
	}
	Value = ParseBool(Text);
	return true;
}

bool FConfigCacheIni::GetInt(const TCHAR* Section, const TCHAR* Key, int32& Value, const FString& Filename)
{
	FString Text;
	if (!GetString(Section, Key, Text, Filename))
	{
		return false;
	}
	// The return value tells whether the key exists, not whether it holds a number: "12abc" stores
	// 12 and "abc" stores 0, both with true.
	Value = static_cast<int32>(std::strtol(ToUtf8(Text).c_str(), nullptr, 10));
	return true;
}

bool FConfigCacheIni::GetInt64(const TCHAR* Section, const TCHAR* Key, int64& Value, const FString& Filename)
{
	FString Text;
	if (!GetString(Section, Key, Text, Filename))
	{
		return false;
	}
	Value = static_cast<int64>(std::strtoll(ToUtf8(Text).c_str(), nullptr, 10));
	return true;
}

bool FConfigCacheIni::GetFloat(const TCHAR* Section, const TCHAR* Key, float& Value, const FString& Filename)
{
	FString Text;
	if (!GetString(Section, Key, Text, Filename))
	{
		return false;
	}
	Value = std::strtof(ToUtf8(Text).c_str(), nullptr);
	return true;
}

bool FConfigCacheIni::GetDouble(const TCHAR* Section, const TCHAR* Key, double& Value, const FString& Filename)
{
	FString Text;
	if (!GetString(Section, Key, Text, Filename))
	{
		return false;
	}
	Value = std::strtod(ToUtf8(Text).c_str(), nullptr);
	return true;
}

int32 FConfigCacheIni::GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& Values, const FString& Filename)
{
	FScopeLock ScopeLock(&Lock);
	const FConfigSection* Found = FindSectionLocked(Section, Filename);
	// Replaces the caller's array instead of appending, so a missing section leaves it empty and
	// returns 0.
	Values = Found ? Found->MultiFind(FName(Key)) : TArray<FString>();
	return Values.Num();
}

bool FConfigCacheIni::GetSection(const TCHAR* Section, TArray<FString>& Result, const FString& Filename)
{
	FScopeLock ScopeLock(&Lock);
	// Cleared before the lookup, so a failed call does not leave old lines behind.
	Result.Reset();
	const FConfigSection* Found = FindSectionLocked(Section, Filename);
	if (!Found)
	{
		return false;
	}
	for (const FConfigSectionEntry& Entry : Found->GetEntries())
	{
		Result.Add(Entry.Key.ToString() + TEXT("=") + Entry.Value);
	}
	return true;
}

bool FConfigCacheIni::DoesSectionExist(const TCHAR* Section, const FString& Filename)
{
	FScopeLock ScopeLock(&Lock);
	return FindSectionLocked(Section, Filename) != nullptr;
}

// A file without sections still gives true with an empty list; false means the name could not be
// resolved to a file.
bool FConfigCacheIni::GetSectionNames(const FString& Filename, TArray<FString>& SectionNames)
{
	FScopeLock ScopeLock(&Lock);
	SectionNames.Reset();
	FConfigFile* File = FindOrLoadLocked(Filename);
	if (!File)
	{
		return false;
	}
	SectionNames = File->GetSectionNames();
	return true;
}

void FConfigCacheIni::SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value, const FString& Filename)
{
	FScopeLock ScopeLock(&Lock);
	// A null value is stored as an empty string, and the key is not removed.
	SetStringLocked(Section, Key, FString(Value ? Value : TEXT("")), Filename);
}

void FConfigCacheIni::SetText(const TCHAR* Section, const TCHAR* Key, const FText& Value, const FString& Filename)
{
	FScopeLock ScopeLock(&Lock);
	SetStringLocked(Section, Key, Value.ToString(), Filename);
}

void FConfigCacheIni::SetBool(const TCHAR* Section, const TCHAR* Key, bool Value, const FString& Filename)
{
	FScopeLock ScopeLock(&Lock);
	// ParseBool recognises "True" as a word and reads "False" as zero, so the value survives a
	// round trip.
	SetStringLocked(Section, Key, FString(Value ? TEXT("True") : TEXT("False")), Filename);
}

void FConfigCacheIni::SetInt(const TCHAR* Section, const TCHAR* Key, int32 Value, const FString& Filename)
{
	FScopeLock ScopeLock(&Lock);
	SetStringLocked(Section, Key, FString::Printf(TEXT("%d"), Value), Filename);
}

void FConfigCacheIni::SetInt64(const TCHAR* Section, const TCHAR* Key, int64 Value, const FString& Filename)
{
	FScopeLock ScopeLock(&Lock);
	SetStringLocked(Section, Key, FString::Printf(TEXT("%lld"), static_cast<long long>(Value)), Filename);
}

void FConfigCacheIni::SetFloat(const TCHAR* Section, const TCHAR* Key, float Value, const FString& Filename)
{
	FScopeLock ScopeLock(&Lock);
	SetStringLocked(Section, Key, FormatShortest(Value), Filename);
}

void FConfigCacheIni::SetDouble(const TCHAR* Section, const TCHAR* Key, double Value, const FString& Filename)
{
	FScopeLock ScopeLock(&Lock);
	SetStringLocked(Section, Key, FormatShortest(Value), Filename);
}

void FConfigCacheIni::SetArray(const TCHAR* Section, const TCHAR* Key, const TArray<FString>& Values, const FString& Filename)
{
	FScopeLock ScopeLock(&Lock);
	if (FConfigFile* File = FindOrLoadLocked(Filename))
	{
		File->SetArray(Section, FName(Key), Values);
	}
}

bool FConfigCacheIni::RemoveKey(const TCHAR* Section, const TCHAR* Key, const FString& Filename)
{
	FScopeLock ScopeLock(&Lock);
	FConfigFile* File = FindOrLoadLocked(Filename);
	// False covers both an unresolvable file name and a RemoveKey that reports false.
	return File && File->RemoveKey(Section, FName(Key));
}

void FConfigCacheIni::MarkSectionChanged(const TCHAR* Section, const FString& Filename)
{
	FScopeLock ScopeLock(&Lock);
	if (FConfigFile* File = FindOrLoadLocked(Filename))
	{
		File->MarkChanged(Section);
	}
}

bool FConfigCacheIni::EmptySection(const TCHAR* Section, const FString& Filename)
{
	FScopeLock ScopeLock(&Lock);
	FConfigFile* File = FindOrLoadLocked(Filename);
	return File && File->EmptySection(Section);
}

// An empty Filename writes the whole cache. A named file must already be cached, because loading
// it just to write it back would serve no purpose; otherwise the call warns and returns false.
bool FConfigCacheIni::Flush(bool bRemoveFromCache, const FString& Filename)
{
	FScopeLock ScopeLock(&Lock);
	FConfigFile* Only = Filename.IsEmpty() ? nullptr : FindLocked(Filename);
	if (!Filename.IsEmpty() && !Only)
	{
		UE_LOG(LogConfig, Warning, TEXT("Flush: '%s' is not a loaded configuration file"), *Filename);
		return false;
	}
	bool bAllWritten = true;
	// Walks backwards so that RemoveAt does not shift entries still to be visited.
	for (int32 Index = Files.Num() - 1; Index >= 0; --Index)
	{
		FCachedFile* Cached = Files[Index];
		if (Only && &Cached->File != Only)
		{
			continue;
		}
		// A failed write skips the removal below, so the changes survive for a later attempt, and
		// the remaining files are still tried.
		if (!Cached->File.Write())
		{
			UE_LOG(LogConfig, Error, TEXT("Flush: cannot write '%s'; its changes stay in memory"), *Cached->Filename);
			bAllWritten = false;
			continue;
		}
		if (bRemoveFromCache)
		{
			// Pointers to this file obtained earlier, for instance from FindConfigFile, are
			// dangling after the delete.
			Files.RemoveAt(Index);
			delete Cached;
		}
	}
	return bAllWritten;
}

// Tries the exact file name across the whole cache first, then the file's own name without regard
// to case. An exact path therefore wins over a name match on an earlier entry.
FConfigFile* FConfigCacheIni::FindLocked(const FString& Filename)
{
	for (FCachedFile* Cached : Files)
	{
		if (Cached->Filename.Equals(Filename, ESearchCase::CaseSensitive))
		{
			return &Cached->File;
		}
	}
	for (FCachedFile* Cached : Files)
	{
		if (Cached->File.GetName().Equals(Filename, ESearchCase::IgnoreCase))
		{
			return &Cached->File;
		}
	}
	return nullptr;
}

// Resolves a name in three steps: a cached entry, then a branch name if it lacks the .ini ending,
// then a standalone file loaded without base files. "Game" takes the branch route and
// "Saved/My.ini" the file route, unless already cached.
FConfigFile* FConfigCacheIni::FindOrLoadLocked(const FString& Filename)
{
	if (FConfigFile* File = FindLocked(Filename))
	{
		return File;
	}
	if (!Filename.EndsWith(TEXT(".ini"), ESearchCase::IgnoreCase))
	{
		return LoadBranchByNameLocked(Filename);
	}
	FCachedFile* Cached = new FCachedFile{Filename, FConfigFile()};
	// The entry stays whatever Load finds, so later calls with this name reach the same object.
	Files.Add(Cached);
	Cached->File.Load(FPaths::GetBaseFilename(Filename), TArray<FString>(), Filename);
	return &Cached->File;
}

FConfigFile* FConfigCacheIni::LoadBranchByNameLocked(const FString& BranchName)
{
	// The name is pasted into file names below, so slashes and dots are refused: "Saved/Game" and
	// "Game.txt" both end in the warning.
	const bool bPlainName = !BranchName.IsEmpty() && !BranchName.Contains(TEXT("/")) && !BranchName.Contains(TEXT("."));
	if (!bPlainName || FPaths::ProjectConfigDir().IsEmpty())
	{
		UE_LOG(LogConfig, Warning, TEXT("'%s' is neither a configuration branch nor an .ini file"), *BranchName);
		return nullptr;
	}
	const FString UserFilename = GetDestIniFilename(*BranchName);
	FCachedFile* Cached = new FCachedFile{UserFilename, FConfigFile()};
	Files.Add(Cached);
	// The base list holds just the project's Default file; for "Game" that is DefaultGame.ini in
	// the project configuration directory.
	Cached->File.Load(BranchName, {FPaths::ProjectConfigDir() + TEXT("Default") + BranchName + TEXT(".ini")}, UserFilename);
	return &Cached->File;
}

// Null means either no such file or no such section. The result points into the cache, so callers
// finish with it before releasing the lock.
const FConfigSection* FConfigCacheIni::FindSectionLocked(const TCHAR* Section, const FString& Filename)
{
	FConfigFile* File = FindOrLoadLocked(Filename);
	return File ? File->FindSection(Section) : nullptr;
}

void FConfigCacheIni::SetStringLocked(const TCHAR* Section, const TCHAR* Key, const FString& Value, const FString& Filename)
{
	// When the name resolves to no file the value is dropped, and LoadBranchByNameLocked has
	// already logged the warning.
	if (FConfigFile* File = FindOrLoadLocked(Filename))
	{
		File->SetString(Section, FName(Key), Value);
	}
}
