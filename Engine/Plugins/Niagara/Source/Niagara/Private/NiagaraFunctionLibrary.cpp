/*
 * Spawns an effect by making a component in the context's world, setting it up, registering it
 * and, if asked, starting it.
 */
#include "NiagaraFunctionLibrary.h"

#include "Engine/World.h"
#include "NiagaraComponent.h"
#include "NiagaraSystem.h"

UNiagaraComponent* UNiagaraFunctionLibrary::SpawnSystemAtLocation(const UObject* WorldContextObject, UNiagaraSystem* SystemTemplate,
                                                                  FVector Location, FRotator Rotation, FVector Scale, bool bAutoDestroy,
                                                                  bool bAutoActivate, ENCPoolMethod PoolingMethod, bool bPreCullCheck)
{
	UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	if (!SystemTemplate || !World)
	{
		return nullptr;
	}
	UNiagaraComponent* Component = NewObject<UNiagaraComponent>(World);
	Component->SetAutoDestroy(bAutoDestroy);
	// The component's own default is true, which could start the effect on registration; the
	// bAutoActivate argument alone decides here.
	Component->bAutoActivate = false;
	Component->SetAsset(SystemTemplate);
	Component->SetWorldLocationAndRotation(Location, Rotation);
	Component->SetWorldScale3D(Scale);
	// Comes after the asset and transform are set, and also lists the component so that the
	// garbage collector keeps it.
	Component->RegisterComponentWithWorld(World);
	if (bAutoActivate)
	{
		Component->Activate(true);
	}
	return Component;
}
