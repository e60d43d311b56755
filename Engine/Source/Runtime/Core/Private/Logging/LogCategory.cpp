#include "Logging/LogCategory.h"

#include "Logging/LogCategoryRegistry.h"

#include <algorithm>

FLogCategoryBase::FLogCategoryBase(const TCHAR* CategoryName, ELogVerbosity::Type InDefaultVerbosity,
	ELogVerbosity::Type InCompileTimeVerbosity)
	: CategoryFName(CategoryName)
	, DefaultVerbosity(InDefaultVerbosity)
	, CompileTimeVerbosityLevel(InCompileTimeVerbosity)
	, Verbosity(ELogVerbosity::NoLogging)
{
	ResetFromDefault();
	FLogCategoryRegistry::Get().Register(this);
}

FLogCategoryBase::~FLogCategoryBase()
{
	FLogCategoryRegistry::Get().Unregister(this);
}

bool FLogCategoryBase::IsSuppressed(ELogVerbosity::Type VerbosityLevel) const
{
	const uint8 Level = VerbosityLevel & ELogVerbosity::VerbosityMask;
	return Level > Verbosity.load(std::memory_order_relaxed);
}

const FName& FLogCategoryBase::GetCategoryName() const
{
	return CategoryFName;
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
	const uint8 Requested = NewVerbosity & ELogVerbosity::VerbosityMask;
	const uint8 Capped = std::min<uint8>(Requested, CompileTimeVerbosityLevel);
	Verbosity.store(Capped, std::memory_order_relaxed);
}

void FLogCategoryBase::ResetFromDefault()
{
	SetVerbosity(DefaultVerbosity);
}
