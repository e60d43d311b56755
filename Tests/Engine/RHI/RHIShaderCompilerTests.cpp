/*
 * Compiles small HLSL sources held in memory and checks the reflection data, the error texts and
 * the serialised form of the result. The tests go through one Compile helper, which fixes the
 * source name and one definition, while includes are answered by a resolver that knows a single
 * file. Reflection is checked by name through two finders that return null for anything absent, so
 * a test can also show that something was left out.
 */
#include "RHIShaderCompiler.h"

#include <gtest/gtest.h>

namespace
{
	// The source name set here is what the syntax error case expects to find in the message, and
	// GROUP is what gives WithTexture its group width of 4.
	bool Compile(const TCHAR* Source, const TCHAR* EntryPoint, FRHIShaderCode& OutCode, FString& OutErrors,
	             FRHIShaderIncludeResolver Resolver = nullptr)
	{
		FRHIShaderCompileRequest Request;
		Request.SourceName = TEXT("/Test/Case.usf");
		Request.Source = Source;
		Request.EntryPoint = EntryPoint;
		Request.Definitions.Add({TEXT("GROUP"), TEXT("4")});
		Request.ResolveInclude = MoveTemp(Resolver);
		return RHICompileShader(Request, OutCode, OutErrors);
	}

	// The pointer leads into Code's own array, so it holds only while Code lives and the array is
	// unchanged.
	const FRHIShaderLooseParameter* FindLoose(const FRHIShaderCode& Code, const TCHAR* Name)
	{
		for (const FRHIShaderLooseParameter& Parameter : Code.LooseParameters)
		{
			if (Parameter.Name == Name)
			{
				return &Parameter;
			}
		}
		return nullptr;
	}

	const FRHIShaderResourceBinding* FindResource(const FRHIShaderCode& Code, const TCHAR* Name)
	{
		for (const FRHIShaderResourceBinding& Resource : Code.Resources)
		{
			if (Resource.Name == Name)
			{
				return &Resource;
			}
		}
		return nullptr;
	}

	// Both entry points share the same globals but use different ones: WithTexture touches
	// everything except Unused, WithoutTexture only InputSize and OutSum. Scale exists only in the
	// included file, so WithTexture compiles only if the include was resolved.
	const TCHAR* const TwoEntries = TEXT(R"(
#include "Common.ush"
int2 InputSize;
float3 LumaWeights;
Texture2D InputTex;
SamplerState PointClamp;
RWStructuredBuffer<uint> OutSum;
StructuredBuffer<uint> Unused;

[numthreads(GROUP, 2, 1)]
void WithTexture(uint3 Id : SV_DispatchThreadID)
{
	OutSum[0] = Scale((uint)InputSize.x) + (uint)(InputTex.SampleLevel(PointClamp, float2(0.5, 0.5), 0).r * LumaWeights.y);
}

[numthreads(1, 1, 1)]
void WithoutTexture(uint3 Id : SV_DispatchThreadID)
{
	OutSum[0] = (uint)InputSize.y;
}
)");

	// Any path but Common.ush is refused, and the error text given here has to turn up in the
	// compiler's own message, as the missing include case checks.
	FRHIShaderIncludeResolver CommonResolver()
	{
		return [](const FString& Path, const FString& From, FString& OutName, FString& OutSource, FString& OutError)
		{
			if (Path != TEXT("Common.ush"))
			{
				OutError = TEXT("no such file");
				return false;
			}
			OutName = TEXT("/Test/Common.ush");
			OutSource = TEXT("uint Scale(uint Value) { return Value * 3; }\n");
			return true;
		};
	}
}

