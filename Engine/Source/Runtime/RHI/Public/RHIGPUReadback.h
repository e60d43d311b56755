#pragma once

#include "CoreMinimal.h"
#include "Templates/RefCounting.h"

class FRHIBuffer;
class FRHICommandList;
class FRHIResource;

// Brings a copy of a graphics-card buffer back to the processor without waiting for the card.
// EnqueueCopy records the copy with a fence behind it; IsReady tells whether the card has passed
// that fence. Thread contract: one thread at a time (the rendering thread once it runs); IsReady may
// also be asked from the game thread while no other call is under way on the readback.
class RHI_API FRHIGPUBufferReadback
{
public:
	explicit FRHIGPUBufferReadback(FName InRequestName);
	~FRHIGPUBufferReadback();
	FRHIGPUBufferReadback(const FRHIGPUBufferReadback&) = delete;
	FRHIGPUBufferReadback& operator=(const FRHIGPUBufferReadback&) = delete;

	// Copies NumBytes of SourceBuffer (all of it for 0) once the work recorded before has run.
	void EnqueueCopy(FRHICommandList& RHICmdList, FRHIBuffer* SourceBuffer, uint32 NumBytes = 0);

	// False while a copy is in flight; true once it has landed, and before any copy was asked for.
	bool IsReady() const;

	// The copied bytes, or null when no copy has landed or fewer than NumBytes were copied. Waits for
	// a copy still in flight.
	void* Lock(uint32 NumBytes);
	void Unlock();

	FName GetName() const { return Name; }

private:
	FName Name;
	// The device's own copy target and completion fence.
	TRefCountPtr<FRHIResource> Staging;
};
