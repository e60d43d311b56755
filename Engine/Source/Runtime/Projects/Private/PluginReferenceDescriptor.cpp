/*
 * Reads the plug-in entries of a project; a name is required and "Enabled" is optional.
 */
#include "PluginReferenceDescriptor.h"

#include "DescriptorFile.h"
#include "Dom/JsonObject.h"

namespace
{
	const TCHAR* const PluginReferenceForm = TEXT("{ \"Name\": \"Plugin\", \"Enabled\": true }");
}

bool FPluginReferenceDescriptor::Read(const FJsonObject& Object, FText& OutFailReason)
{
	if (!Object.TryGetStringField(TEXT("Name"), Name) || Name.IsEmpty())
	{
		OutFailReason =
		    FText::FromString(FString::Printf(TEXT("a plug-in has no \"Name\"; write each plug-in as %s"), PluginReferenceForm));
		return false;
	}
	// Set again here so that an entry without "Enabled" means enabled, even if this object held
	// false before.
	bEnabled = true;
	Object.TryGetBoolField(TEXT("Enabled"), bEnabled);
	return true;
}

bool FPluginReferenceDescriptor::ReadArray(const FJsonObject& Object, const TCHAR* Name, TArray<FPluginReferenceDescriptor>& OutPlugins,
                                           FText& OutFailReason)
{
	// The form is quoted in the message when an entry is not an object.
	return FDescriptorFile::ReadEntries(Object, Name, PluginReferenceForm, OutPlugins, OutFailReason);
}
