#pragma once

#include "GlobalShader.h"
#include "RenderGraphResources.h"

// A reduction shader of the shape compute passes use, summing a texture's bytes into one word.
class FTestSumCS : public FGlobalShader
{
	DECLARE_GLOBAL_SHADER(FTestSumCS);
	SHADER_USE_PARAMETER_STRUCT(FTestSumCS, FGlobalShader);

	// Doubles the sum: shows the permutation's define reaches the compiler.
	class FDoubleSum : SHADER_PERMUTATION_BOOL("DOUBLE_SUM");
	using FPermutationDomain = TShaderPermutationDomain<FDoubleSum>;

	BEGIN_SHADER_PARAMETER_STRUCT(FParameters, )
	SHADER_PARAMETER(FIntPoint, InputSize)
	SHADER_PARAMETER(FVector3f, LumaWeights)
	SHADER_PARAMETER_SAMPLER(SamplerState, PointClamp)
	SHADER_PARAMETER_RDG_TEXTURE_SRV(Texture2D, InputTex)
	SHADER_PARAMETER_RDG_BUFFER_UAV(RWStructuredBuffer<uint>, OutSum)
	END_SHADER_PARAMETER_STRUCT()

	static void ModifyCompilationEnvironment(const FGlobalShaderPermutationParameters& Parameters, FShaderCompilerEnvironment& Environment)
	{
		Environment.SetDefine(TEXT("SUM_SCALE"), TEXT("(DOUBLE_SUM ? 2u : 1u)"));
	}
};

// The same source with a structure that lacks two of the parameters it uses.
class FTestIncompleteCS : public FGlobalShader
{
	DECLARE_GLOBAL_SHADER(FTestIncompleteCS);
	SHADER_USE_PARAMETER_STRUCT(FTestIncompleteCS, FGlobalShader);

	BEGIN_SHADER_PARAMETER_STRUCT(FParameters, )
	SHADER_PARAMETER(FIntPoint, InputSize)
	SHADER_PARAMETER_SAMPLER(SamplerState, PointClamp)
	SHADER_PARAMETER_RDG_TEXTURE_SRV(Texture2D, InputTex)
	END_SHADER_PARAMETER_STRUCT()

	static void ModifyCompilationEnvironment(const FGlobalShaderPermutationParameters&, FShaderCompilerEnvironment& Environment)
	{
		Environment.SetDefine(TEXT("SUM_SCALE"), 1);
	}
};

// Compiles only its first permutation.
class FTestFilteredCS : public FGlobalShader
{
	DECLARE_GLOBAL_SHADER(FTestFilteredCS);
	SHADER_USE_PARAMETER_STRUCT(FTestFilteredCS, FGlobalShader);

	class FVariant : SHADER_PERMUTATION_INT("VARIANT", 3);
	using FPermutationDomain = TShaderPermutationDomain<FVariant>;
	using FParameters = FTestSumCS::FParameters;

	static bool ShouldCompilePermutation(const FGlobalShaderPermutationParameters& Parameters) { return Parameters.PermutationId == 0; }
	static void ModifyCompilationEnvironment(const FGlobalShaderPermutationParameters&, FShaderCompilerEnvironment& Environment)
	{
		Environment.SetDefine(TEXT("SUM_SCALE"), 1);
	}
};

// The fixture folder, mapped once for the whole program.
void MapTestShaderDirectory();
