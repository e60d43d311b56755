// Frames from a compute request to its ready readback: a render command builds a graph that sums a
// 16 x 16 texture on the card and copies the sum into a readback, then each frame the game thread
// has the rendering thread look whether it is ready, never waiting for the card itself. The
// baseline is a request the rendering thread answers on its own, which is ready in the first frame.

#include "BaselineRatioReporter.h"

#include "GlobalShader.h"
#include "Misc/Paths.h"
#include "RHIGPUReadback.h"
#include "RenderCommandFence.h"
#include "RenderGraphBuilder.h"
#include "RenderGraphUtils.h"
#include "RenderingThread.h"
#include "TestEngine.h"

#include <atomic>
#include <memory>

namespace
{
	class FBenchmarkSumCS : public FGlobalShader
	{
		DECLARE_GLOBAL_SHADER(FBenchmarkSumCS);
		SHADER_USE_PARAMETER_STRUCT(FBenchmarkSumCS, FGlobalShader);

		BEGIN_SHADER_PARAMETER_STRUCT(FParameters, )
		SHADER_PARAMETER(FIntPoint, InputSize)
		SHADER_PARAMETER_RDG_TEXTURE_SRV(Texture2D, InputTex)
		SHADER_PARAMETER_RDG_BUFFER_UAV(RWStructuredBuffer<uint>, OutSum)
		END_SHADER_PARAMETER_STRUCT()
	};

	IMPLEMENT_GLOBAL_SHADER(FBenchmarkSumCS, "/Benchmark/BenchmarkSum.usf", "SumCS", SF_Compute);

	const FIntPoint Size(16, 16);

	// Ends a frame: the game thread goes on once the rendering thread has run the frame's commands.
	void EndFrame()
	{
		FRenderCommandFence Fence;
		Fence.BeginFence();
		Fence.Wait();
	}

	// Runs frames until Ready reads true after one; how many it took.
	template <typename EnqueueCheckType>
	int32 FramesUntil(const std::shared_ptr<std::atomic<bool>>& Ready, EnqueueCheckType EnqueueCheck)
	{
		int32 Frames = 0;
		while (!Ready->load())
		{
			EnqueueCheck();
			EndFrame();
			++Frames;
		}
		return Frames;
	}

	void ComputeRequestToReadyReadback(benchmark::State& State)
	{
		FTextureRHIRef Texture = RHICreateTexture(FRHITextureCreateDesc::Create2D(TEXT("Input"), Size.X, Size.Y, PF_B8G8R8A8));
		auto Readback = std::make_shared<FRHIGPUBufferReadback>(TEXT("BenchmarkReadback"));
		const FGlobalShaderMap* Map = GetGlobalShaderMap(GMaxRHIFeatureLevel);
		int64 TotalFrames = 0;
		for (auto _ : State)
		{
			auto Ready = std::make_shared<std::atomic<bool>>(false);
			ENQUEUE_RENDER_COMMAND(BenchmarkCompute)
			(
			    [Texture, Readback, Map](FRHICommandListImmediate& RHICmdList)
			    {
				    FRDGBuilder GraphBuilder(RHICmdList);
				    FRDGTextureRef Input = GraphBuilder.RegisterExternalTexture(CreateRenderTarget(Texture, TEXT("Input")));
				    FRDGBufferRef Sum = GraphBuilder.CreateBuffer(FRDGBufferDesc::CreateStructuredDesc(4, 1), TEXT("Sum"));
				    FRDGBufferUAVRef SumUAV = GraphBuilder.CreateUAV(Sum);
				    AddClearUAVPass(GraphBuilder, SumUAV, 0);
				    FBenchmarkSumCS::FParameters* Parameters = GraphBuilder.AllocParameters<FBenchmarkSumCS::FParameters>();
				    Parameters->InputSize = Size;
				    Parameters->InputTex = GraphBuilder.CreateSRV(FRDGTextureSRVDesc(Input));
				    Parameters->OutSum = SumUAV;
				    TShaderMapRef<FBenchmarkSumCS> Shader(Map);
				    FComputeShaderUtils::AddPass(GraphBuilder, RDG_EVENT_NAME("Sum"), ERDGPassFlags::Compute, Shader, Parameters,
				                                 FComputeShaderUtils::GetGroupCount(Size, 8));
				    AddEnqueueCopyPass(GraphBuilder, Readback.get(), Sum, 0);
				    GraphBuilder.Execute();
			    });
			TotalFrames += FramesUntil(Ready,
			                           [Readback, Ready] {
				                           ENQUEUE_RENDER_COMMAND(BenchmarkDrain)
				                           ([Readback, Ready](FRHICommandListImmediate&) { Ready->store(Readback->IsReady()); });
			                           });
		}
		State.counters["Frames"] = benchmark::Counter(double(TotalFrames), benchmark::Counter::kAvgIterations);
	}

	void RenderThreadAnswer(benchmark::State& State)
	{
		int64 TotalFrames = 0;
		for (auto _ : State)
		{
			auto Ready = std::make_shared<std::atomic<bool>>(false);
			TotalFrames += FramesUntil(
			    Ready, [Ready] { ENQUEUE_RENDER_COMMAND(BenchmarkAnswer)
				                 ([Ready](FRHICommandListImmediate&) { Ready->store(true); }); });
		}
		State.counters["Frames"] = benchmark::Counter(double(TotalFrames), benchmark::Counter::kAvgIterations);
	}
}

BENCHMARK(ComputeRequestToReadyReadback)->Unit(benchmark::kMicrosecond);
BENCHMARK(RenderThreadAnswer)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
	FTestEngine::Start();
	AddShaderSourceDirectoryMapping(TEXT("/Benchmark"), FPaths::ProjectDir() + TEXT("Benchmarks/Shaders"));
	StartRenderingThread();
	const int ExitCode = FBaselineRatioReporter::RunBenchmarks(argc, argv, {{"ComputeRequestToReadyReadback", "RenderThreadAnswer"}});
	StopRenderingThread();
	FTestEngine::Stop();
	return ExitCode;
}
