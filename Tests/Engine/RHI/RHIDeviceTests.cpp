/*
 * Shuts the graphics device down and starts it again inside the running test program, and checks
 * that a validation error ends the process. The first test creates a shader and a texture, closes
 * the device, fails to open one, then opens one for real and tries both old objects on it. The
 * device is global state, so that test has to leave it initialised for whichever tests run next.
 */
#include "DynamicRHI.h"
#include "Misc/OutputDeviceCapture.h"
#include "RHIBatchedShaderParameters.h"
#include "RHICommandList.h"
#include "RHIGPUReadback.h"
#include "RHIGlobals.h"
#include "RHIShaderCompiler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace
{
	const TCHAR* const FillSource = TEXT(R"(
RWStructuredBuffer<uint> Out;
[numthreads(1, 1, 1)]
void FillCS(uint3 Id : SV_DispatchThreadID)
{
	Out[0] = 7;
}
)");
}

TEST(RHIDevice, WithoutAUsableDeviceItStaysOffAfterOneWarningAndComesBackWhenOneIs)
{
	ASSERT_TRUE(GRHIGlobals.IsRHIInitialized);
	FRHIShaderCompileRequest Request;
	Request.SourceName = TEXT("Fill.usf");
	Request.Source = FillSource;
	Request.EntryPoint = TEXT("FillCS");
	FRHIShaderCode Code;
	FString Errors;
	ASSERT_TRUE(RHICompileShader(Request, Code, Errors)) << TCHAR_TO_UTF8(*Errors);
	FComputeShaderRHIRef Shader = RHICreateComputeShader(Code);
	// Created before RHIExit so that it belongs to the closed device; both later reads of it must
	// come back empty.
	FTextureRHIRef OldTexture = RHICreateTexture(FRHITextureCreateDesc::Create2D(TEXT("Old"), 2, 2, PF_B8G8R8A8));
	RHIExit();
	EXPECT_FALSE(GRHIGlobals.IsRHIInitialized);

	{
		// The loader then finds no driver at all.
		setenv("VK_ICD_FILENAMES", "/nonexistent/icd.json", 1);
		FOutputDeviceCapture Capture;
		RHIInit();
		// Removed straight after the failed start, otherwise the second RHIInit below would find
		// no driver either.
		unsetenv("VK_ICD_FILENAMES");
		EXPECT_FALSE(GRHIGlobals.IsRHIInitialized);
		EXPECT_EQ(Capture.CountLines(TEXT("LogRHI"), ELogVerbosity::Warning), 1);
		EXPECT_TRUE(Capture.ContainsMessage(TEXT("No usable graphics device")));
		EXPECT_FALSE(RHICreateTexture(FRHITextureCreateDesc::Create2D(TEXT("None"), 2, 2, PF_B8G8R8A8)).IsValid());
		TArray<FColor> Read;
		FRHICommandListImmediate::Get().ReadSurfaceData(OldTexture, FIntRect(0, 0, 2, 2), Read, FReadSurfaceDataFlags());
		EXPECT_EQ(Read.Num(), 0);
	}

	RHIInit();
	ASSERT_TRUE(GRHIGlobals.IsRHIInitialized);
	// A shader made on the closed device still runs on the new one; a texture of it is gone.
	FBufferRHIRef Buffer = RHICreateBuffer(TEXT("Out"), 4, 4, BUF_UnorderedAccess | BUF_StructuredBuffer);
	FUnorderedAccessViewRHIRef View = RHICreateUnorderedAccessView(Buffer);
	FRHIBatchedShaderParameters Parameters;
	// Slot 0 is Out, the only resource the shader declares.
	Parameters.SetUAVParameter(0, View);
	FRHICommandListImmediate& RHICmdList = FRHICommandListImmediate::Get();
	RHICmdList.SetComputeShader(Shader);
	RHICmdList.SetShaderParameters(Shader, Parameters);
	RHICmdList.DispatchComputeShader(1, 1, 1);
	FRHIGPUBufferReadback Readback(TEXT("Out"));
	Readback.EnqueueCopy(RHICmdList, Buffer);
	const uint32* Word = static_cast<const uint32*>(Readback.Lock(4));
	ASSERT_NE(Word, nullptr);
	EXPECT_EQ(*Word, 7u);
	TArray<FColor> Read;
	FRHICommandListImmediate::Get().ReadSurfaceData(OldTexture, FIntRect(0, 0, 2, 2), Read, FReadSurfaceDataFlags());
	EXPECT_EQ(Read.Num(), 0);
}

TEST(RHIDeviceDeathTest, AnErrorTheValidationLayerReportsStopsTheProgram)
{
	// Without the layer nothing would report the error and the program would not die, so the test
	// is skipped instead of failing.
	if (!std::filesystem::exists("/usr/share/vulkan/explicit_layer.d/VkLayer_khronos_validation.json"))
	{
		GTEST_SKIP() << "the Vulkan validation layer is not installed";
	}
	// The threadsafe style starts the test program afresh for the child instead of carrying on
	// from a bare fork, which matters once other threads are running.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// Wider than any device's largest image: the driver's validation refuses it.
	EXPECT_DEATH(RHICreateTexture(FRHITextureCreateDesc::Create2D(TEXT("TooWide"), 1 << 20, 1, PF_B8G8R8A8)), "Vulkan validation error");
}
