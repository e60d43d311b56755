/*
 * Fills a project descriptor from JSON text: the file is loaded, parsed, and its fields copied
 * over defaults.
 */
#include "ProjectDescriptor.h"

#include "DescriptorFile.h"
#include "Dom/JsonObject.h"

bool FProjectDescriptor::Load(const FString& FileName, FText& OutFailReason)
{
	FString Text;
	return FDescriptorFile::LoadText(FileName, Text, OutFailReason) && Read(Text, FileName, OutFailReason);
}

bool FProjectDescriptor::Read(const FString& Text, const FString& FileName, FText& OutFailReason)
{
	TSharedPtr<FJsonObject> Root;
	if (!FDescriptorFile::Parse(Text, FileName, Root, OutFailReason))
	{
		return false;
	}
	*this = FProjectDescriptor();
	// Absent fields keep their defaults, as the results are ignored.
	Root->TryGetNumberField(TEXT("FileVersion"), FileVersion);
	Root->TryGetStringField(TEXT("EngineAssociation"), EngineAssociation);
	Root->TryGetStringField(TEXT("Description"), Description);
	FText Problem;
	// Plug-ins are read only if the modules were accepted, so Problem holds the first reason.
	if (!FModuleDescriptor::ReadArray(*Root, TEXT("Modules"), Modules, Problem) ||
	    !FPluginReferenceDescriptor::ReadArray(*Root, TEXT("Plugins"), Plugins, Problem))
	{
		return FDescriptorFile::Fail(FileName, Problem, OutFailReason);
	}
	return true;
}
