#pragma once

#include "CoreMinimal.h"

// Names one primitive component to the renderer without pointing at it: the renderer matches a
// capture's hidden components by it. Unique for the run; 0 is no component.
struct FPrimitiveComponentId
{
	uint32 PrimIDValue = 0;

	bool IsValid() const { return PrimIDValue != 0; }
	bool operator==(const FPrimitiveComponentId& Other) const { return PrimIDValue == Other.PrimIDValue; }
	bool operator!=(const FPrimitiveComponentId& Other) const { return PrimIDValue != Other.PrimIDValue; }
	friend uint32 GetTypeHash(const FPrimitiveComponentId& Id) { return Id.PrimIDValue; }
};
