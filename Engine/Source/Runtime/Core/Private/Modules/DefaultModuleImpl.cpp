/*
 * Answers true, so modules using this class count as game modules.
 */
#include "Modules/DefaultModuleImpl.h"

bool FDefaultGameModuleImpl::IsGameModule() const
{
	return true;
}
