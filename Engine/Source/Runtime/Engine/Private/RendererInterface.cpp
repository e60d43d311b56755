/*
 * Finds the renderer module, loading it if needed, or gives null if it does not exist.
 */
#include "RendererInterface.h"

#include "Modules/ModuleManager.h"

IRendererModule* IRendererModule::Get()
{
	static const FName RendererModuleName(TEXT("Renderer"));
	if (!FModuleManager::Get().ModuleExists(TEXT("Renderer")))
	{
		return nullptr;
	}
	return FModuleManager::LoadModulePtr<IRendererModule>(RendererModuleName);
}
