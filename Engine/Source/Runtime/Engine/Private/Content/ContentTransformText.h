#pragma once

#include "CoreMinimal.h"

// Reads the vector and rotator text of the level format: "(X=1,Y=2,Z=3)" and "(Pitch=0,Yaw=90,Roll=0)".
// Every field is given exactly once, in any order.
class ENGINE_API FContentTransformText
{
public:
	static bool ParseVector(const FString& Text, FVector& OutVector, FString& OutProblem);
	static bool ParseRotator(const FString& Text, FRotator& OutRotator, FString& OutProblem);
	// "(X=1,Y=2)".
	static bool ParseVector2D(const FString& Text, FVector2D& OutVector, FString& OutProblem);

	// A decimal floating-point number, nothing before or after it.
	static bool ParseNumber(const FString& Text, double& OutValue);
};
