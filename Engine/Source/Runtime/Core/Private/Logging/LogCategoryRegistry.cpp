/*
 * Keeps a list of the log categories and applies verbosity settings to them by name.
 * FLogCategoryRegistrant adds a category on construction and removes it on destruction. Settings
 * come from the [Core.Log] config section and the LogCmds= command-line value, and both end in
 * ApplyVerbosity. One lock guards the list, not the categories' own verbosity.
 */
#include "Logging/LogCategoryRegistry.h"

#include "Logging/LogCategory.h"
#include "Logging/LogMacros.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Parse.h"
#include "Misc/ScopeLock.h"

FLogCategoryRegistry& FLogCategoryRegistry::Get()
{
	// Deliberately never destroyed: categories unregister from their own destructors at exit.
	static FLogCategoryRegistry* Instance = new FLogCategoryRegistry();
	return *Instance;
}

void FLogCategoryRegistry::Register(FLogCategoryBase* Category)
{
	FScopeLock ScopeLock(&Lock);
	// Registering the same category twice leaves one entry, so a single Unregister is enough.
	Categories.AddUnique(Category);
}

void FLogCategoryRegistry::Unregister(FLogCategoryBase* Category)
{
	FScopeLock ScopeLock(&Lock);
	Categories.Remove(Category);
}

FLogCategoryBase* FLogCategoryRegistry::Find(const FName& CategoryName) const
{
	// The lock ends with this call, so the returned pointer is good just as long as its category
	// stays alive.
	FScopeLock ScopeLock(&Lock);
	for (FLogCategoryBase* Category : Categories)
	{
		if (Category->GetCategoryName() == CategoryName)
		{
			return Category;
		}
	}
	return nullptr;
}

TArray<FLogCategoryBase*> FLogCategoryRegistry::GetCategories() const
{
	FScopeLock ScopeLock(&Lock);
	// Returns a copy, which lets callers loop without holding the lock.
	return Categories;
}

// Handles a comma-separated list entry by entry; a bad one is logged and skipped, and the others
// still apply. "LogTemp Verbose, LogTemp" sets the first, warns about the second and returns
// false. An empty list returns true.
bool FLogCategoryRegistry::ProcessLogCommands(const FString& Commands)
{
	TArray<FString> Entries;
	Commands.ParseIntoArray(Entries, TEXT(","), true);
	bool bAllApplied = true;
	for (const FString& RawEntry : Entries)
	{
		const FString Entry = RawEntry.TrimStartAndEnd();
		TArray<FString> Words;
		Entry.ParseIntoArray(Words, TEXT(" "), true);
		// The count is checked first, since Words[0] and Words[1] exist just when there are two
		// words.
		if (Words.Num() != 2 || !ApplyVerbosity(Words[0], Words[1]))
		{
			UE_LOG(LogTemp, Warning, TEXT("Log command '%s' is not '<Category> <Verbosity>'; ignored"), *Entry);
			bAllApplied = false;
		}
	}
	return bAllApplied;
}

bool FLogCategoryRegistry::ApplyVerbosity(const FString& CategoryName, const FString& VerbosityName)
{
	ELogVerbosity::Type Verbosity = ELogVerbosity::NoLogging;
	// Parsed before any category is touched, so an unknown verbosity name changes nothing.
	if (!TryParseLogVerbosityFromString(VerbosityName, Verbosity))
	{
		return false;
	}
	// "global" reaches the categories registered at this moment; ones registered later keep their
	// own level.
	if (CategoryName.Equals(TEXT("global"), ESearchCase::IgnoreCase))
	{
		for (FLogCategoryBase* Category : GetCategories())
		{
			Category->SetVerbosity(Verbosity);
		}
		return true;
	}
	FLogCategoryBase* Category = Find(FName(*CategoryName));
	if (!Category)
	{
		return false;
	}
	Category->SetVerbosity(Verbosity);
	return true;
}

// Applies the config first and the command line second, so the command line wins where both name
// the same category.
void FLogCategoryRegistry::ProcessConfigAndCommandLine()
{
	TArray<FString> SectionLines;
	// The config may not be loaded yet; the command line is still processed then.
	if (GConfig && GConfig->GetSection(TEXT("Core.Log"), SectionLines, GEngineIni))
	{
		for (const FString& Line : SectionLines)
		{
			FString CategoryName;
			FString VerbosityName;
			if (!Line.Split(TEXT("="), &CategoryName, &VerbosityName) || !ApplyVerbosity(CategoryName, VerbosityName))
			{
				UE_LOG(LogTemp, Warning, TEXT("[Core.Log] entry '%s' names no known category and verbosity; ignored"), *Line);
			}
		}
	}
	FString Commands;
	// The false stops FParse from ending the value at a comma, which LogCmds uses between its
	// entries.
	if (FParse::Value(FCommandLine::Get(), TEXT("LogCmds="), Commands, false))
	{
		ProcessLogCommands(Commands);
	}
}

// Stores a reference, so the category has to outlive its registrant.
FLogCategoryRegistrant::FLogCategoryRegistrant(FLogCategoryBase& InCategory) : Category(InCategory)
{
	FLogCategoryRegistry::Get().Register(&Category);
}

FLogCategoryRegistrant::~FLogCategoryRegistrant()
{
	FLogCategoryRegistry::Get().Unregister(&Category);
}
