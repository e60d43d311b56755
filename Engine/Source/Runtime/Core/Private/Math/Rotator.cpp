/*
 * Works with rotations held as pitch, yaw and roll in degrees. Angles may grow past a full turn,
 * and comparisons and conversions take whole turns out first. ClampAxis brings an angle into [0,
 * 360) and NormalizeAxis builds on it to reach (-180, 180]. Rotating vectors goes through a
 * rotation matrix, and inversion goes through a quaternion.
 */
#include "Math/Rotator.h"

#include "Containers/UnrealString.h"

#include "Math/Quat.h"
#include "Math/RotationMatrix.h"

#include <cstdio>

FRotator::FRotator(const FQuat& Quat)
{
	*this = Quat.Rotator();
}

bool FRotator::IsNearlyZero(double Tolerance) const
{
	return FMath::Abs(NormalizeAxis(Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw)) <= Tolerance &&
	       FMath::Abs(NormalizeAxis(Roll)) <= Tolerance;
}

// The differences are wrapped, so 359 and -1 count as equal. Different angle triples that describe
// the same rotation are not recognised as equal.
bool FRotator::Equals(const FRotator& R, double Tolerance) const
{
	return FMath::Abs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance &&
	       FMath::Abs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
}

bool FRotator::ContainsNaN() const
{
	return !FMath::IsFinite(Pitch) || !FMath::IsFinite(Yaw) || !FMath::IsFinite(Roll);
}

// The sums are not wrapped, so repeated adding can move the angles beyond one turn.
FRotator& FRotator::Add(double DeltaPitch, double DeltaYaw, double DeltaRoll)
{
	Pitch += DeltaPitch;
	Yaw += DeltaYaw;
	Roll += DeltaRoll;
	return *this;
}

FVector FRotator::Vector() const
{
	// Whole turns are removed first so large angles keep their precision in the sine.
	double SP;
	double CP;
	double SY;
	double CY;
	FMath::SinCos(&SP, &CP, FMath::DegreesToRadians(FMath::Fmod(Pitch, 360.0)));
	FMath::SinCos(&SY, &CY, FMath::DegreesToRadians(FMath::Fmod(Yaw, 360.0)));
	// Roll turns about this very direction and so does not appear. Pitch 90 gives (0,0,1).
	return FVector(CP * CY, CP * SY, SP);
}

FQuat FRotator::Quaternion() const
{
	const double RadsDividedBy2 = (UE_DOUBLE_PI / 180.0) / 2.0;
	double SP;
	double SY;
	double SR;
	double CP;
	double CY;
	double CR;
	// Half angles repeat only every 720 degrees, so removing whole turns also settles the sign: a
	// pitch of 360 gives W = 1 rather than -1.
	FMath::SinCos(&SP, &CP, FMath::Fmod(Pitch, 360.0) * RadsDividedBy2);
	FMath::SinCos(&SY, &CY, FMath::Fmod(Yaw, 360.0) * RadsDividedBy2);
	FMath::SinCos(&SR, &CR, FMath::Fmod(Roll, 360.0) * RadsDividedBy2);

	FQuat RotationQuat;
	// A pure pitch of 90 gives Y = -0.707 and W = 0.707; the minus sign is what makes positive
	// pitch point up.
	RotationQuat.X = CR * SP * SY - SR * CP * CY;
	RotationQuat.Y = -CR * SP * CY - SR * CP * SY;
	RotationQuat.Z = CR * CP * SY - SR * SP * CY;
	RotationQuat.W = CR * CP * CY + SR * SP * SY;
	return RotationQuat;
}

FVector FRotator::RotateVector(const FVector& V) const
{
	return FRotationMatrix(*this).TransformVector(V);
}

FVector FRotator::UnrotateVector(const FVector& V) const
{
	// A rotation matrix is orthonormal: its transpose is its inverse.
	return FRotationMatrix(*this).GetTransposed().TransformVector(V);
}

FRotator FRotator::GetInverse() const
{
	// Negating the three angles would not undo them, because the turns are applied in a fixed
	// order.
	return Quaternion().Inverse().Rotator();
}

FRotator FRotator::Clamp() const
{
	return FRotator(ClampAxis(Pitch), ClampAxis(Yaw), ClampAxis(Roll));
}

FRotator FRotator::GetNormalized() const
{
	FRotator Rotator = *this;
	Rotator.Normalize();
	return Rotator;
}

FRotator FRotator::GetDenormalized() const
{
	return Clamp();
}

void FRotator::Normalize()
{
	Pitch = NormalizeAxis(Pitch);
	Yaw = NormalizeAxis(Yaw);
	Roll = NormalizeAxis(Roll);
}

double FRotator::GetComponentForAxis(EAxis::Type Axis) const
{
	// Each angle belongs to the axis it turns about: roll to X, pitch to Y and yaw to Z.
	switch (Axis)
	{
		case EAxis::X:
			return Roll;
		case EAxis::Y:
			return Pitch;
		case EAxis::Z:
			return Yaw;
		default:
			return 0.0;
	}
}

void FRotator::SetComponentForAxis(EAxis::Type Axis, double Component)
{
	switch (Axis)
	{
		case EAxis::X:
			Roll = Component;
			break;
		case EAxis::Y:
			Pitch = Component;
			break;
		case EAxis::Z:
			Yaw = Component;
			break;
		default:
			std::fprintf(stderr, "FRotator::SetComponentForAxis: axis %d names no rotation axis; nothing set\n", int(Axis));
			break;
	}
}

double FRotator::ClampAxis(double Angle)
{
	// Fmod keeps the sign of Angle: (-360, 360), then shifted into [0, 360).
	Angle = FMath::Fmod(Angle, 360.0);
	if (Angle < 0.0)
	{
		Angle += 360.0;
	}
	// A tiny negative angle plus 360 rounds to 360 itself.
	if (Angle >= 360.0)
	{
		Angle -= 360.0;
	}
	return Angle;
}

// For example 270 becomes -90, while both 180 and -180 give 180.
double FRotator::NormalizeAxis(double Angle)
{
	Angle = ClampAxis(Angle);
	if (Angle > 180.0)
	{
		Angle -= 360.0;
	}
	return Angle;
}

FString FRotator::ToString() const
{
	return FString::Printf(TEXT("P=%f Y=%f R=%f"), Pitch, Yaw, Roll);
}
