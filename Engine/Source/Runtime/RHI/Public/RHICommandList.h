#pragma once

#include "CoreMinimal.h"

// The rendering thread's one command list: every render command receives it. Work recorded on it
// reaches the graphics card in the order recorded.
class RHI_API FRHICommandListImmediate
{
public:
	// The list of the rendering thread; only render commands may use it.
	static FRHICommandListImmediate& Get();

	FRHICommandListImmediate(const FRHICommandListImmediate&) = delete;
	FRHICommandListImmediate& operator=(const FRHICommandListImmediate&) = delete;

private:
	FRHICommandListImmediate() = default;
};
