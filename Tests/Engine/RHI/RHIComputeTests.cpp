/*
 * Runs compute shaders on the real device and reads their results back through a buffer readback.
 * The main test goes the whole way: compile, look up slots and offsets in the reflected code,
 * clear, bind, dispatch, copy, submit, poll and lock. The other two take one step away each, first
 * the explicit submit and poll, then most of the bindings. All of them record into the one
 * immediate command list.
 */
#include "DynamicRHI.h"
#include "GradientTexture.h"
#include "Math/IntPoint.h"
#include "Misc/OutputDeviceCapture.h"
#include "Math/Vector.h"
#include "RHIBatchedShaderParameters.h"
#include "RHICommandList.h"
#include "RHIGPUReadback.h"
#include "RHIGlobals.h"
#include "RHIShaderCompiler.h"
#include "RHIStaticStates.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

namespace
{
	// Each thread samples one texel at its centre, hence the 0.5, and adds its weighted colour to
	// a single counter. The add is interlocked because all threads share OutSum[0].
	const TCHAR* const SumSource = TEXT(R"(
int2 InputSize;
float3 LumaWeights;
Texture2D<float4> InputTex;
SamplerState PointClamp;
RWStructuredBuffer<uint> OutSum;

[numthreads(8, 8, 1)]
void SumCS(uint3 Id : SV_DispatchThreadID)
{
	if (Id.x >= (uint)InputSize.x || Id.y >= (uint)InputSize.y)
	{
		return;
	}
	float4 Color = InputTex.SampleLevel(PointClamp, (float2(Id.xy) + 0.5) / float2(InputSize), 0);
	InterlockedAdd(OutSum[0], (uint)round(dot(Color.rgb, LumaWeights) * 255.0));
}
)");

	// Uses EXPECT because the ASSERT macros return without a value and so cannot stand in a
	// function that returns one. On failure the caller gets whatever code the compiler left.
	FRHIShaderCode CompileSum()
	{
		FRHIShaderCompileRequest Request;
		Request.SourceName = TEXT("Sum.usf");
		Request.Source = SumSource;
		Request.EntryPoint = TEXT("SumCS");
		FRHIShaderCode Code;
		FString Errors;
		EXPECT_TRUE(RHICompileShader(Request, Code, Errors)) << TCHAR_TO_UTF8(*Errors);
		return Code;
	}

	// A resource's slot is its index in Code.Resources. An unknown name fails the test and yields
	// 0, so the caller carries on.
	uint16 SlotOf(const FRHIShaderCode& Code, const TCHAR* Name)
	{
		for (int32 Slot = 0; Slot < Code.Resources.Num(); ++Slot)
		{
			if (Code.Resources[Slot].Name == Name)
			{
				return uint16(Slot);
			}
		}
		ADD_FAILURE() << "no resource " << TCHAR_TO_UTF8(Name);
		return 0;
	}

	// Gives the offset reflected from the compiled code, so the test does not depend on how the
	// parameters were laid out.
	uint32 OffsetOf(const FRHIShaderCode& Code, const TCHAR* Name)
	{
		for (const FRHIShaderLooseParameter& Parameter : Code.LooseParameters)
		{
			if (Parameter.Name == Name)
			{
				return Parameter.Offset;
			}
		}
		ADD_FAILURE() << "no loose parameter " << TCHAR_TO_UTF8(Name);
		return 0;
	}
}

