#pragma once

#include "CoreTypes.h"
#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"

#include <atomic>

/**
 * A named log channel. Categories are globals built during static initialisation; each registers
 * itself with FLogCategoryRegistry on construction and leaves it on destruction, so a category can
 * be found by name and used from other static initialisers.
 *
 * The run-time verbosity may be changed from any thread; it can never exceed the compile-time
 * verbosity, which also removes the more verbose UE_LOG calls from the build.
 */
struct CORE_API FLogCategoryBase
{
	FLogCategoryBase(const TCHAR* CategoryName, ELogVerbosity::Type InDefaultVerbosity,
		ELogVerbosity::Type InCompileTimeVerbosity);
	~FLogCategoryBase();
	FLogCategoryBase(const FLogCategoryBase&) = delete;
	FLogCategoryBase& operator=(const FLogCategoryBase&) = delete;

	/** True when a message of that verbosity would not be written. */
	bool IsSuppressed(ELogVerbosity::Type VerbosityLevel) const;

	const FName& GetCategoryName() const;
	ELogVerbosity::Type GetVerbosity() const;
	ELogVerbosity::Type GetDefaultVerbosity() const;
	ELogVerbosity::Type GetCompileTimeVerbosity() const;

	/** Sets the run-time verbosity, capped at the compile-time verbosity. */
	void SetVerbosity(ELogVerbosity::Type NewVerbosity);

	/** Returns to the verbosity the category was declared with. */
	void ResetFromDefault();

private:
	FName CategoryFName;
	ELogVerbosity::Type DefaultVerbosity;
	ELogVerbosity::Type CompileTimeVerbosityLevel;
	std::atomic<uint8> Verbosity;
};

/** A category whose compile-time verbosity UE_LOG can read as a constant. */
template <ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity>
struct FLogCategory : public FLogCategoryBase
{
	static constexpr ELogVerbosity::Type CompileTimeVerbosity = InCompileTimeVerbosity;

	static_assert((InDefaultVerbosity & ELogVerbosity::VerbosityMask) < ELogVerbosity::NumVerbosity,
		"Invalid default verbosity");
	static_assert(InCompileTimeVerbosity < ELogVerbosity::NumVerbosity, "Invalid compile-time verbosity");

	explicit FLogCategory(const TCHAR* InCategoryName)
		: FLogCategoryBase(InCategoryName, InDefaultVerbosity, InCompileTimeVerbosity)
	{
	}
};
