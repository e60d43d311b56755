/*
 * Tests global shaders from their parameter metadata, through compilation and the disk cache, to a
 * compute pass whose result is read back. The map compiles a shader when it is asked for and
 * counts what it compiled, loaded or failed, and the tests judge it by those counts. In the graph
 * test, the rendering thread polls the readback and publishes the sum through atomics that the
 * game thread watches. Expected errors are checked by capturing log messages. The source directory
 * mappings are shared by the whole program, so the mapping test freezes them as its last step.
 */
#include "EnginePrinters.h"
#include "GradientTexture.h"
#include "Misc/OutputDeviceCapture.h"
#include "Misc/Paths.h"
#include "RHIGPUReadback.h"
#include "RHIStaticStates.h"
#include "RenderCommandFence.h"
#include "RenderGraphBuilder.h"
#include "RenderGraphUtils.h"
#include "RenderingThread.h"
#include "ShaderTestTypes.h"
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

namespace
{
	// Maps the fixture folder before each test, since the test shaders' source path cannot be
	// resolved without it.
	class GlobalShaderTest : public testing::Test
	{
	protected:
		void SetUp() override { MapTestShaderDirectory(); }

		// A new fixture object is made for each test, so each has its own cache directory. The
		// compile counts expected below hold only when that cache starts empty.
		FTemporaryDirectory Cache;
	};

	// What the render thread hands back: the value first, then the sequence.
	struct FPublishedSum
	{
		// Value is stored before Sequence is raised, and a reader checks Sequence before Value.
		// With the default sequentially consistent order, a reader that sees a non-zero Sequence
		// also sees the finished sum.
		std::atomic<uint32> Value{0};
		std::atomic<int32> Sequence{0};
	};

	// Records a clear, the sum dispatch and a copy to the readback, then executes them. Must run
	// on the rendering thread, which owns the command list. The sum is not available on return;
	// the caller has to poll the readback.
	void BuildSumGraph(FRHICommandListImmediate& RHICmdList, const FGlobalShaderMap* Map, FRHITexture* Texture, FIntPoint Size,
	                   FRHIGPUBufferReadback* Readback, const FTestSumCS::FPermutationDomain& Permutation)
	{
		FRDGBuilder GraphBuilder(RHICmdList);
		TRefCountPtr<IPooledRenderTarget> Pooled = CreateRenderTarget(Texture, TEXT("Capture"));
		FRDGTextureRef Input = GraphBuilder.RegisterExternalTexture(Pooled);
		FRDGTextureSRVRef InputSRV = GraphBuilder.CreateSRV(FRDGTextureSRVDesc(Input));
		// One element of four bytes, matching the single uint the shader writes and the four bytes
		// the test later locks.
		FRDGBufferRef Sum = GraphBuilder.CreateBuffer(FRDGBufferDesc::CreateStructuredDesc(4, 1), TEXT("SumBuffer"));
		FRDGBufferUAVRef SumUAV = GraphBuilder.CreateUAV(Sum);
		// A clear that did not run would leave this in the sum.
		AddClearUAVPass(GraphBuilder, SumUAV, 0);
		// The parameters are allocated from the graph builder, because the passes use them when
		// the graph executes and not when they are added.
		FTestSumCS::FParameters* Parameters = GraphBuilder.AllocParameters<FTestSumCS::FParameters>();
		Parameters->InputSize = Size;
		Parameters->LumaWeights = FVector3f(1.f, 1.f, 1.f);
		Parameters->PointClamp = TStaticSamplerState<SF_Point, AM_Clamp, AM_Clamp, AM_Clamp>::GetRHI();
		Parameters->InputTex = InputSRV;
		Parameters->OutSum = SumUAV;
		TShaderMapRef<FTestSumCS> Shader(Map, Permutation);
		// The group count is rounded up so that edge texels are covered: a 20 x 12 texture with
		// groups of 8 gives 3 x 2 groups. The 8 must agree with the shader's own thread group
		// size.
		FComputeShaderUtils::AddPass(GraphBuilder, RDG_EVENT_NAME("Sum"), ERDGPassFlags::Compute, Shader,
		                             FTestSumCS::FParameters::FTypeInfo::GetStructMetadata(), Parameters,
		                             FComputeShaderUtils::GetGroupCount(Size, 8));
		// Added after the sum pass and reading its buffer, so the graph orders the copy behind the
		// dispatch.
		AddEnqueueCopyPass(GraphBuilder, Readback, Sum, 0);
		GraphBuilder.Execute();
	}
}

