/*
 * Decides whether a message level passes a category's current verbosity and lets that verbosity
 * change at run time. The level is a single atomic value read with relaxed ordering, which is
 * enough because no other data depends on it.
 */
#include "Logging/LogCategory.h"

bool FLogCategoryBase::IsSuppressed(ELogVerbosity::Type VerbosityLevel) const
{
	// The mask strips flag bits from the level, which would otherwise make it compare as a larger
	// number.
	const uint8 Level = VerbosityLevel & ELogVerbosity::VerbosityMask;
	return Level > Verbosity.load(std::memory_order_relaxed);
}

FName FLogCategoryBase::GetCategoryName() const
{
	return FName(CategoryName);
}

ELogVerbosity::Type FLogCategoryBase::GetVerbosity() const
{
	return static_cast<ELogVerbosity::Type>(Verbosity.load(std::memory_order_relaxed));
}

ELogVerbosity::Type FLogCategoryBase::GetDefaultVerbosity() const
{
	return DefaultVerbosity;
}

ELogVerbosity::Type FLogCategoryBase::GetCompileTimeVerbosity() const
{
	return CompileTimeVerbosityLevel;
}

void FLogCategoryBase::SetVerbosity(ELogVerbosity::Type NewVerbosity)
{
	// Capped at the compile-time level, so a run-time request cannot go beyond it;
	// ResetFromDefault passes through here too.
	Verbosity.store(CapVerbosity(NewVerbosity, CompileTimeVerbosityLevel), std::memory_order_relaxed);
}

void FLogCategoryBase::ResetFromDefault()
{
	SetVerbosity(DefaultVerbosity);
}
