/*
 * Delays the end of an object's destruction until the rendering thread passes a fence begun in
 * BeginDestroy, then records the payload in statics that outlive the object.
 */
#include "RenderFencedObject.h"

int32 URenderFencedObject::PayloadAtDestruction = -1;
int32 URenderFencedObject::NumDestroyed = 0;

URenderFencedObject::URenderFencedObject() : Payload(MakeUnique<int32>(0)) {}

void URenderFencedObject::BeginDestroy()
{
	Super::BeginDestroy();
	ReleaseFence.BeginFence();
	// The hook runs after the fence has begun, so commands it enqueues come behind that fence.
	if (OnBeginDestroy())
	{
		OnBeginDestroy()();
	}
}

bool URenderFencedObject::IsReadyForFinishDestroy()
{
	return Super::IsReadyForFinishDestroy() && ReleaseFence.IsFenceComplete();
}

void URenderFencedObject::FinishDestroy()
{
	PayloadAtDestruction = *Payload;
	++NumDestroyed;
	Super::FinishDestroy();
}

TFunction<void()>& URenderFencedObject::OnBeginDestroy()
{
	static TFunction<void()> Hook;
	return Hook;
}
