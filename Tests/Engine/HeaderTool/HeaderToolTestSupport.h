#pragma once

#include "Diagnostics.h"
#include "HeaderDesc.h"
#include "SourceFile.h"

#include <string>
#include <vector>

// Runs the stages the way the tool's main does, on headers given as text or as fixture files.
namespace HeaderToolTest
{
	// A header with RelativePath doubling as its display path, so diagnostics are the same on every machine.
	FSourceFile MakeSource(const std::string& RelativePath, const std::string& Text);

	// Every .h file of Fixtures/<Case>, in name order, named by its path from the repository root.
	std::vector<FSourceFile> LoadFixture(const std::string& Case);

	// The text of Fixtures/<Case>/<File>; fails the test when it cannot be read.
	std::string ReadFixtureFile(const std::string& Case, const std::string& File);

	struct FRun
	{
		FDiagnostics Diagnostics;
		std::vector<FHeaderDesc> Headers;
	};

	// Lexes and parses each source; checks them as one module unless bCheck is false.
	FRun Run(const std::vector<FSourceFile>& Sources, const std::string& Module = "Example", bool bCheck = true);

	// One header through lex, parse and check; the test fails when it reports anything.
	FHeaderDesc CheckedHeader(const std::string& Text, const std::string& Module = "Example");
}
