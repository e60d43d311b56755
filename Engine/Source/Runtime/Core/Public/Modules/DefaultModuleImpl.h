#pragma once

#include "Modules/ModuleInterface.h"

/** The module object of a module with no start-up or shut-down code of its own. */
class CORE_API FDefaultModuleImpl : public IModuleInterface
{
};

/** As FDefaultModuleImpl, for a game module. */
class CORE_API FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
	bool IsGameModule() const override;
};
