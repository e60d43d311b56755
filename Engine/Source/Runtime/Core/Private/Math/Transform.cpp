/*
 * Combines scale, rotation and translation, applied to a point in that order. In A * B, A is
 * applied first and B second, and GetRelativeTransform is the counterpart that takes B off again.
 * Positive scales are composed directly on the three parts; a negative scale on either side sends
 * the work through matrices, from which a rotation is extracted again. Inverse operations use
 * GetSafeScaleReciprocal, so an axis scaled to zero yields zero instead of infinity.
 */
#include "Math/Transform.h"

#include "Containers/UnrealString.h"

namespace
{
	bool AnyHasNegativeScale(const FVector& A, const FVector& B)
	{
		return A.X < 0.0 || A.Y < 0.0 || A.Z < 0.0 || B.X < 0.0 || B.Y < 0.0 || B.Z < 0.0;
	}

	/**
	 * Rotation and translation from a composed matrix, with a scale known in advance. Mirrored scales
	 * cannot be split from rotation by the quaternion path alone, so composition goes through the matrix.
	 */
	FTransform FromMatrixWithDesiredScale(const FMatrix& Composed, const FVector& DesiredScale)
	{
		FMatrix M = Composed;
		M.RemoveScaling();
		// Removing the scale leaves any mirroring in the axes. Multiplying by the signs of
		// DesiredScale moves it out again, because a quaternion cannot hold a reflection.
		const FVector SignedScale = DesiredScale.GetSignVector();
		M.SetAxis(0, M.GetScaledAxis(EAxis::X) * SignedScale.X);
		M.SetAxis(1, M.GetScaledAxis(EAxis::Y) * SignedScale.Y);
		M.SetAxis(2, M.GetScaledAxis(EAxis::Z) * SignedScale.Z);

		// The matrix must be free of scale by now, as the quaternion constructor expects unit
		// axes.
		FQuat Rotation(M);
		Rotation.Normalize();
		return FTransform(Rotation, M.GetOrigin(), DesiredScale);
	}

	FTransform MakeFromMatrix(const FMatrix& InMatrix)
	{
		FMatrix M = InMatrix;
		FVector Scale3D = M.ExtractScaling();
		// A mirroring matrix: put the reflection into the X scale so the rest is a proper rotation.
		if (InMatrix.Determinant() < 0.0)
		{
			Scale3D.X = -Scale3D.X;
			// The axis and its scale are both negated, so their product is unchanged. For the
			// diagonal (1,-2,1) the result is scale (-1,2,1) with a half turn about Z: the same
			// matrix, though the minus sign has moved to X.
			M.SetAxis(0, -M.GetScaledAxis(EAxis::X));
		}
		FQuat Rotation(M);
		Rotation.Normalize();
		return FTransform(Rotation, InMatrix.GetOrigin(), Scale3D);
	}
}

FTransform::FTransform(const FRotator& InRotation) : Rotation(InRotation.Quaternion()) {}

FTransform::FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D)
    : Rotation(InRotation.Quaternion()), Translation(InTranslation), Scale3D(InScale3D)
{
}

FTransform::FTransform(const FMatrix& InMatrix) : FTransform(MakeFromMatrix(InMatrix)) {}

// The axes may carry scale, which ends up in Scale3D.
FTransform::FTransform(const FVector& InX, const FVector& InY, const FVector& InZ, const FVector& InTranslation)
    : FTransform(MakeFromMatrix(FMatrix(InX, InY, InZ, InTranslation)))
{
}

FTransform FTransform::operator*(const FTransform& Other) const
{
	if (AnyHasNegativeScale(Scale3D, Other.Scale3D))
	{
		return FromMatrixWithDesiredScale(ToMatrixWithScale() * Other.ToMatrixWithScale(), Scale3D * Other.Scale3D);
	}
	FTransform Result;
	// The quaternion product applies its right operand first, so this rotation stands on the
	// right.
	Result.Rotation = Other.Rotation * Rotation;
	Result.Scale3D = Scale3D * Other.Scale3D;
	// This translation is treated as a point and taken through Other. With (1,0,0), a scale of 2,
	// a 90 degree yaw and a translation of (0,0,5) it becomes (2,0,0), (0,2,0) and finally
	// (0,2,5).
	Result.Translation = Other.Rotation.RotateVector(Other.Scale3D * Translation) + Other.Translation;
	return Result;
}