TEST(ShaderParameterStruct, MetadataReportsMembersShapesOffsetsAndSizeAsDeclared)
{
	const FShaderParametersMetadata* Metadata = FTestSumCS::FParameters::FTypeInfo::GetStructMetadata();
	// The same object is expected, not an equal one: the shader type must refer to the structure's
	// single metadata instance.
	ASSERT_EQ(Metadata, FTestSumCS::GetStaticType().GetRootParametersMetadata());
	EXPECT_EQ(Metadata->GetSize(), 64u);
	EXPECT_EQ(Metadata->GetUseCase(), FShaderParametersMetadata::EUseCase::ShaderParameterStruct);
	EXPECT_STREQ(TCHAR_TO_UTF8(Metadata->GetStructTypeName()), "FParameters");
	EXPECT_EQ(Metadata->GetShaderVariableName(), nullptr);

	struct FExpected
	{
		const char* Name;
		const char* ShaderType;
		EUniformBufferBaseType BaseType;
		uint32 Columns;
		uint32 Offset;
	};
	// InputSize fills bytes 0 to 7, and the vector moves up to the next 16-byte boundary, ending
	// at 28. The three resource members take 8 bytes each from 32, ending at 56, and rounding up
	// to a multiple of 16 gives the 64 checked above.
	const FExpected Expected[] = {
	    {"InputSize", "", UBMT_INT32, 2, 0},
	    {"LumaWeights", "", UBMT_FLOAT32, 3, 16},
	    {"PointClamp", "SamplerState", UBMT_SAMPLER, 1, 32},
	    {"InputTex", "Texture2D", UBMT_RDG_TEXTURE_SRV, 1, 40},
	    {"OutSum", "RWStructuredBuffer<uint>", UBMT_RDG_BUFFER_UAV, 1, 48},
	};
	const TArray<FShaderParametersMetadata::FMember>& Members = Metadata->GetMembers();
	ASSERT_EQ(Members.Num(), 5);
	for (int32 Index = 0; Index < 5; ++Index)
	{
		SCOPED_TRACE(Expected[Index].Name);
		EXPECT_STREQ(TCHAR_TO_UTF8(Members[Index].GetName()), Expected[Index].Name);
		EXPECT_STREQ(TCHAR_TO_UTF8(Members[Index].GetShaderType()), Expected[Index].ShaderType);
		EXPECT_EQ(Members[Index].GetBaseType(), Expected[Index].BaseType);
		EXPECT_EQ(Members[Index].GetNumRows(), 1u);
		EXPECT_EQ(Members[Index].GetNumColumns(), Expected[Index].Columns);
		EXPECT_EQ(Members[Index].GetOffset(), Expected[Index].Offset);
		// Zero marks a member that is not an array, as opposed to an array of one.
		EXPECT_EQ(Members[Index].GetNumElements(), 0u);
	}
}

