#pragma once

#include "BaselineRatioReporter.h"

#include "Logging/LogCategoryRegistry.h"
#include "TestEngine.h"

// The main of a benchmark of engine code: this thread becomes the game thread, the reflected types
// are registered, logging is quiet below warnings (each world's collection would log between the
// runs), and each comparison prints its measured time as a multiple of its baseline's.
inline int RunEngineBenchmarks(int argc, char** argv, std::vector<std::pair<std::string, std::string>> Comparisons)
{
	FTestEngine::Start();
	FLogCategoryRegistry::Get().ProcessLogCommands(TEXT("global Warning"));

	benchmark::Initialize(&argc, argv);
	FBaselineRatioReporter Reporter(std::move(Comparisons));
	benchmark::RunSpecifiedBenchmarks(&Reporter);
	benchmark::Shutdown();
	FTestEngine::Stop();
	return 0;
}
