#include "RHIResource.h"

uint32 FRHIResource::Release() const
{
	// Kept in a local because the member is gone after the delete.
	const uint32 Remaining = --NumRefs;
	if (Remaining == 0)
	{
		delete this;
	}
	return Remaining;
}
