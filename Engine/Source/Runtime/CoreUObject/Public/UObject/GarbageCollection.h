#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

// Destroys every object that cannot be reached. Roots are rooted objects, objects with any of
// KeepFlags, the compiled-in reflection objects and packages, class default objects and their
// subobjects, and the references of every FGCObject. From there the collector follows reflected
// object and class references (also inside arrays and structures), each class's
// AddReferencedObjects, and every object's outer. Weak, soft and delegate references are not
// followed. References to garbage-marked objects are cleared where they are found.
//
// Unreachable objects get BeginDestroy first, all of them, then FinishDestroy once each is ready,
// then their destructors. A full purge waits for objects not yet ready for FinishDestroy; otherwise
// they are finished by a later collection. Game thread only.
COREUOBJECT_API void CollectGarbage(EObjectFlags KeepFlags = RF_NoFlags, bool bPerformFullPurge = true);
COREUOBJECT_API bool IsGarbageCollecting();
// The number of objects destroyed by the last collection.
COREUOBJECT_API int32 GetNumObjectsDestroyedByLastCollection();