// Other comes after this transform, so it turns the translation as well as the rotation.
FTransform FTransform::operator*(const FQuat& Other) const
{
	return *this * FTransform(Other);
}

bool FTransform::Equals(const FTransform& Other, double Tolerance) const
{
	return RotationEquals(Other, Tolerance) && TranslationEquals(Other, Tolerance) && Scale3DEquals(Other, Tolerance);
}

bool FTransform::EqualsNoScale(const FTransform& Other, double Tolerance) const
{
	return RotationEquals(Other, Tolerance) && TranslationEquals(Other, Tolerance);
}

bool FTransform::RotationEquals(const FTransform& Other, double Tolerance) const
{
	return Rotation.Equals(Other.Rotation, Tolerance);
}

bool FTransform::TranslationEquals(const FTransform& Other, double Tolerance) const
{
	return Translation.Equals(Other.Translation, Tolerance);
}

bool FTransform::Scale3DEquals(const FTransform& Other, double Tolerance) const
{
	return Scale3D.Equals(Other.Scale3D, Tolerance);
}

// The scale only has to be free of NaN; a zero scale is still valid.
bool FTransform::IsValid() const
{
	return !ContainsNaN() && Rotation.IsNormalized();
}

bool FTransform::ContainsNaN() const
{
	return Rotation.ContainsNaN() || Translation.ContainsNaN() || Scale3D.ContainsNaN();
}

// InRotation is stored as given and not normalised, so the caller must pass a unit quaternion.
void FTransform::SetComponents(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D)
{
	Rotation = InRotation;
	Translation = InTranslation;
	Scale3D = InScale3D;
}

FVector FTransform::TransformPosition(const FVector& V) const
{
	return Rotation.RotateVector(Scale3D * V) + Translation;
}

FVector FTransform::TransformPositionNoScale(const FVector& V) const
{
	return Rotation.RotateVector(V) + Translation;
}

// Vectors are directions or offsets, so the translation is left out.
FVector FTransform::TransformVector(const FVector& V) const
{
	return Rotation.RotateVector(Scale3D * V);
}

FVector FTransform::TransformVectorNoScale(const FVector& V) const
{
	return Rotation.RotateVector(V);
}

FVector FTransform::InverseTransformPosition(const FVector& V) const
{
	// The steps of TransformPosition are undone in reverse order: translation, rotation, then
	// scale.
	return Rotation.UnrotateVector(V - Translation) * GetSafeScaleReciprocal(Scale3D);
}

FVector FTransform::InverseTransformPositionNoScale(const FVector& V) const
{
	return Rotation.UnrotateVector(V - Translation);
}

FVector FTransform::InverseTransformVector(const FVector& V) const
{
	return Rotation.UnrotateVector(V) * GetSafeScaleReciprocal(Scale3D);
}

FVector FTransform::InverseTransformVectorNoScale(const FVector& V) const
{
	return Rotation.UnrotateVector(V);
}

// The result multiplied by Other gives this transform back, provided Other has no zero scale.
FTransform FTransform::GetRelativeTransform(const FTransform& Other) const
{
	const FVector SafeRecipScale3D = GetSafeScaleReciprocal(Other.Scale3D);
	if (AnyHasNegativeScale(Scale3D, Other.Scale3D))
	{
		return FromMatrixWithDesiredScale(ToMatrixWithScale() * Other.ToMatrixWithScale().Inverse(), Scale3D * SafeRecipScale3D);
	}
	if (!Other.Rotation.IsNormalized())
	{
		// A relative rotation against a broken rotation means nothing; identity is the safe answer.
		return Identity;
	}
	const FQuat InverseRotation = Other.Rotation.Inverse();
	FTransform Result;
	Result.Scale3D = Scale3D * SafeRecipScale3D;
	Result.Rotation = InverseRotation * Rotation;
	// With translations (10,0,0) and (4,0,0), no rotation and an Other scale of 2, this gives 6 /
	// 2 = 3; composing again gives 3 * 2 + 4 = 10.
	Result.Translation = InverseRotation.RotateVector(Translation - Other.Translation) * SafeRecipScale3D;
	return Result;
}

