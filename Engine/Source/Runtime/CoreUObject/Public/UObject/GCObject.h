#pragma once

#include "CoreMinimal.h"

class FReferenceCollector;

// A holder of object references that is not an object itself. Registered with the collector while
// it exists; its references are roots.
class COREUOBJECT_API FGCObject
{
public:
	FGCObject();
	FGCObject(const FGCObject& Other);
	FGCObject& operator=(const FGCObject&) { return *this; }
	virtual ~FGCObject();

	virtual void AddReferencedObjects(FReferenceCollector& Collector) = 0;
	virtual FString GetReferencerName() const = 0;
};
