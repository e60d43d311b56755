#pragma once

#include "CoreMinimal.h"

class FGCObject;
class FReferenceCollector;

// The FGCObjects that exist; any thread may add or remove one while no collection runs.
namespace UE::GC
{
	void RegisterGCObject(FGCObject* Object);
	void UnregisterGCObject(FGCObject* Object);
	void CollectGCObjectReferences(FReferenceCollector& Collector);
}
