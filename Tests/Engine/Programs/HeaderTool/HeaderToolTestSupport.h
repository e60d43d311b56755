#pragma once

#include "Diagnostics.h"
#include "HeaderDesc.h"
#include "HeaderTool.h"
#include "Manifest.h"
#include "SourceFile.h"

#include <filesystem>
#include <string>
#include <vector>

// Runs the tool the way its main does, on headers given as text or as fixture files.
namespace HeaderToolTest
{
	// A header with RelativePath doubling as its display path, so diagnostics are the same on every machine.
	FSourceFile MakeSource(const std::string& RelativePath, const std::string& Text);

	// The manifests of Manifests/: the engine modules' types that the cases name.
	const std::vector<FManifest>& EngineManifests();

	// One run of the whole tool, as the build makes it for a module that depends on the engine.
	FHeaderTool::FResult Run(const std::vector<FSourceFile>& Sources, const std::string& Module = "Example",
	                         const std::vector<FManifest>& Manifests = EngineManifests());

	struct FParsed
	{
		FDiagnostics Diagnostics;
		std::vector<FHeaderDesc> Headers;
	};

	// Lex and parse only, so the raw descriptions show.
	FParsed Parse(const std::vector<FSourceFile>& Sources);

	// One header through the whole tool; the test fails when it reports anything.
	FHeaderDesc CheckedHeader(const std::string& Text, const std::string& Module = "Example");

	// The declarations of one kind, copied, in order.
	template <typename TDesc>
	std::vector<TDesc> All(const FHeaderDesc& Header)
	{
		std::vector<TDesc> Result;
		for (const TDesc* Desc : Header.Of<TDesc>())
		{
			Result.push_back(*Desc);
		}
		return Result;
	}

	// The folders of Fixtures/, in name order: each is one case.
	std::vector<std::string> FixtureNames();

	std::filesystem::path FixtureFolder(const std::string& Case);

	// Every header of Fixtures/<Case> (not the generated ones), in name order, named by its path from the repository root.
	std::vector<FSourceFile> LoadFixture(const std::string& Case);

	// The text of Fixtures/<Case>/<File>; fails the test when it cannot be read.
	std::string ReadFixtureFile(const std::string& Case, const std::string& File);
}
