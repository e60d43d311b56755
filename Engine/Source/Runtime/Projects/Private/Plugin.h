/*
 * Holds one plug-in's descriptor together with its enabled state, the one thing that changes after
 * construction.
 */
#pragma once

#include "CoreMinimal.h"
#include "Interfaces/IPlugin.h"

// A plug-in as the plug-in manager found it: its descriptor file and what the file says.
class FPlugin : public IPlugin
{
public:
	FPlugin(const FString& InFileName, const FPluginDescriptor& InDescriptor, EPluginType InType);

	const FString& GetName() const override { return Name; }
	const FString& GetDescriptorFileName() const override { return FileName; }
	FString GetBaseDir() const override;
	FString GetContentDir() const override;
	FString GetMountedAssetPath() const override;
	EPluginType GetType() const override { return Type; }
	bool IsEnabled() const override { return bEnabled; }
	bool CanContainContent() const override { return Descriptor.bCanContainContent; }
	const FPluginDescriptor& GetDescriptor() const override { return Descriptor; }

	// Changes the flag only; mounting content and loading modules are separate steps that read it
	// later.
	void SetEnabled(bool bInEnabled) { bEnabled = bInEnabled; }

private:
	FString Name;
	FString FileName;
	FPluginDescriptor Descriptor;
	EPluginType Type;
	// Off until the manager has applied the defaults and the project's references.
	bool bEnabled = false;
};
