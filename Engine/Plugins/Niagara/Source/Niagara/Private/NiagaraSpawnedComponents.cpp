/*
 * Keeps one process-wide list of components and reports it to the garbage collector, so that a
 * listed component stays alive until it is removed.
 */
#include "NiagaraSpawnedComponents.h"

#include "NiagaraComponent.h"
#include "UObject/ReferenceCollector.h"

FNiagaraSpawnedComponents& FNiagaraSpawnedComponents::Get()
{
	static FNiagaraSpawnedComponents Instance;
	return Instance;
}

void FNiagaraSpawnedComponents::Add(UNiagaraComponent* Component)
{
	// A component added twice still has one entry.
	Components.AddUnique(Component);
}

void FNiagaraSpawnedComponents::Remove(UNiagaraComponent* Component)
{
	Components.Remove(Component);
}

void FNiagaraSpawnedComponents::AddReferencedObjects(FReferenceCollector& Collector)
{
	Collector.AddReferencedObjects(Components);
	// A component of a destroyed world is cleared by the collector.
	Components.Remove(nullptr);
}
