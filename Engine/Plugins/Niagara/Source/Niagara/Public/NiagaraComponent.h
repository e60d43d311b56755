#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "NiagaraSystem.h"
#include "NiagaraComponent.generated.h"

class UNiagaraComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnNiagaraSystemFinished, UNiagaraComponent*, PSystem);

// Runs one effect system in the world. Activation starts it; it completes once its system's
// lifetime has passed (or at once on deactivation), tells OnSystemFinished and, when set to
// auto-destroy, destroys itself. It has no collision.
UCLASS(ClassGroup = (Rendering), meta = (BlueprintSpawnableComponent))
class NIAGARA_API UNiagaraComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UNiagaraComponent();

	UPROPERTY(BlueprintAssignable)
	FOnNiagaraSystemFinished OnSystemFinished;

	void SetAsset(UNiagaraSystem* InAsset);
	UNiagaraSystem* GetAsset() const { return Asset; }

	void SetAutoDestroy(bool bInAutoDestroy) { bAutoDestroy = bInAutoDestroy; }
	bool GetAutoDestroy() const { return bAutoDestroy; }

	// Seconds since the last activation.
	float GetAge() const { return Age; }

	// True when not running: never activated, or its system done.
	bool IsComplete() const { return !bRunning; }

	// Starts the system from the beginning; nothing runs without an asset.
	virtual void Activate(bool bReset = false) override;
	virtual void Deactivate() override;

	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

protected:
	virtual void OnRegister() override;
	virtual void OnUnregister() override;

private:
	void Complete();

	UPROPERTY(EditAnywhere, Category = "Niagara")
	TObjectPtr<UNiagaraSystem> Asset;

	bool bAutoDestroy;
	bool bRunning;
	float Age;
};
