/*
 * Shared base that turns a material or instance into drawing values and passes them to the
 * renderer through a proxy. The proxy is created on first request and later changed by render
 * commands.
 */
#include "Materials/MaterialInterface.h"

#include "Materials/Material.h"
#include "Materials/MaterialRenderProxy.h"
#include "RenderingThread.h"

UMaterial* UMaterialInterface::GetMaterial()
{
	return nullptr;
}

const UMaterial* UMaterialInterface::GetMaterial() const
{
	return nullptr;
}

bool UMaterialInterface::GetScalarParameterValue(FName ParameterName, float& OutValue) const
{
	return false;
}

FMaterialRenderValues UMaterialInterface::GetRenderValues() const
{
	const UMaterial* Material = GetMaterial();
	return Material ? Material->ComputeRenderValues(*this) : FMaterialRenderValues();
}

TSharedRef<FMaterialRenderProxy> UMaterialInterface::GetRenderProxy() const
{
	if (!RenderProxy)
	{
		RenderProxy = MakeShared<FMaterialRenderProxy>(GetRenderValues());
	}
	return RenderProxy.ToSharedRef();
}

void UMaterialInterface::UpdateRenderProxy()
{
	// Nothing needs updating before a proxy exists, as GetRenderProxy will build it from the
	// values current at that time.
	if (!RenderProxy)
	{
		return;
	}
	// The values are computed now and captured by copy, so the command does not read the material.
	// The captured pointer keeps the proxy alive until the command has run.
	ENQUEUE_RENDER_COMMAND(UpdateMaterialRenderProxyCommand)
	([Proxy = RenderProxy, Values = GetRenderValues()](FRHICommandListImmediate&) { Proxy->SetValues_RenderThread(Values); });
}

void UMaterialInterface::BeginDestroy()
{
	// Proxies that still draw with it keep their own reference.
	RenderProxy.Reset();
	Super::BeginDestroy();
}
