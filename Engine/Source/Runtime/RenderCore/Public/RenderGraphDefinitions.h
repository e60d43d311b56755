/*
 * Flags and names shared by the render graph's builder and resources.
 */
#pragma once

#include "CoreMinimal.h"
#include "Misc/EnumClassFlags.h"

// One bit each, so a pass can combine them: Compute | NeverCull is 2 | 16 = 18.
enum class ERDGPassFlags : uint8
{
	None = 0,
	Raster = 1 << 0,
	Compute = 1 << 1,
	AsyncCompute = 1 << 2,
	Copy = 1 << 3,
	NeverCull = 1 << 4,
};
ENUM_CLASS_FLAGS(ERDGPassFlags)

enum class ERDGBuilderFlags : uint8
{
	None = 0,
};

enum class ERDGTextureFlags : uint8
{
	None = 0,
};

enum class ERDGBufferFlags : uint8
{
	None = 0,
};

enum class ERDGUnorderedAccessViewFlags : uint8
{
	None = 0,
};

// A pass's or graph's name, for messages.
class FRDGEventName
{
public:
	FRDGEventName() = default;
	explicit FRDGEventName(const TCHAR* InName) : Name(InName) {}
	explicit FRDGEventName(const FString& InName) : Name(InName) {}

	const TCHAR* GetTCHAR() const { return *Name; }

private:
	FString Name;
};

// __VA_OPT__ drops the comma when there are no arguments, so a bare format string also compiles.
#define RDG_EVENT_NAME(Format, ...) FRDGEventName(FString::Printf(TEXT(Format) __VA_OPT__(, ) __VA_ARGS__))
