#pragma once

#include "CoreMinimal.h"

class FProperty;

// The stable, readable text of reflected values that the game prints for timeline results.
class ENGINE_API FPropertyValueFormatter
{
public:
	// A structure result field by field, "Temperature=11.0 Humidity=52.0 ... Condition=Rain";
	// any other result as "ReturnValue=<Value>".
	static FString FormatResult(const FProperty* ReturnProperty, const void* Value);

	// One value: floating point in its shortest exact form with at least one decimal, enumerators by
	// their short name, booleans as True/False, structures as (Field=Value,...), arrays as (A,B,...),
	// everything else in the engine's text form.
	static FString FormatValue(const FProperty* Property, const void* Value);

	static FString FormatFloat(float Value);
	static FString FormatDouble(double Value);
};
