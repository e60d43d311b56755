/*
 * Opens and closes the one graphics device and creates resources on it. RHIInit fills GDevice and
 * publishes it through SetCurrent; the creation functions fetch it with Get and return null while
 * there is none, so callers must expect null, for instance under -nullrhi. Views only wrap an
 * existing resource and ask for no device.
 */
#include "DynamicRHI.h"

#include "Async/TaskGraphInterfaces.h"

#include "Misc/CommandLine.h"
#include "Misc/Parse.h"
#include "RHIGlobals.h"
#include "RHILog.h"
#include "VulkanBuffer.h"
#include "VulkanComputeShader.h"
#include "VulkanDevice.h"
#include "VulkanTexture.h"

#include <memory>

namespace
{
	// Owns the device; SetCurrent is handed only a bare pointer to it.
	std::unique_ptr<FVulkanDevice> GDevice;
}

void RHIInit()
{
	check(IsInGameThread());
	// A second call while the device is open changes nothing.
	if (GDevice)
	{
		return;
	}
	const TCHAR* CommandLine = FCommandLine::Get();
	if (FParse::Param(CommandLine, TEXT("nullrhi")))
	{
		UE_LOG(LogRHI, Display, TEXT("-nullrhi: the graphics card stays off"));
		return;
	}
	FString Problem;
	GDevice = FVulkanDevice::Create(FParse::Param(CommandLine, TEXT("rhivalidation")), Problem);
	if (!GDevice)
	{
		UE_LOG(LogRHI, Warning, TEXT("No usable graphics device: %s. The game runs on without the graphics card."), *Problem);
		return;
	}
	FVulkanDevice::SetCurrent(GDevice.get());
	GRHIGlobals.DeviceName = GDevice->GetName();
	GRHIGlobals.IsRHIInitialized = true;
	UE_LOG(LogRHI, Log, TEXT("Graphics device %s is up"), *GRHIGlobals.DeviceName);
}

void RHIExit()
{
	check(IsInGameThread());
	GRHIGlobals.IsRHIInitialized = false;
	GRHIGlobals.DeviceName.Reset();
	// Withdrawn before the device is destroyed, so that creation calls find null rather than a
	// device being torn down.
	FVulkanDevice::SetCurrent(nullptr);
	GDevice.reset();
}

FTextureRHIRef RHICreateTexture(const FRHITextureCreateDesc& Desc)
{
	FVulkanDevice* Device = FVulkanDevice::Get();
	return Device ? FVulkanTexture::Create(*Device, Desc) : nullptr;
}

FBufferRHIRef RHICreateBuffer(const TCHAR* Name, uint32 Size, uint32 Stride, EBufferUsageFlags Usage)
{
	FVulkanDevice* Device = FVulkanDevice::Get();
	return Device ? FVulkanBuffer::Create(*Device, Name, Size, Stride, Usage) : nullptr;
}

FComputeShaderRHIRef RHICreateComputeShader(const FRHIShaderCode& Code)
{
	FVulkanDevice* Device = FVulkanDevice::Get();
	if (!Device)
	{
		return nullptr;
	}
	// Held by a counted pointer so that the failure return below frees the shader.
	TRefCountPtr<FVulkanComputeShader> Shader = new FVulkanComputeShader(Code);
	// Building the pipeline here makes a failure show up as a null shader at creation.
	if (!Shader->EnsurePipeline(*Device))
	{
		return nullptr;
	}
	return Shader.GetReference();
}

FShaderResourceViewRHIRef RHICreateShaderResourceView(FRHITexture* Texture)
{
	return Texture ? new FRHIShaderResourceView(Texture) : nullptr;
}

FShaderResourceViewRHIRef RHICreateShaderResourceView(FRHIBuffer* Buffer)
{
	return Buffer ? new FRHIShaderResourceView(Buffer) : nullptr;
}

FUnorderedAccessViewRHIRef RHICreateUnorderedAccessView(FRHIBuffer* Buffer)
{
	return Buffer ? new FRHIUnorderedAccessView(Buffer) : nullptr;
}

FUnorderedAccessViewRHIRef RHICreateUnorderedAccessView(FRHITexture* Texture)
{
	return Texture ? new FRHIUnorderedAccessView(Texture) : nullptr;
}
