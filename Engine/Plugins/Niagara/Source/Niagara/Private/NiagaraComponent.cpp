/*
 * Runs an effect as a clock: activation zeroes the age and turns ticking on, each tick adds the
 * frame time, and reaching the asset's lifetime ends the run through Complete. Deactivating a
 * running effect takes the same way out, so listeners hear of an early stop too. While registered,
 * the component is also listed in FNiagaraSpawnedComponents.
 */
#include "NiagaraComponent.h"

#include "NiagaraModule.h"
#include "NiagaraSpawnedComponents.h"
#include "NiagaraSystem.h"

UNiagaraComponent::UNiagaraComponent() : bAutoDestroy(false), bRunning(false), Age(0.0f)
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = false;
	bAutoActivate = true;
	SetCollisionEnabled(ECollisionEnabled::NoCollision);
}

void UNiagaraComponent::SetAsset(UNiagaraSystem* InAsset)
{
	Asset = InAsset;
}

void UNiagaraComponent::Activate(bool bReset)
{
	Super::Activate(bReset);
	if (!Asset)
	{
		return;
	}
	Age = 0.0f;
	bRunning = true;
	SetComponentTickEnabled(true);
	UE_LOG(LogNiagara, Log, TEXT("%s: %s runs for %g s at %s"), *GetName(), *Asset->GetName(), Asset->Lifetime,
	       *GetComponentLocation().ToString());
}

void UNiagaraComponent::Deactivate()
{
	Super::Deactivate();
	if (bRunning)
	{
		Complete();
	}
}

void UNiagaraComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (!bRunning)
	{
		return;
	}
	Age += DeltaTime;
	// With a Lifetime of 1 and ticks of 0.4 s the age goes 0.4, 0.8, 1.2 and the third tick
	// completes. An asset cleared during the run ends it as well.
	if (!Asset || Age >= Asset->Lifetime)
	{
		Complete();
	}
}

void UNiagaraComponent::OnRegister()
{
	Super::OnRegister();
	FNiagaraSpawnedComponents::Get().Add(this);
}

void UNiagaraComponent::OnUnregister()
{
	FNiagaraSpawnedComponents::Get().Remove(this);
	Super::OnUnregister();
}

void UNiagaraComponent::Complete()
{
	// Cleared before the broadcast, so a listener that calls Deactivate does not complete the same
	// run twice.
	bRunning = false;
	SetComponentTickEnabled(false);
	UE_LOG(LogNiagara, Log, TEXT("%s: %s completed after %g s"), *GetName(), Asset ? *Asset->GetName() : TEXT("None"), Age);
	OnSystemFinished.Broadcast(this);
	// A listener may have destroyed the component already.
	if (bAutoDestroy && IsValid(this))
	{
		DestroyComponent();
	}
}
