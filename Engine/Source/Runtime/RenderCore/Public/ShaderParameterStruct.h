#pragma once

#include "RHIBatchedShaderParameters.h"
#include "RHICommandList.h"
#include "Shader.h"

// Reads a parameter structure through the shader's bindings and binds the values for its next
// dispatch: plain values into its constant block, resources (the graph's views made real) into
// their slots. Parameters is the structure's block of Metadata's layout.
RENDERCORE_API void SetShaderParameters(FRHICommandList& RHICmdList, const FShader& Shader, FRHIComputeShader* ComputeShader,
                                        const void* Parameters);
