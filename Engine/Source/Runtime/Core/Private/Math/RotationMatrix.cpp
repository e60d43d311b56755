/*
 * Builds rotation matrices from a quaternion or from one or two wanted axis directions. The
 * result's rows are the X, Y and Z axes, with a zero origin. The first axis given is kept exactly,
 * apart from its length, while a second one only fixes the plane and is bent until perpendicular.
 * Cross products supply the remaining axes, and their operand order must follow X ^ Y = Z, Y ^ Z =
 * X and Z ^ X = Y, or the matrix would mirror.
 */
#include "Math/RotationMatrix.h"

#include "Math/Quat.h"

namespace
{
	/** World up, or world forward for an axis too close to vertical for up to define a plane with it. */
	FVector UpReference(const FVector& Axis)
	{
		// Axis must be normalised, since its Z is compared with almost 1. Crossing a nearly
		// vertical axis with up would give a vector too short to normalise reliably.
		return (FMath::Abs(Axis.Z) < (1.0 - UE_KINDA_SMALL_NUMBER)) ? FVector(0.0, 0.0, 1.0) : FVector(1.0, 0.0, 0.0);
	}

	/** The second axis, normalised, or the up reference when it is parallel to the first. */
	FVector SecondaryReference(const FVector& First, const FVector& Second)
	{
		const FVector Norm = Second.GetSafeNormal();
		// The absolute value also catches a second axis that points exactly the other way.
		if (FMath::IsNearlyEqual(FMath::Abs(First | Norm), 1.0))
		{
			return UpReference(First);
		}
		return Norm;
	}
}

FMatrix FRotationMatrix::Make(const FQuat& Rot)
{
	return Rot.ToMatrix();
}

FMatrix FRotationMatrix::MakeFromX(const FVector& XAxis)
{
	const FVector NewX = XAxis.GetSafeNormal();
	// An XAxis of (1,0,0) gives Y = up ^ X = (0,1,0) and then Z = (0,0,1), the identity.
	const FVector NewY = (UpReference(NewX) ^ NewX).GetSafeNormal();
	// The cross product of two perpendicular unit vectors already has unit length, so it needs no
	// normalising.
	const FVector NewZ = NewX ^ NewY;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromY(const FVector& YAxis)
{
	const FVector NewY = YAxis.GetSafeNormal();
	// A YAxis of (0,1,0) gives Z = (-1,0,0) and X = (0,0,1): a proper rotation, but not the
	// identity.
	const FVector NewZ = (UpReference(NewY) ^ NewY).GetSafeNormal();
	const FVector NewX = NewY ^ NewZ;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromZ(const FVector& ZAxis)
{
	const FVector NewZ = ZAxis.GetSafeNormal();
	const FVector NewX = (UpReference(NewZ) ^ NewZ).GetSafeNormal();
	const FVector NewY = NewZ ^ NewX;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromXY(const FVector& XAxis, const FVector& YAxis)
{
	const FVector NewX = XAxis.GetSafeNormal();
	const FVector Norm = SecondaryReference(NewX, YAxis);
	// Normalising is needed because Norm need not be perpendicular to NewX. For X (1,0,0) and Y
	// (1,1,0), Z becomes (0,0,1) and Y is straightened to (0,1,0).
	const FVector NewZ = (NewX ^ Norm).GetSafeNormal();
	const FVector NewY = NewZ ^ NewX;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromXZ(const FVector& XAxis, const FVector& ZAxis)
{
	const FVector NewX = XAxis.GetSafeNormal();
	const FVector Norm = SecondaryReference(NewX, ZAxis);
	// Norm stands in for Z, so it comes first, as in Z ^ X = Y.
	const FVector NewY = (Norm ^ NewX).GetSafeNormal();
	const FVector NewZ = NewX ^ NewY;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromYX(const FVector& YAxis, const FVector& XAxis)
{
	const FVector NewY = YAxis.GetSafeNormal();
	const FVector Norm = SecondaryReference(NewY, XAxis);
	const FVector NewZ = (Norm ^ NewY).GetSafeNormal();
	const FVector NewX = NewY ^ NewZ;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromYZ(const FVector& YAxis, const FVector& ZAxis)
{
	const FVector NewY = YAxis.GetSafeNormal();
	const FVector Norm = SecondaryReference(NewY, ZAxis);
	const FVector NewX = (NewY ^ Norm).GetSafeNormal();
	const FVector NewZ = NewX ^ NewY;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromZX(const FVector& ZAxis, const FVector& XAxis)
{
	const FVector NewZ = ZAxis.GetSafeNormal();
	const FVector Norm = SecondaryReference(NewZ, XAxis);
	const FVector NewY = (NewZ ^ Norm).GetSafeNormal();
	const FVector NewX = NewY ^ NewZ;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromZY(const FVector& ZAxis, const FVector& YAxis)
{
	const FVector NewZ = ZAxis.GetSafeNormal();
	const FVector Norm = SecondaryReference(NewZ, YAxis);
	const FVector NewX = (Norm ^ NewZ).GetSafeNormal();
	const FVector NewY = NewZ ^ NewX;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}
