#pragma once

#include "Math/UnrealMath.h"

#include <gtest/gtest.h>

#include <ostream>

// Readable failure messages for the math types in gtest assertions.
namespace UE::Math
{
	template <typename T>
	void PrintTo(const TVector<T>& V, std::ostream* Os)
	{
		*Os << "(" << V.X << ", " << V.Y << ", " << V.Z << ")";
	}
}

inline void PrintTo(const FRotator& R, std::ostream* Os)
{
	*Os << "(P=" << R.Pitch << ", Y=" << R.Yaw << ", R=" << R.Roll << ")";
}

inline void PrintTo(const FQuat& Q, std::ostream* Os)
{
	*Os << "(X=" << Q.X << ", Y=" << Q.Y << ", Z=" << Q.Z << ", W=" << Q.W << ")";
}

inline void PrintTo(const FColor& C, std::ostream* Os)
{
	*Os << "(R=" << int(C.R) << ", G=" << int(C.G) << ", B=" << int(C.B) << ", A=" << int(C.A) << ")";
}

inline ::testing::AssertionResult VectorsNear(const FVector& Expected, const FVector& Actual, double Tolerance)
{
	if (Expected.Equals(Actual, Tolerance))
	{
		return ::testing::AssertionSuccess();
	}
	return ::testing::AssertionFailure() << "expected " << ::testing::PrintToString(Expected) << ", got "
	                                     << ::testing::PrintToString(Actual) << " (tolerance " << Tolerance << ")";
}

/** Same orientation: the rotators turn the three axes onto the same directions. */
inline ::testing::AssertionResult SameOrientation(const FRotator& Expected, const FRotator& Actual, double Tolerance)
{
	const FQuat A = Expected.Quaternion();
	const FQuat B = Actual.Quaternion();
	for (const FVector& Axis : {FVector::XAxisVector, FVector::YAxisVector, FVector::ZAxisVector})
	{
		if (!A.RotateVector(Axis).Equals(B.RotateVector(Axis), Tolerance))
		{
			return ::testing::AssertionFailure() << "orientations differ: expected " << ::testing::PrintToString(Expected) << ", got "
			                                     << ::testing::PrintToString(Actual);
		}
	}
	return ::testing::AssertionSuccess();
}