FTransform FTransform::Inverse() const
{
	const FQuat InvRotation = Rotation.Inverse();
	const FVector InvScale3D = GetSafeScaleReciprocal(Scale3D);
	// Scaling before rotating matches the order in TransformPosition, so the inverse takes
	// Translation exactly to the origin.
	const FVector InvTranslation = InvRotation.RotateVector(InvScale3D * -Translation);
	return FTransform(InvRotation, InvTranslation, InvScale3D);
}

// A scale of (2,0,4) gives (0.5,0,0.25). The collapsed axis cannot be restored, and zero keeps
// infinities out of later products.
FVector FTransform::GetSafeScaleReciprocal(const FVector& InScale, double Tolerance)
{
	FVector SafeReciprocalScale;
	SafeReciprocalScale.X = (FMath::Abs(InScale.X) <= Tolerance) ? 0.0 : 1.0 / InScale.X;
	SafeReciprocalScale.Y = (FMath::Abs(InScale.Y) <= Tolerance) ? 0.0 : 1.0 / InScale.Y;
	SafeReciprocalScale.Z = (FMath::Abs(InScale.Z) <= Tolerance) ? 0.0 : 1.0 / InScale.Z;
	return SafeReciprocalScale;
}

FMatrix FTransform::ToMatrixWithScale() const
{
	FMatrix Result = Rotation.ToMatrix();
	// Scaling the rows, not the columns, makes the scale act before the rotation for row vectors.
	Result.SetAxis(0, Result.GetScaledAxis(EAxis::X) * Scale3D.X);
	Result.SetAxis(1, Result.GetScaledAxis(EAxis::Y) * Scale3D.Y);
	Result.SetAxis(2, Result.GetScaledAxis(EAxis::Z) * Scale3D.Z);
	Result.SetOrigin(Translation);
	return Result;
}

FMatrix FTransform::ToMatrixNoScale() const
{
	FMatrix Result = Rotation.ToMatrix();
	Result.SetOrigin(Translation);
	return Result;
}

FVector FTransform::GetUnitAxis(EAxis::Type InAxis) const
{
	switch (InAxis)
	{
		case EAxis::X:
			return TransformVectorNoScale(FVector(1.0, 0.0, 0.0));
		case EAxis::Y:
			return TransformVectorNoScale(FVector(0.0, 1.0, 0.0));
		case EAxis::Z:
			return TransformVectorNoScale(FVector(0.0, 0.0, 1.0));
		default:
			return FVector::ZeroVector;
	}
}

// Unlike GetUnitAxis, the result has the length of the scale on that axis and points backwards
// when the scale is negative.
FVector FTransform::GetScaledAxis(EAxis::Type InAxis) const
{
	switch (InAxis)
	{
		case EAxis::X:
			return TransformVector(FVector(1.0, 0.0, 0.0));
		case EAxis::Y:
			return TransformVector(FVector(0.0, 1.0, 0.0));
		case EAxis::Z:
			return TransformVector(FVector(0.0, 0.0, 1.0));
		default:
			return FVector::ZeroVector;
	}
}

// Each field is computed only from the same field of the inputs, so either atom may be this
// object. Alpha is not clamped here.
void FTransform::Blend(const FTransform& Atom1, const FTransform& Atom2, double Alpha)
{
	Rotation = FQuat::Slerp(Atom1.Rotation, Atom2.Rotation, Alpha);
	Translation = FMath::Lerp(Atom1.Translation, Atom2.Translation, Alpha);
	Scale3D = FMath::Lerp(Atom1.Scale3D, Atom2.Scale3D, Alpha);
}

FString FTransform::ToString() const
{
	const FRotator R = Rotator();
	// The order is translation, then pitch, yaw and roll in degrees, then scale.
	return FString::Printf(TEXT("%f,%f,%f|%f,%f,%f|%f,%f,%f"), Translation.X, Translation.Y, Translation.Z, R.Pitch, R.Yaw, R.Roll,
	                       Scale3D.X, Scale3D.Y, Scale3D.Z);
}
