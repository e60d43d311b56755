/*
 * Stores an action value as one vector plus a type tag. The constructors zero the axes their type
 * lacks, and Get reads the vector back in the form the caller asks for without consulting the tag.
 * A value made from true therefore reads as 1 through the float form, while a 3D value read as a
 * float loses Y and Z.
 */
#pragma once

#include "CoreMinimal.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"
#include "InputActionValue.generated.h"

UENUM(BlueprintType)
enum class EInputActionValueType : uint8
{
	Boolean,
	Axis1D,
	Axis2D,
	Axis3D,
};

// The value of an input action this frame: a button's 0 or 1, or up to three axes.
struct ENHANCEDINPUT_API FInputActionValue
{
	using Button = bool;
	using Axis1D = float;
	using Axis2D = FVector2D;
	using Axis3D = FVector;

	FInputActionValue() = default;
	// Not explicit, so a bool converts wherever a value is expected. The argument's type sets the
	// tag: true gives a Boolean, 1.0f an Axis1D.
	FInputActionValue(bool bValue) : Value(bValue ? 1.0 : 0.0, 0.0, 0.0), ValueType(EInputActionValueType::Boolean) {}
	FInputActionValue(float InValue) : Value(InValue, 0.0, 0.0), ValueType(EInputActionValueType::Axis1D) {}
	FInputActionValue(const FVector2D& InValue) : Value(InValue.X, InValue.Y, 0.0), ValueType(EInputActionValueType::Axis2D) {}
	FInputActionValue(const FVector& InValue) : Value(InValue), ValueType(EInputActionValueType::Axis3D) {}
	// Keeps only the axes that Type has.
	FInputActionValue(EInputActionValueType Type, const FVector& InValue);

	// Has no general body; a T other than the four specialized below fails to link.
	template <typename T>
	T Get() const;

	EInputActionValueType GetValueType() const { return ValueType; }
	float GetMagnitudeSq() const;
	float GetMagnitude() const;
	// Tolerance is a length, squared to match the squared magnitude. With a Tolerance of 0 even a
	// zero value passes, as the comparison is >=.
	bool IsNonZero(float Tolerance = UE_KINDA_SMALL_NUMBER) const { return GetMagnitudeSq() >= Tolerance * Tolerance; }

	FString ToString() const;

private:
	FVector Value = FVector::ZeroVector;
	EInputActionValueType ValueType = EInputActionValueType::Boolean;
};

template <>
inline bool FInputActionValue::Get() const
{
	return IsNonZero();
}

template <>
inline float FInputActionValue::Get() const
{
	return float(Value.X);
}

template <>
inline FVector2D FInputActionValue::Get() const
{
	return FVector2D(Value.X, Value.Y);
}

template <>
inline FVector FInputActionValue::Get() const
{
	return Value;
}