TEST(RHIShaderCompiler, ReflectsOnlyWhatTheEntryPointUsesWithOffsetsFromTheCode)
{
	FRHIShaderCode Code;
	FString Errors;
	ASSERT_TRUE(Compile(TwoEntries, TEXT("WithTexture"), Code, Errors, CommonResolver())) << TCHAR_TO_UTF8(*Errors);
	EXPECT_EQ(Code.ThreadGroupSize[0], 4u) << "the definition reaches the source";
	EXPECT_EQ(Code.ThreadGroupSize[1], 2u);
	const FRHIShaderLooseParameter* InputSize = FindLoose(Code, TEXT("InputSize"));
	const FRHIShaderLooseParameter* LumaWeights = FindLoose(Code, TEXT("LumaWeights"));
	ASSERT_NE(InputSize, nullptr);
	ASSERT_NE(LumaWeights, nullptr);
	EXPECT_EQ(InputSize->Offset, 0u);
	EXPECT_EQ(InputSize->Size, 8u);
	// InputSize fills bytes 0 to 7. Twelve more bytes from 8 would end at 20 and cross a 16-byte
	// boundary, which constant buffer packing forbids, so LumaWeights moves to 16.
	EXPECT_EQ(LumaWeights->Offset, 16u);
	EXPECT_EQ(LumaWeights->Size, 12u);
	ASSERT_NE(FindResource(Code, TEXT("InputTex")), nullptr);
	EXPECT_EQ(FindResource(Code, TEXT("InputTex"))->Kind, ERHIShaderResourceKind::Texture);
	EXPECT_EQ(FindResource(Code, TEXT("PointClamp"))->Kind, ERHIShaderResourceKind::Sampler);
	EXPECT_EQ(FindResource(Code, TEXT("OutSum"))->Kind, ERHIShaderResourceKind::RWBuffer);
	// Declared in the source but read by no entry point, so it must not ask for a binding.
	EXPECT_EQ(FindResource(Code, TEXT("Unused")), nullptr);

	FRHIShaderCode Other;
	ASSERT_TRUE(Compile(TwoEntries, TEXT("WithoutTexture"), Other, Errors, CommonResolver())) << TCHAR_TO_UTF8(*Errors);
	// The same source with the other entry point no longer needs the texture.
	EXPECT_EQ(FindResource(Other, TEXT("InputTex")), nullptr);
	ASSERT_NE(FindLoose(Other, TEXT("InputSize")), nullptr);
}

TEST(RHIShaderCompiler, FailuresNameTheFileAndWhatWentWrong)
{
	struct FCase
	{
		const char* What;
		const TCHAR* Source;
		const TCHAR* EntryPoint;
		const TCHAR* Message;
	};
	// The cases fail for different reasons: bad code, an include the resolver refuses, and a valid
	// source without the requested entry point. Message needs to be only a part of the error text.
	const FCase Cases[] = {
	    {"syntax", TEXT("[numthreads(1,1,1)]\nvoid Main() { undeclared = 1; }\n"), TEXT("Main"), TEXT("/Test/Case.usf")},
	    {"missing include", TEXT("#include \"Absent.ush\"\n"), TEXT("Main"), TEXT("cannot include \"Absent.ush\": no such file")},
	    {"no entry point", TEXT("[numthreads(1,1,1)]\nvoid Main() {}\n"), TEXT("Other"), TEXT("Other")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		FRHIShaderCode Code;
		FString Errors;
		EXPECT_FALSE(Compile(Case.Source, Case.EntryPoint, Code, Errors, CommonResolver()));
		EXPECT_TRUE(Errors.Contains(Case.Message)) << TCHAR_TO_UTF8(*Errors);
	}
}

TEST(RHIShaderCode, SerializedCodeReadsBackWholeAndTruncatedBytesAreRefused)
{
	FRHIShaderCode Code;
	FString Errors;
	ASSERT_TRUE(Compile(TwoEntries, TEXT("WithTexture"), Code, Errors, CommonResolver())) << TCHAR_TO_UTF8(*Errors);
	TArray<uint8> Bytes;
	Code.Serialize(Bytes);

	FRHIShaderCode Read;
	ASSERT_TRUE(Read.Deserialize(Bytes));
	EXPECT_EQ(Read.EntryPoint, Code.EntryPoint);
	EXPECT_EQ(Read.Spirv, Code.Spirv);
	// The counts have to agree before the loop may index both arrays.
	ASSERT_EQ(Read.Resources.Num(), Code.Resources.Num());
	for (int32 Index = 0; Index < Code.Resources.Num(); ++Index)
	{
		EXPECT_EQ(Read.Resources[Index].Name, Code.Resources[Index].Name);
		EXPECT_EQ(Read.Resources[Index].Binding, Code.Resources[Index].Binding);
		EXPECT_EQ(Read.Resources[Index].Kind, Code.Resources[Index].Kind);
	}
	EXPECT_EQ(Read.LooseParametersSlot, Code.LooseParametersSlot);
	EXPECT_EQ(Read.LooseParametersSize, Code.LooseParametersSize);
	EXPECT_EQ(FindLoose(Read, TEXT("LumaWeights"))->Offset, 16u);

	// The cuts run from no bytes at all to just one byte short, so a reader that checks only the
	// start of the data would fail here.
	for (const int32 Cut : {0, 1, 10, Bytes.Num() / 2, Bytes.Num() - 1})
	{
		FRHIShaderCode Truncated;
		EXPECT_FALSE(Truncated.Deserialize(TConstArrayView<uint8>(Bytes.GetData(), Cut))) << "cut at " << Cut;
	}
}
