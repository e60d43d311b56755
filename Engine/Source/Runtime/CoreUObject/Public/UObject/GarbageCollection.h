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
// then their destructors. A full purge waits, with the pending-destroy wait below, for objects not
// yet ready for FinishDestroy while each wait readies some; whatever is still not ready (and, in a
// partial purge, everything not ready at once) is finished by a later collection. Game thread only.
COREUOBJECT_API void CollectGarbage(EObjectFlags KeepFlags = RF_NoFlags, bool bPerformFullPurge = true);
COREUOBJECT_API bool IsGarbageCollecting();

// The number of objects destroyed by the last collection.
COREUOBJECT_API int32 GetNumObjectsDestroyedByLastCollection();

// Sets what a full purge calls while objects are not ready for FinishDestroy: a blocking wait for
// the work, begun earlier, that their readiness waits for. The rendering thread sets its flush
// here, so that objects waiting on render command fences are finished in fence order and never
// after a guess at time. Without one, such objects wait for a later collection. Set during
// start-up or on the game thread.
COREUOBJECT_API void SetPendingFinishDestroyWait(TFunction<void()> Wait);
