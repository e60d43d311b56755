#pragma once

#include "CoreTypes.h"
#include "Math/Axis.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

/**
 * An orientation as three angles in degrees, double precision. Applied roll first (about X, positive
 * tipping +Y down), then pitch (about Y, positive nose up), then yaw (about Z, positive turning from
 * +X towards +Y).
 * Zero-initialised by default.
 */
struct FRotator
{
	double Pitch = 0.0;
	double Yaw = 0.0;
	double Roll = 0.0;

	static const FRotator ZeroRotator;

	constexpr FRotator() = default;
	constexpr explicit FRotator(EForceInit) {}
	constexpr explicit FRotator(double InF) : Pitch(InF), Yaw(InF), Roll(InF) {}
	constexpr FRotator(double InPitch, double InYaw, double InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}
	explicit FRotator(const FQuat& Quat);

	constexpr FRotator operator+(const FRotator& R) const { return FRotator(Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll); }
	constexpr FRotator operator-(const FRotator& R) const { return FRotator(Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll); }
	constexpr FRotator operator*(double Scale) const { return FRotator(Pitch * Scale, Yaw * Scale, Roll * Scale); }
	constexpr FRotator& operator+=(const FRotator& R) { return *this = *this + R; }
	constexpr FRotator& operator-=(const FRotator& R) { return *this = *this - R; }
	constexpr FRotator& operator*=(double Scale) { return *this = *this * Scale; }
	/** Exact comparison of the stored angles: 0 and 360 differ here; use Equals to compare orientations. */
	constexpr bool operator==(const FRotator& R) const { return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll; }
	constexpr bool operator!=(const FRotator& R) const { return !(*this == R); }

	/** Whether every angle, brought into (-180, 180], is within Tolerance of 0. */
	bool IsNearlyZero(double Tolerance = UE_KINDA_SMALL_NUMBER) const;
	constexpr bool IsZero() const { return Pitch == 0.0 && Yaw == 0.0 && Roll == 0.0; }
	/** Whether each angle differs from R's by at most Tolerance, modulo whole turns. */
	bool Equals(const FRotator& R, double Tolerance = UE_KINDA_SMALL_NUMBER) const;
	bool ContainsNaN() const;

	FRotator& Add(double DeltaPitch, double DeltaYaw, double DeltaRoll);

	/** The unit vector the X axis points along after this rotation. */
	FVector Vector() const;
	FQuat Quaternion() const;
	/** (Roll, Pitch, Yaw), the engine's Euler order. */
	FVector Euler() const { return FVector(Roll, Pitch, Yaw); }
	static FRotator MakeFromEuler(const FVector& Euler) { return FRotator(Euler.Y, Euler.Z, Euler.X); }

	FVector RotateVector(const FVector& V) const;
	FVector UnrotateVector(const FVector& V) const;
	/** The rotation that undoes this one. */
	FRotator GetInverse() const;

	/** Each angle brought into [0, 360). */
	FRotator Clamp() const;
	/** Each angle brought into (-180, 180]. */
	FRotator GetNormalized() const;
	/** Each angle brought into [0, 360). */
	FRotator GetDenormalized() const;
	void Normalize();

	double GetComponentForAxis(EAxis::Type Axis) const;
	void SetComponentForAxis(EAxis::Type Axis, double Component);

	/** Angle brought into [0, 360). */
	static double ClampAxis(double Angle);
	/** Angle brought into (-180, 180]. */
	static double NormalizeAxis(double Angle);

	/** "P=10.000000 Y=20.000000 R=30.000000". */
	FString ToString() const;
};

inline constexpr FRotator FRotator::ZeroRotator{0.0, 0.0, 0.0};