TEST(RHICompute, ClearDispatchAndCopyLandInAReadbackThatIsReadyOnlyOnceTheCardRanThem)
{
	ASSERT_TRUE(GRHIGlobals.IsRHIInitialized);
	const FRHIShaderCode Code = CompileSum();
	// The group counts passed to the dispatch below rely on this size.
	ASSERT_EQ(Code.ThreadGroupSize[0], 8u);
	FComputeShaderRHIRef Shader = RHICreateComputeShader(Code);
	ASSERT_TRUE(Shader.IsValid());
	// Not a multiple of the group size: the guard must keep the extra threads out.
	const FIntPoint Size(20, 12);
	FTextureRHIRef Texture = MakeGradientTexture(Size.X, Size.Y);
	FBufferRHIRef Buffer = RHICreateBuffer(TEXT("Sum"), 4, 4, BUF_UnorderedAccess | BUF_StructuredBuffer);
	FUnorderedAccessViewRHIRef View = RHICreateUnorderedAccessView(Buffer);

	FRHICommandListImmediate& RHICmdList = FRHICommandListImmediate::Get();
	FRHIGPUBufferReadback Readback(TEXT("SumReadback"));
	EXPECT_TRUE(Readback.IsReady()) << "nothing was asked of it yet";
	EXPECT_EQ(Readback.Lock(4), nullptr) << "no copy has landed";

	// Starting from 1000 instead of zero lets the final value prove both steps: a lost clear or a
	// clear that ran after the dispatch would give a different sum.
	RHICmdList.ClearUAVUint(View, 1000);
	FRHIBatchedShaderParameters Parameters;
	const FIntPoint InputSize = Size;
	const FVector3f Weights(1.f, 1.f, 1.f);
	Parameters.SetShaderParameter(OffsetOf(Code, TEXT("InputSize")), sizeof(InputSize), &InputSize);
	Parameters.SetShaderParameter(OffsetOf(Code, TEXT("LumaWeights")), sizeof(Weights), &Weights);
	Parameters.SetShaderTexture(SlotOf(Code, TEXT("InputTex")), Texture);
	Parameters.SetShaderSampler(SlotOf(Code, TEXT("PointClamp")), TStaticSamplerState<SF_Point, AM_Clamp, AM_Clamp, AM_Clamp>::GetRHI());
	Parameters.SetUAVParameter(SlotOf(Code, TEXT("OutSum")), View);
	RHICmdList.SetComputeShader(Shader);
	RHICmdList.SetShaderParameters(Shader, Parameters);
	// 3 by 2 groups of 8 by 8 make 24 by 16 threads, enough to cover 20 by 12 pixels. Of the 384
	// threads, 240 pass the guard in the shader.
	RHICmdList.DispatchComputeShader(3, 2, 1);
	Readback.EnqueueCopy(RHICmdList, Buffer);
	EXPECT_FALSE(Readback.IsReady()) << "the copy has not even been handed to the card";

	// Hands over the recorded work without waiting for it; the loop then sees the copy land by
	// polling alone.
	RHICmdList.SubmitCommandsHint();
	while (!Readback.IsReady())
	{
		std::this_thread::yield();
	}
	const uint32* Sum = static_cast<const uint32*>(Readback.Lock(4));
	ASSERT_NE(Sum, nullptr);
	EXPECT_EQ(*Sum, 1000 + GradientTextureRedSum(Size.X, Size.Y));
	Readback.Unlock();
	EXPECT_EQ(Readback.Lock(8), nullptr) << "only 4 bytes were copied";
}

TEST(RHICompute, LockWaitsForACopyStillInFlight)
{
	FBufferRHIRef Buffer = RHICreateBuffer(TEXT("Filled"), 8, 4, BUF_UnorderedAccess | BUF_StructuredBuffer);
	FUnorderedAccessViewRHIRef View = RHICreateUnorderedAccessView(Buffer);
	FRHICommandListImmediate& RHICmdList = FRHICommandListImmediate::Get();
	RHICmdList.ClearUAVUint(View, 0xA5A5A5A5u);
	FRHIGPUBufferReadback Readback(TEXT("Filled"));
	Readback.EnqueueCopy(RHICmdList, Buffer, 8);
	// Nothing was submitted or polled before this, so Lock itself has to see the pending copy
	// through before it returns the data.
	const uint32* Words = static_cast<const uint32*>(Readback.Lock(8));
	ASSERT_NE(Words, nullptr);
	EXPECT_EQ(Words[0], 0xA5A5A5A5u);
	EXPECT_EQ(Words[1], 0xA5A5A5A5u);
	EXPECT_TRUE(Readback.IsReady());
	Readback.Unlock();
}

TEST(RHICompute, DispatchWithAnUnboundResourceIsSkippedAndReported)
{
	const FRHIShaderCode Code = CompileSum();
	FComputeShaderRHIRef Shader = RHICreateComputeShader(Code);
	FBufferRHIRef Buffer = RHICreateBuffer(TEXT("Untouched"), 4, 4, BUF_UnorderedAccess | BUF_StructuredBuffer);
	FUnorderedAccessViewRHIRef View = RHICreateUnorderedAccessView(Buffer);
	FRHIBatchedShaderParameters Parameters;
	// Only the output is bound; the texture, the sampler and the loose parameters are left out on
	// purpose.
	Parameters.SetUAVParameter(SlotOf(Code, TEXT("OutSum")), View);

	FRHICommandListImmediate& RHICmdList = FRHICommandListImmediate::Get();
	FOutputDeviceCapture Capture;
	RHICmdList.SetComputeShader(Shader);
	RHICmdList.SetShaderParameters(Shader, Parameters);
	RHICmdList.DispatchComputeShader(1, 1, 1);
	EXPECT_TRUE(Capture.ContainsMessage(TEXT("parameter InputTex is not bound")));

	FRHIGPUBufferReadback Readback(TEXT("Untouched"));
	Readback.EnqueueCopy(RHICmdList, Buffer);
	const uint32* Word = static_cast<const uint32*>(Readback.Lock(4));
	ASSERT_NE(Word, nullptr);
	// Nothing clears this buffer, so zero here means both that it was created zeroed and that the
	// dispatch added nothing.
	EXPECT_EQ(*Word, 0u);
}
