#pragma once

#include "CoreMinimal.h"
#include "Math/IntRect.h"
#include "ReadSurfaceDataFlags.h"

class FRHIBatchedShaderParameters;
class FRHIBuffer;
class FRHIComputeShader;
class FRHITexture;
class FRHIUnorderedAccessView;

// A rectangle of a texture to overwrite, in pixels.
struct FUpdateTextureRegion2D
{
	FUpdateTextureRegion2D() = default;
	FUpdateTextureRegion2D(uint32 InDestX, uint32 InDestY, int32 InSrcX, int32 InSrcY, uint32 InWidth, uint32 InHeight)
	    : DestX(InDestX), DestY(InDestY), SrcX(InSrcX), SrcY(InSrcY), Width(InWidth), Height(InHeight)
	{
	}

	uint32 DestX = 0;
	uint32 DestY = 0;
	int32 SrcX = 0;
	int32 SrcY = 0;
	uint32 Width = 0;
	uint32 Height = 0;
};

// Work for the graphics card, run in the order recorded. Recording goes on until a submission
// (SubmitCommandsHint, a readback's copy, a wait) hands what was recorded to the card, which then
// runs it asynchronously. Without a device every call does nothing.
class RHI_API FRHICommandList
{
public:
	FRHICommandList(const FRHICommandList&) = delete;
	FRHICommandList& operator=(const FRHICommandList&) = delete;

	void SetComputeShader(FRHIComputeShader* Shader);
	// Binds the values of the next dispatch; Shader is the one set.
	void SetShaderParameters(FRHIComputeShader* Shader, const FRHIBatchedShaderParameters& Parameters);
	// A dispatch with no group in some dimension runs nothing.
	void DispatchComputeShader(uint32 ThreadGroupCountX, uint32 ThreadGroupCountY, uint32 ThreadGroupCountZ);

	// Fills a buffer's view with Value in every 32-bit word.
	void ClearUAVUint(FRHIUnorderedAccessView* UnorderedAccessView, uint32 Value);

	void CopyBufferRegion(FRHIBuffer* DestBuffer, uint64 DstOffset, FRHIBuffer* SourceBuffer, uint64 SrcOffset, uint64 NumBytes);

	// Overwrites a rectangle of a texture with SourceData, rows SourcePitch bytes apart, in the
	// texture's own format. The data is copied before the call returns.
	void UpdateTexture2D(FRHITexture* Texture, uint32 MipIndex, const FUpdateTextureRegion2D& UpdateRegion, uint32 SourcePitch,
	                     const uint8* SourceData);

	// Reads a rectangle of an 8-bit texture back as colours, row by row, once everything recorded
	// before has run: this waits for the card. An empty result means the texture could not be read.
	void ReadSurfaceData(FRHITexture* Texture, FIntRect Rect, TArray<FColor>& OutData, FReadSurfaceDataFlags InFlags);

	// Hands what was recorded to the card without waiting for it.
	void SubmitCommandsHint();

	// Submits and waits until the card has run everything.
	void BlockUntilGPUIdle();

protected:
	FRHICommandList() = default;
	~FRHICommandList() = default;
};

// The rendering thread's one command list: every render command receives it.
class RHI_API FRHICommandListImmediate : public FRHICommandList
{
public:
	// The list of the rendering thread; only render commands may use it.
	static FRHICommandListImmediate& Get();

private:
	FRHICommandListImmediate() = default;
};
