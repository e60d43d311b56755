/*
 * Builds action values cut down to the axes of their type, measures them and prints them. Axes a
 * type lacks are held as zero, so both magnitudes run over all three components whatever the type.
 */
#include "InputActionValue.h"

FInputActionValue::FInputActionValue(EInputActionValueType Type, const FVector& InValue) : ValueType(Type)
{
	switch (Type)
	{
		// A Boolean keeps X unclamped: X = 0.4 is stored as 0.4 and still prints as true.
		case EInputActionValueType::Boolean:
		case EInputActionValueType::Axis1D:
			Value = FVector(InValue.X, 0.0, 0.0);
			break;
		case EInputActionValueType::Axis2D:
			Value = FVector(InValue.X, InValue.Y, 0.0);
			break;
		case EInputActionValueType::Axis3D:
			Value = InValue;
			break;
	}
}

float FInputActionValue::GetMagnitudeSq() const
{
	return float(Value.SizeSquared());
}

float FInputActionValue::GetMagnitude() const
{
	return float(Value.Size());
}

FString FInputActionValue::ToString() const
{
	switch (ValueType)
	{
		case EInputActionValueType::Boolean:
			return IsNonZero() ? TEXT("true") : TEXT("false");
		case EInputActionValueType::Axis1D:
			return FString::Printf(TEXT("%3.3f"), Value.X);
		case EInputActionValueType::Axis2D:
			return FString::Printf(TEXT("X=%3.3f Y=%3.3f"), Value.X, Value.Y);
		case EInputActionValueType::Axis3D:
			return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f"), Value.X, Value.Y, Value.Z);
	}
	// Reached only when ValueType is none of the four enumerators.
	return FString();
}
