#pragma once

#include "CoreMinimal.h"
#include "UObject/GCObject.h"

class UNiagaraComponent;

// Keeps registered effect components alive: a component spawned into a world has no owning actor
// to hold it. Game thread only.
class FNiagaraSpawnedComponents : public FGCObject
{
public:
	static FNiagaraSpawnedComponents& Get();

	void Add(UNiagaraComponent* Component);
	void Remove(UNiagaraComponent* Component);

	virtual void AddReferencedObjects(FReferenceCollector& Collector) override;
	virtual FString GetReferencerName() const override { return TEXT("FNiagaraSpawnedComponents"); }

private:
	TArray<UNiagaraComponent*> Components;
};
