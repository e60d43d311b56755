/*
 * Fills a plug-in descriptor from JSON text, with Load reading the file and Read doing the rest.
 * Failed parsing leaves the descriptor untouched, while a bad module leaves it reset and partly
 * filled.
 */
#include "PluginDescriptor.h"

#include "DescriptorFile.h"
#include "Dom/JsonObject.h"

bool FPluginDescriptor::Load(const FString& FileName, FText& OutFailReason)
{
	FString Text;
	return FDescriptorFile::LoadText(FileName, Text, OutFailReason) && Read(Text, FileName, OutFailReason);
}

bool FPluginDescriptor::Read(const FString& Text, const FString& FileName, FText& OutFailReason)
{
	TSharedPtr<FJsonObject> Root;
	if (!FDescriptorFile::Parse(Text, FileName, Root, OutFailReason))
	{
		return false;
	}
	*this = FPluginDescriptor();
	// The results are ignored on purpose: an absent field keeps the default from the reset above.
	Root->TryGetNumberField(TEXT("FileVersion"), FileVersion);
	Root->TryGetStringField(TEXT("VersionName"), VersionName);
	Root->TryGetStringField(TEXT("FriendlyName"), FriendlyName);
	Root->TryGetStringField(TEXT("Description"), Description);
	Root->TryGetBoolField(TEXT("CanContainContent"), bCanContainContent);
	bool bEnabledByDefault = true;
	// Only a field that is present moves the value off Unspecified, which the plug-in manager
	// treats differently by plug-in type.
	if (Root->TryGetBoolField(TEXT("EnabledByDefault"), bEnabledByDefault))
	{
		EnabledByDefault = bEnabledByDefault ? EPluginEnabledByDefault::Enabled : EPluginEnabledByDefault::Disabled;
	}
	FText Problem;
	if (!FModuleDescriptor::ReadArray(*Root, TEXT("Modules"), Modules, Problem))
	{
		return FDescriptorFile::Fail(FileName, Problem, OutFailReason);
	}
	return true;
}
