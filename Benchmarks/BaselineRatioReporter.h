#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The console report, followed by each measured benchmark's time as a multiple of its baseline's,
// both taken in the same run.
class FBaselineRatioReporter : public benchmark::ConsoleReporter
{
public:
	// Pairs of (measured, baseline) benchmark names.
	explicit FBaselineRatioReporter(std::vector<std::pair<std::string, std::string>> InComparisons) : Comparisons(std::move(InComparisons))
	{
	}

	void ReportRuns(const std::vector<Run>& Runs) override
	{
		for (const Run& Each : Runs)
		{
			if (Each.run_type == Run::RT_Iteration && Each.iterations > 0)
			{
				NanosecondsPerIteration[Each.benchmark_name()] = Each.GetAdjustedRealTime();
			}
		}
		ConsoleReporter::ReportRuns(Runs);
	}

	void Finalize() override
	{
		ConsoleReporter::Finalize();
		for (const auto& [Measured, Baseline] : Comparisons)
		{
			const auto MeasuredTime = NanosecondsPerIteration.find(Measured);
			const auto BaselineTime = NanosecondsPerIteration.find(Baseline);
			if (MeasuredTime != NanosecondsPerIteration.end() && BaselineTime != NanosecondsPerIteration.end() && BaselineTime->second > 0)
			{
				std::printf("%s / %s = %.2f\n", Measured.c_str(), Baseline.c_str(), MeasuredTime->second / BaselineTime->second);
			}
		}
	}

private:
	std::vector<std::pair<std::string, std::string>> Comparisons;
	std::map<std::string, double> NanosecondsPerIteration;
};
