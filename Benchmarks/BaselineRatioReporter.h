#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The console report, followed by each measured benchmark's time as a multiple of its baseline's,
// both taken in the same run. Every benchmark runs repeatedly and the ratio is that of the
// medians, so one disturbed repetition does not decide it; with a single repetition the ratio is
// of that one.
class FBaselineRatioReporter : public benchmark::ConsoleReporter
{
public:
	static constexpr int DefaultRepetitions = 9;

	// Pairs of (measured, baseline) benchmark names.
	using FComparisons = std::vector<std::pair<std::string, std::string>>;

	explicit FBaselineRatioReporter(FComparisons InComparisons) : Comparisons(std::move(InComparisons)) {}

	// Runs the registered benchmarks with this report, DefaultRepetitions times each, interleaved,
	// unless the command line says otherwise. Returns the program's exit code.
	static int RunBenchmarks(int argc, char** argv, FComparisons Comparisons)
	{
		std::string Repetitions = "--benchmark_repetitions=" + std::to_string(DefaultRepetitions);
		std::string AggregatesOnly = "--benchmark_display_aggregates_only=true";
		// Repetitions of the measured and the baseline benchmarks take turns, so a change in the
		// machine's load during the run falls on both.
		std::string Interleaving = "--benchmark_enable_random_interleaving=true";
		// The defaults come first: a flag given on the command line overrides them.
		std::vector<char*> Arguments{argv[0], Repetitions.data(), AggregatesOnly.data(), Interleaving.data()};
		Arguments.insert(Arguments.end(), argv + 1, argv + argc);
		int NumArguments = int(Arguments.size());
		benchmark::Initialize(&NumArguments, Arguments.data());
		if (benchmark::ReportUnrecognizedArguments(NumArguments, Arguments.data()))
		{
			return 1;
		}
		FBaselineRatioReporter Reporter(std::move(Comparisons));
		benchmark::RunSpecifiedBenchmarks(&Reporter);
		benchmark::Shutdown();
		return 0;
	}

	void ReportRuns(const std::vector<Run>& Runs) override
	{
		for (const Run& Each : Runs)
		{
			const std::string Name = Each.run_name.str();
			if (Each.run_type == Run::RT_Aggregate && Each.aggregate_name == "median")
			{
				Medians[Name] = Each.GetAdjustedRealTime();
			}
			else if (Each.run_type == Run::RT_Iteration && Each.iterations > 0)
			{
				LastRuns[Name] = Each.GetAdjustedRealTime();
			}
		}
		ConsoleReporter::ReportRuns(Runs);
	}

	void Finalize() override
	{
		ConsoleReporter::Finalize();
		for (const auto& [Measured, Baseline] : Comparisons)
		{
			const double MeasuredTime = TimeOf(Measured);
			const double BaselineTime = TimeOf(Baseline);
			if (MeasuredTime > 0 && BaselineTime > 0)
			{
				std::printf("%s / %s = %.2f (%s)\n", Measured.c_str(), Baseline.c_str(), MeasuredTime / BaselineTime,
				            Medians.count(Measured) && Medians.count(Baseline) ? "medians" : "single runs");
			}
		}
	}

private:
	// The median when there were repetitions, else the one run; 0 when the benchmark did not run.
	double TimeOf(const std::string& Name) const
	{
		if (const auto Median = Medians.find(Name); Median != Medians.end())
		{
			return Median->second;
		}
		const auto Last = LastRuns.find(Name);
		return Last != LastRuns.end() ? Last->second : 0;
	}

	FComparisons Comparisons;
	std::map<std::string, double> Medians;
	std::map<std::string, double> LastRuns;
};
