/*
 * Provides the one immediate command list, created on first use.
 */
#include "RHICommandList.h"

FRHICommandListImmediate& FRHICommandListImmediate::Get()
{
	static FRHICommandListImmediate Instance;
	return Instance;
}
