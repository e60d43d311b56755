#pragma once

#include "CoreMinimal.h"
#include "Templates/RefCounting.h"

#include <atomic>

// The base of everything the graphics card holds. Counted from any thread; the last Release frees
// it. Work submitted to the card keeps its resources referenced until the card has finished it, so
// freeing never pulls memory from under running work.
class RHI_API FRHIResource
{
public:
	FRHIResource() = default;
	FRHIResource(const FRHIResource&) = delete;
	FRHIResource& operator=(const FRHIResource&) = delete;
	virtual ~FRHIResource() = default;

	uint32 AddRef() const { return ++NumRefs; }
	uint32 Release() const;
	uint32 GetRefCount() const { return NumRefs.load(); }

private:
	mutable std::atomic<uint32> NumRefs{0};
};
