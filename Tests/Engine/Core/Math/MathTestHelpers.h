/*
 * Supplies gtest predicates that compare vectors and rotators within a tolerance and carry both
 * printed values into the failure message.
 */
#pragma once

#include "EnginePrinters.h"
#include "Math/UnrealMath.h"

#include <gtest/gtest.h>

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
	/* Comparing quaternions or angles directly would reject equal orientations written
	   differently, such as Q and -Q or yaw 0 and yaw 360. */
	const FQuat A = Expected.Quaternion();
	const FQuat B = Actual.Quaternion();
	/* Three perpendicular directions fix a rotation completely, so agreement on them rules out any
	   larger difference. */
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
