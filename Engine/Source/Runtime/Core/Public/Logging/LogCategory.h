#pragma once

#include "CoreTypes.h"
#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"

#include <atomic>

/**
 * A named log channel.
 *
 * Categories are globals whose constructor is constexpr, so they are constant-initialised: a
 * category is ready before any static initialiser runs, whichever file defines it, and may be
 * used from any of them. DEFINE_LOG_CATEGORY adds a registrant that enters the category into
 * FLogCategoryRegistry during static initialisation (and removes it at exit), which is how a
 * category is found by name.
 *
 * The run-time verbosity may be changed from any thread; it can never exceed the compile-time
 * verbosity, which also removes the more verbose UE_LOG calls from the build.
 */
struct CORE_API FLogCategoryBase
{
	constexpr FLogCategoryBase(const TCHAR* InCategoryName, ELogVerbosity::Type InDefaultVerbosity,
	                           ELogVerbosity::Type InCompileTimeVerbosity)
	    : CategoryName(InCategoryName), DefaultVerbosity(InDefaultVerbosity), CompileTimeVerbosityLevel(InCompileTimeVerbosity),
	      Verbosity(CapVerbosity(InDefaultVerbosity, InCompileTimeVerbosity))
	{
	}

	FLogCategoryBase(const FLogCategoryBase&) = delete;
	FLogCategoryBase& operator=(const FLogCategoryBase&) = delete;

	/** True when a message of that verbosity would not be written. */
	bool IsSuppressed(ELogVerbosity::Type VerbosityLevel) const;

	FName GetCategoryName() const;
	ELogVerbosity::Type GetVerbosity() const;
	ELogVerbosity::Type GetDefaultVerbosity() const;
	ELogVerbosity::Type GetCompileTimeVerbosity() const;

	/** Sets the run-time verbosity, capped at the compile-time verbosity. */
	void SetVerbosity(ELogVerbosity::Type NewVerbosity);

	/** Returns to the verbosity the category was declared with. */
	void ResetFromDefault();

private:
	static constexpr uint8 CapVerbosity(ELogVerbosity::Type Requested, ELogVerbosity::Type CompileTime)
	{
		const uint8 Level = Requested & ELogVerbosity::VerbosityMask;
		return Level < CompileTime ? Level : static_cast<uint8>(CompileTime);
	}

	const TCHAR* CategoryName;
	ELogVerbosity::Type DefaultVerbosity;
	ELogVerbosity::Type CompileTimeVerbosityLevel;
	std::atomic<uint8> Verbosity;
};

/** A category whose compile-time verbosity UE_LOG can read as a constant. */
template <ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity>
struct FLogCategory : public FLogCategoryBase
{
	static constexpr ELogVerbosity::Type CompileTimeVerbosity = InCompileTimeVerbosity;

	static_assert((InDefaultVerbosity & ELogVerbosity::VerbosityMask) < ELogVerbosity::NumVerbosity, "Invalid default verbosity");
	static_assert(InCompileTimeVerbosity < ELogVerbosity::NumVerbosity, "Invalid compile-time verbosity");

	constexpr explicit FLogCategory(const TCHAR* InCategoryName)
	    : FLogCategoryBase(InCategoryName, InDefaultVerbosity, InCompileTimeVerbosity)
	{
	}
};
