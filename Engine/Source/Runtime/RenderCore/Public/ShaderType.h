#pragma once

#include "Shader.h"
#include "Templates/Function.h"

class FShaderCompilerEnvironment;

// A kind of shader: its source, entry point, frequency, permutations and how to make one from
// compiled code. Made once, by its type accessor, and kept for the whole run.
class RENDERCORE_API FShaderType
{
public:
	using ConstructCompiledType = FShader* (*)(const FShader::CompiledShaderInitializerType&);
	using ShouldCompilePermutationType = bool (*)(const FShaderPermutationParameters&);
	using ModifyCompilationEnvironmentType = void (*)(const FShaderPermutationParameters&, FShaderCompilerEnvironment&);

	// A source path that is not a virtual ".usf" path is a fatal error.
	FShaderType(const TCHAR* InName, const TCHAR* InSourceFilename, const TCHAR* InFunctionName, EShaderFrequency InFrequency,
	            int32 InTotalPermutationCount, ConstructCompiledType InConstructCompiled,
	            ModifyCompilationEnvironmentType InModifyCompilationEnvironment, ShouldCompilePermutationType InShouldCompilePermutation,
	            const FShaderParametersMetadata* InRootParametersMetadata);
	virtual ~FShaderType() = default;
	FShaderType(const FShaderType&) = delete;
	FShaderType& operator=(const FShaderType&) = delete;

	const TCHAR* GetName() const { return Name; }
	FName GetFName() const { return FName(Name); }
	const TCHAR* GetShaderFilename() const { return SourceFilename; }
	const TCHAR* GetFunctionName() const { return FunctionName; }
	EShaderFrequency GetFrequency() const { return Frequency; }
	int32 GetPermutationCount() const { return TotalPermutationCount; }
	const FShaderParametersMetadata* GetRootParametersMetadata() const { return RootParametersMetadata; }

	bool ShouldCompilePermutation(const FShaderPermutationParameters& Parameters) const;
	void ModifyCompilationEnvironment(const FShaderPermutationParameters& Parameters, FShaderCompilerEnvironment& Environment) const;
	FShader* ConstructCompiled(const FShader::CompiledShaderInitializerType& Initializer) const;

	// Every type made so far, after making those registered that were not yet.
	static const TArray<FShaderType*>& GetTypeList();
	static FShaderType* GetShaderTypeByName(const TCHAR* Name);

private:
	const TCHAR* Name;
	const TCHAR* SourceFilename;
	const TCHAR* FunctionName;
	EShaderFrequency Frequency;
	int32 TotalPermutationCount;
	ConstructCompiledType ConstructCompiledRef;
	ModifyCompilationEnvironmentType ModifyCompilationEnvironmentRef;
	ShouldCompilePermutationType ShouldCompilePermutationRef;
	const FShaderParametersMetadata* RootParametersMetadata;
};

// Puts a type accessor on the list of shader types to make, during static initialisation; the
// types are made when the list is first read.
class RENDERCORE_API FShaderTypeRegistration
{
public:
	using FTypeAccessor = FShaderType& (*)();
	explicit FShaderTypeRegistration(FTypeAccessor InAccessor);

	// Makes every registered type not made yet.
	static void CommitAll();
};
