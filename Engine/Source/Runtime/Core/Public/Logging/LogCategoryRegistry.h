#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "HAL/CriticalSection.h"
#include "UObject/NameTypes.h"

struct FLogCategoryBase;

/**
 * Every defined log category, found by name. Categories are entered by their registrants while
 * static initialisation runs, so the registry is created on first use and never destroyed:
 * registrants destroyed at exit can still remove their categories. Thread-safe.
 *
 * Verbosity commands have the form "LogTemp Verbose, LogFoo off, global Warning": a category name
 * (or "global" for every category) and a verbosity name, entries separated by commas.
 */
class CORE_API FLogCategoryRegistry
{
public:
	static FLogCategoryRegistry& Get();

	void Register(FLogCategoryBase* Category);
	void Unregister(FLogCategoryBase* Category);

	/** The category with that name (case-insensitive), or null. */
	FLogCategoryBase* Find(const FName& CategoryName) const;

	/** The categories in the order they were constructed. */
	TArray<FLogCategoryBase*> GetCategories() const;

	/** Applies verbosity commands; false (with a warning naming the entry) when one was malformed. */
	bool ProcessLogCommands(const FString& Commands);

	/**
	 * Applies the Engine configuration's [Core.Log] section (Category=Verbosity lines) and then the
	 * command line's -LogCmds="..." value, so the command line wins.
	 */
	void ProcessConfigAndCommandLine();

private:
	FLogCategoryRegistry() = default;

	bool ApplyVerbosity(const FString& CategoryName, const FString& VerbosityName);

	mutable FCriticalSection Lock;
	TArray<FLogCategoryBase*> Categories;
};

/** Enters a category into the registry for the registrant's lifetime (see DEFINE_LOG_CATEGORY). */
class CORE_API FLogCategoryRegistrant
{
public:
	explicit FLogCategoryRegistrant(FLogCategoryBase& InCategory);
	~FLogCategoryRegistrant();
	FLogCategoryRegistrant(const FLogCategoryRegistrant&) = delete;
	FLogCategoryRegistrant& operator=(const FLogCategoryRegistrant&) = delete;

private:
	FLogCategoryBase& Category;
};
