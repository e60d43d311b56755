#pragma once

#include "Diagnostics.h"
#include "HeaderDesc.h"
#include "Manifest.h"
#include "SourceFile.h"

#include <string>
#include <vector>

// One run of the reflection generator over the annotated headers of a module, without touching
// the file system: the tool's main and its tests both go through it.
class FHeaderTool
{
public:
	struct FFile
	{
		std::string Name; // below the output folder: "Example.gen.cpp"
		std::string Content;
	};

	struct FResult
	{
		FDiagnostics Diagnostics;
		// The checked descriptions, whatever was reported.
		std::vector<FHeaderDesc> Headers;
		// For each header X.generated.h and X.gen.cpp, then <Module>.init.gen.cpp and <Module>.manifest;
		// none when anything was reported.
		std::vector<FFile> Files;
	};

	// Manifests: those of every module Module depends on, directly or not.
	static FResult Run(const std::vector<FSourceFile>& Sources, const std::string& Module, const std::vector<FManifest>& Manifests);

private:
	static std::vector<FHeaderDesc> Parse(const std::vector<FSourceFile>& Sources, FDiagnostics& Diagnostics);
	static void Check(std::vector<FHeaderDesc>& Headers, const std::string& Module, const std::vector<FManifest>& Manifests,
	                  FDiagnostics& Diagnostics);
	static std::vector<FFile> Generate(const std::vector<FHeaderDesc>& Headers, const std::string& Module);
};