TEST_F(GlobalShaderTest, ComputePassOfAGraphSumsAKnownTextureIntoAReadbackTheGameThreadNeverWaitsFor)
{
	ASSERT_TRUE(GRHIGlobals.IsRHIInitialized);
	FGlobalShaderMap Map(SP_VULKAN_SM5, Cache.Path());
	const FIntPoint Size(20, 12);
	FTextureRHIRef Texture = MakeGradientTexture(Size.X, Size.Y);
	const uint32 Expected = GradientTextureRedSum(Size.X, Size.Y);

	for (const bool bDouble : {false, true})
	{
		SCOPED_TRACE(bDouble ? "doubled" : "plain");
		// Shared ownership lets each command hold the readback and the published sum for as long
		// as it needs them, even past the end of this loop pass.
		auto Readback = std::make_shared<FRHIGPUBufferReadback>(TEXT("Sum"));
		auto Published = std::make_shared<FPublishedSum>();
		FTestSumCS::FPermutationDomain Permutation;
		Permutation.Set<FTestSumCS::FDoubleSum>(bDouble);
		// Map is captured by reference and must outlive the command. The loop below ends only
		// after a sum has been published, which cannot happen before this command has run.
		ENQUEUE_RENDER_COMMAND(TestSum)
		([&Map, Texture, Size, Readback, Permutation](FRHICommandListImmediate& RHICmdList)
		 { BuildSumGraph(RHICmdList, &Map, Texture, Size, Readback.get(), Permutation); });
		// Each frame the game thread only asks the rendering thread to look; it never waits for the card.
		int32 Frames = 0;
		while (Published->Sequence.load() == 0)
		{
			ENQUEUE_RENDER_COMMAND(TestDrain)
			(
			    [Readback, Published](FRHICommandListImmediate&)
			    {
				    if (Readback->IsReady())
				    {
					    uint32 Word = 0;
					    // The word is copied out before Unlock, after which the locked pointer may
					    // no longer be used.
					    std::memcpy(&Word, Readback->Lock(4), 4);
					    Readback->Unlock();
					    Published->Value.exchange(Word);
					    Published->Sequence.fetch_add(1);
				    }
			    });
			// The fence waits for the rendering thread to pass the drain command, not for the
			// graphics device. It also means at most one drain is outstanding, so a sum is
			// published once.
			FRenderCommandFence Frame;
			Frame.BeginFence();
			Frame.Wait();
			++Frames;
			if (Published->Sequence.load() == 0)
			{
				std::this_thread::yield();
			}
		}
		EXPECT_EQ(Published->Value.load(), bDouble ? 2 * Expected : Expected);
		EXPECT_GE(Frames, 1);
	}
	// One compilation for each of the two permutations, as both passes of the loop share a single
	// map.
	EXPECT_EQ(Map.GetCounters().NumCompiled, 2);
}

TEST_F(GlobalShaderTest, ASecondMapOnTheSameCacheCompilesNothing)
{
	{
		// The inner scope destroys the first map, so the second can obtain the shader only from
		// the files in the cache directory.
		FGlobalShaderMap First(SP_VULKAN_SM5, Cache.Path());
		ASSERT_NE(First.GetShader(&FTestSumCS::GetStaticType()), nullptr);
		EXPECT_EQ(First.GetCounters().NumCompiled, 1);
	}
	FGlobalShaderMap Second(SP_VULKAN_SM5, Cache.Path());
	FShader* Shader = Second.GetShader(&FTestSumCS::GetStaticType());
	ASSERT_NE(Shader, nullptr);
	EXPECT_EQ(Second.GetCounters().NumCompiled, 0);
	EXPECT_EQ(Second.GetCounters().NumLoadedFromCache, 1);
	// The thread group size has to survive the trip through the cache along with the code.
	EXPECT_EQ(Shader->GetCode().ThreadGroupSize[0], 8u);
}

TEST_F(GlobalShaderTest, StrictBindingReportsEveryCompiledParameterTheStructureLacks)
{
	FGlobalShaderMap Map(SP_VULKAN_SM5, Cache.Path());
	// The capture must exist before the shader is requested, since the errors are logged during
	// that call.
	FOutputDeviceCapture Capture;
	EXPECT_EQ(Map.GetShader(&FTestIncompleteCS::GetStaticType()), nullptr);
	EXPECT_TRUE(Capture.ContainsMessage(TEXT("LumaWeights: not a member of FParameters")));
	EXPECT_TRUE(Capture.ContainsMessage(TEXT("OutSum: not a member of FParameters")));
	// InputTex is in the structure, so naming it would mean that the check reports more than what
	// is missing.
	EXPECT_FALSE(Capture.ContainsMessage(TEXT("InputTex: not a member")));
	EXPECT_EQ(Map.GetCounters().NumFailed, 1);
}

