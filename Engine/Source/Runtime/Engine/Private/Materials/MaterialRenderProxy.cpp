/*
 * Holds the renderer's copy of a material's drawing values.
 */
#include "Materials/MaterialRenderProxy.h"

FMaterialRenderProxy::FMaterialRenderProxy(const FMaterialRenderValues& InValues) : Values(InValues) {}

const TSharedRef<FMaterialRenderProxy>& FMaterialRenderProxy::GetDefault()
{
	// Created on first use and shared by everything without a material, so changing its values
	// would affect all of those users.
	static const TSharedRef<FMaterialRenderProxy> Default = MakeShared<FMaterialRenderProxy>(FMaterialRenderValues());
	return Default;
}

const FMaterialRenderValues& FMaterialRenderProxy::GetValues() const
{
	return Values;
}

void FMaterialRenderProxy::SetValues_RenderThread(const FMaterialRenderValues& NewValues)
{
	Values = NewValues;
}
