#pragma once

#include "RHIBuffer.h"
#include "RHIComputeShader.h"
#include "RHIShaderResourceView.h"
#include "RHITexture.h"
#include "RHIUnorderedAccessView.h"

struct FUpdateTextureRegion2D;

// Brings the graphics card up on the game thread. Without a usable device it writes one warning
// and leaves GRHIGlobals.IsRHIInitialized false; "-nullrhi" on the command line keeps the card
// off. "-rhivalidation" turns the driver's validation on where it is installed, and any error it
// reports is fatal.
RHI_API void RHIInit();

// Waits for the card, frees every object it holds and closes the device. Resources still
// referenced afterwards are empty shells.
RHI_API void RHIExit();

// Creation works from any thread and returns null without a device.
RHI_API FTextureRHIRef RHICreateTexture(const FRHITextureCreateDesc& Desc);
RHI_API FBufferRHIRef RHICreateBuffer(const TCHAR* Name, uint32 Size, uint32 Stride, EBufferUsageFlags Usage);
RHI_API FComputeShaderRHIRef RHICreateComputeShader(const FRHIShaderCode& Code);
RHI_API FShaderResourceViewRHIRef RHICreateShaderResourceView(FRHITexture* Texture);
RHI_API FShaderResourceViewRHIRef RHICreateShaderResourceView(FRHIBuffer* Buffer);
RHI_API FUnorderedAccessViewRHIRef RHICreateUnorderedAccessView(FRHIBuffer* Buffer);
RHI_API FUnorderedAccessViewRHIRef RHICreateUnorderedAccessView(FRHITexture* Texture);

// FRHICommandList::UpdateTexture2D on the immediate list, submitted at once.
RHI_API void RHIUpdateTexture2D(FRHITexture* Texture, uint32 MipIndex, const FUpdateTextureRegion2D& UpdateRegion, uint32 SourcePitch,
                                const uint8* SourceData);
