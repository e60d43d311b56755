/*
 * Derives a plug-in's name and folders from its descriptor path: ".../Paint/Paint.uplugin" gives
 * the name "Paint", the folder ".../Paint" and the asset root "/Paint/".
 */
#include "Plugin.h"

#include "Misc/Paths.h"

FPlugin::FPlugin(const FString& InFileName, const FPluginDescriptor& InDescriptor, EPluginType InType)
    : Name(FPaths::GetBaseFilename(InFileName)), FileName(InFileName), Descriptor(InDescriptor), Type(InType)
{
}

FString FPlugin::GetBaseDir() const
{
	return FPaths::GetPath(FileName);
}

FString FPlugin::GetContentDir() const
{
	return GetBaseDir() / TEXT("Content");
}

FString FPlugin::GetMountedAssetPath() const
{
	return TEXT("/") + Name + TEXT("/");
}
