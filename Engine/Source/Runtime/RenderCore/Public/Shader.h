#pragma once

#include "CoreMinimal.h"
#include "RHIComputeShader.h"
#include "RHIDefinitions.h"
#include "ShaderCore.h"
#include "ShaderPermutation.h"

class FShaderParametersMetadata;
class FShaderType;

// What a permutation filter and a compilation environment are asked about.
struct FShaderPermutationParameters
{
	EShaderPlatform Platform = SP_VULKAN_SM5;
	int32 PermutationId = 0;
};

// The parameters a compiled shader uses, by name, as the compiler reflected them.
class RENDERCORE_API FShaderParameterMap
{
public:
	explicit FShaderParameterMap(const FRHIShaderCode& InCode) : Code(InCode) {}
	const FRHIShaderCode& GetCode() const { return Code; }

private:
	const FRHIShaderCode& Code;
};

// Where each member of a parameter structure goes in a compiled shader.
class RENDERCORE_API FShaderParameterBindings
{
public:
	struct FParameter
	{
		uint32 MemberOffset = 0;
		uint32 ShaderOffset = 0;
		uint32 Size = 0;
	};

	struct FResourceParameter
	{
		uint32 MemberOffset = 0;
		uint16 Slot = 0;
		uint8 BaseType = 0;
	};

	// Binds every parameter the compiled shader uses to the structure's member of the same name.
	// With bShouldBindEverything, each parameter the structure does not represent (or represents
	// with another kind or size) is added to OutErrors, one line each.
	void BindForLegacyShaderParameters(const FShaderParameterMap& ParameterMap, const FShaderParametersMetadata& Metadata,
	                                   bool bShouldBindEverything, TArray<FString>& OutErrors);

	const TArray<FParameter>& GetParameters() const { return Parameters; }
	const TArray<FResourceParameter>& GetResourceParameters() const { return ResourceParameters; }

private:
	TArray<FParameter> Parameters;
	TArray<FResourceParameter> ResourceParameters;
};

// A compiled shader of some type and permutation, with the bindings of its parameter structure.
class RENDERCORE_API FShader
{
public:
	struct CompiledShaderInitializerType
	{
		FShaderType* Type = nullptr;
		int32 PermutationId = 0;
		const FRHIShaderCode* Code = nullptr;
		FShaderParameterMap ParameterMap;
		// Where strict binding reports what the structure lacks.
		TArray<FString>* BindingErrors = nullptr;
	};

	using FPermutationDomain = TShaderPermutationDomain<>;
	using FPermutationParameters = FShaderPermutationParameters;

	FShader() = default;
	explicit FShader(const CompiledShaderInitializerType& Initializer);
	virtual ~FShader() = default;
	FShader(const FShader&) = delete;
	FShader& operator=(const FShader&) = delete;

	FShaderType* GetType() const { return Type; }
	int32 GetPermutationId() const { return PermutationId; }
	const FRHIShaderCode& GetCode() const { return Code; }
	const FShaderParameterBindings& GetParameterBindings() const { return Bindings; }

	// The device's shader, made with the shader; null when there was no device then.
	FRHIComputeShader* GetComputeShader() const;

protected:
	// Strict binding of the type's root parameter structure.
	void BindParameters(const CompiledShaderInitializerType& Initializer, const FShaderParametersMetadata& Metadata);

	FShaderParameterBindings Bindings;

private:
	FShaderType* Type = nullptr;
	int32 PermutationId = 0;
	FRHIShaderCode Code;
	FComputeShaderRHIRef ComputeShader;
};

// A typed handle to a compiled shader.
template <typename ShaderType>
class TShaderRef
{
public:
	TShaderRef() = default;
	explicit TShaderRef(ShaderType* InShader) : Shader(InShader) {}

	bool IsValid() const { return Shader != nullptr; }
	ShaderType* GetShader() const { return Shader; }
	ShaderType* operator->() const { return Shader; }
	ShaderType& operator*() const { return *Shader; }
	FRHIComputeShader* GetComputeShader() const { return Shader ? Shader->GetComputeShader() : nullptr; }

private:
	ShaderType* Shader = nullptr;
};
