// A render command's round trip, enqueued from the game thread and flushed, against calling the
// same empty command on the game thread: the ratio is the price of the hand-off to the rendering
// thread and back.

#include "BaselineRatioReporter.h"

#include "RenderingThread.h"
#include "TestEngine.h"

namespace
{
	void RenderCommandRoundTrip(benchmark::State& State)
	{
		for (auto _ : State)
		{
			ENQUEUE_RENDER_COMMAND(BenchmarkEmpty)([](FRHICommandListImmediate& RHICmdList) { benchmark::DoNotOptimize(&RHICmdList); });
			FlushRenderingCommands();
		}
	}

	void EmptyFunctionCall(benchmark::State& State)
	{
		FRenderCommandFunction Command([](FRHICommandListImmediate& RHICmdList) { benchmark::DoNotOptimize(&RHICmdList); });
		FRHICommandListImmediate& RHICmdList = FRHICommandListImmediate::Get();
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(Command);
			Command(RHICmdList);
		}
	}
}

BENCHMARK(RenderCommandRoundTrip)->Unit(benchmark::kMicrosecond);
BENCHMARK(EmptyFunctionCall)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
	FTestEngine::Start();
	StartRenderingThread();
	const int ExitCode = FBaselineRatioReporter::RunBenchmarks(argc, argv, {{"RenderCommandRoundTrip", "EmptyFunctionCall"}});
	StopRenderingThread();
	FTestEngine::Stop();
	return ExitCode;
}
