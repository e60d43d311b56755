#pragma once

#include "CoreMinimal.h"

class UEnum;

// Enumerators as text, shared by enum properties and byte properties that stand for an enum.
namespace UE::PropertyText
{
	// The short name of Value, or the number when no enumerator has it.
	FString ExportEnumValue(const UEnum* Enum, int64 Value);
	// An enumerator's short or full name, or the number of one; false for anything else, the
	// hidden last entry ("EFoo_MAX") included.
	bool ParseEnumValue(const UEnum* Enum, const FString& Word, int64& OutValue);
}
