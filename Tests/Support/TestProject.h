#pragma once

#include "CoreMinimal.h"
#include "TemporaryDirectory.h"

#include <string>

// A project of the test's own: Project.uproject in a temporary folder, its Config/ and Content/ as the
// test writes them. While it lives it is the current project (/Game is its Content/ folder); the
// configuration is read from it once LoadConfig is called, and torn down with it.
class FTestProject
{
public:
	FTestProject();
	~FTestProject();

	FTestProject(const FTestProject&) = delete;
	FTestProject& operator=(const FTestProject&) = delete;

	void Write(const std::string& Relative, const std::string& Text) const { Folder.WriteBytes(Relative, Text); }

	// Reads the project's Config/Default*.ini into GConfig.
	void LoadConfig();

	FTemporaryDirectory Folder;

private:
	bool bConfigLoaded = false;
};
