#pragma once

#include "RHIShaderCode.h"
#include "Templates/Function.h"

// Finds the text of an included file. IncludePath is as written in the source, IncludedFrom the
// name of the including file; OutName is the included file's name for messages and for its own
// includes. False, with OutError saying why, when there is no such file.
using FRHIShaderIncludeResolver =
    TFunction<bool(const FString& IncludePath, const FString& IncludedFrom, FString& OutName, FString& OutSource, FString& OutError)>;

struct FRHIShaderDefinition
{
	FString Name;
	FString Value;
};

struct FRHIShaderCompileRequest
{
	// The source's name in messages and the base of its relative includes.
	FString SourceName;
	FString Source;
	FString EntryPoint;
	EShaderFrequency Frequency = SF_Compute;
	// Each becomes "#define Name Value" ahead of the source.
	TArray<FRHIShaderDefinition> Definitions;
	FRHIShaderIncludeResolver ResolveInclude;
};

// Compiles HLSL to the device's code and reflects what the entry point reads. Works without a
// device and from any thread. False with the compiler's messages on failure.
RHI_API bool RHICompileShader(const FRHIShaderCompileRequest& Request, FRHIShaderCode& OutCode, FString& OutErrors);

// Changes whenever the compiler or the code format does; part of any cache key of compiled code.
RHI_API const TCHAR* RHIShaderFormatVersion();
