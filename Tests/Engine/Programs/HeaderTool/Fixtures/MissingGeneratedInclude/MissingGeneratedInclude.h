/*
 * Declares a reflected enumeration without including the header's generated file.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

UENUM()
enum class EMissingInclude : uint8
{
	First,
};