TEST_F(GlobalShaderTest, APermutationTheFilterRefusesIsNotInTheMap)
{
	FGlobalShaderMap Map(SP_VULKAN_SM5, Cache.Path());
	// The count covers the whole permutation domain, ids 0 to 2, including those the filter
	// refuses.
	EXPECT_EQ(FTestFilteredCS::GetStaticType().GetPermutationCount(), 3);
	EXPECT_NE(Map.GetShader(&FTestFilteredCS::GetStaticType(), 0), nullptr);
	EXPECT_EQ(Map.GetShader(&FTestFilteredCS::GetStaticType(), 2), nullptr);
	// Only id 0 was compiled; the refused request for id 2 adds nothing.
	EXPECT_EQ(Map.GetCounters().NumCompiled, 1);
}

TEST(ShaderSourceDirectoryMapping, MapsPathsAndRefusesWhatWouldBreakThem)
{
	MapTestShaderDirectory();
	EXPECT_TRUE(
	    GetShaderSourceFilePath(TEXT("/Test/RenderCore/Sum.usf")).EndsWith(TEXT("Tests/Engine/RenderCore/Shaders/Fixtures/Sum.usf")));
	EXPECT_TRUE(GetShaderSourceFilePath(TEXT("/Engine/Public/Platform.ush")).EndsWith(TEXT("Engine/Shaders/Public/Platform.ush")));
	FString Problem;
	EXPECT_TRUE(GetShaderSourceFilePath(TEXT("/Nowhere/X.usf"), &Problem).IsEmpty());
	EXPECT_TRUE(Problem.Contains(TEXT("no shader directory is mapped")));

	struct FCase
	{
		const TCHAR* Virtual;
		FString Real;
		const TCHAR* Message;
	};
	// The first case clashes with the mapping made at the start of this test. A missing leading
	// slash and a trailing slash share one message.
	const FCase Cases[] = {
	    {TEXT("/Test/RenderCore"), FPaths::ProjectDir(), TEXT("already mapped")},
	    {TEXT("NoSlash"), FPaths::ProjectDir(), TEXT("begins with '/'")},
	    {TEXT("/Trailing/"), FPaths::ProjectDir(), TEXT("begins with '/'")},
	    {TEXT("/Missing"), FPaths::ProjectDir() + TEXT("no/such/folder"), TEXT("does not exist")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Virtual));
		// A new capture for each case keeps an earlier case's message from satisfying a later
		// check.
		FOutputDeviceCapture Capture;
		AddShaderSourceDirectoryMapping(Case.Virtual, Case.Real);
		EXPECT_TRUE(Capture.ContainsMessage(Case.Message));
	}

	FOutputDeviceCapture Capture;
	std::thread Worker([] { AddShaderSourceDirectoryMapping(TEXT("/FromWorker"), FPaths::ProjectDir()); });
	// Joined before the capture is read, so the worker's message has been logged by then.
	Worker.join();
	EXPECT_TRUE(Capture.ContainsMessage(TEXT("only the game thread")));
	EXPECT_FALSE(AllShaderSourceDirectoryMappings().Contains(TEXT("/FromWorker")));

	// Once shaders compile, a mapping could change what compiled code was built from.
	FreezeShaderSourceDirectoryMappings();
	AddShaderSourceDirectoryMapping(TEXT("/Late"), FPaths::ProjectDir());
	EXPECT_TRUE(Capture.ContainsMessage(TEXT("shaders have already started compiling")));
	EXPECT_FALSE(AllShaderSourceDirectoryMappings().Contains(TEXT("/Late")));
}
