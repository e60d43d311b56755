#pragma once

#include "CoreTypes.h"
#include "Math/Axis.h"
#include "Math/MathFwd.h"
#include "Math/Matrix.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

/**
 * Scale, then rotation, then translation, in double precision. A * B applies A first, then B (so a
 * component's world transform is Relative * ParentWorld). The members are public because reflection
 * reads and writes them by offset; code should still prefer the accessors.
 */
struct FTransform
{
	// Spelled out rather than FVector's constants: clang does not evaluate a class template's static
	// constants as constant expressions, which the constexpr Identity below needs.
	FQuat Rotation{0.0, 0.0, 0.0, 1.0};
	FVector Translation{0.0, 0.0, 0.0};
	FVector Scale3D{1.0, 1.0, 1.0};

	static const FTransform Identity;

	constexpr FTransform() = default;
	constexpr explicit FTransform(const FVector& InTranslation) : Translation(InTranslation) {}
	constexpr explicit FTransform(const FQuat& InRotation) : Rotation(InRotation) {}
	explicit FTransform(const FRotator& InRotation);
	constexpr FTransform(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector::OneVector)
	    : Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D)
	{
	}
	FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector::OneVector);
	/** Decomposes a matrix of rotation, positive or mirrored scale, and translation. */
	explicit FTransform(const FMatrix& InMatrix);
	/** From three axes (rows of the rotation and scale) and a translation. */
	FTransform(const FVector& InX, const FVector& InY, const FVector& InZ, const FVector& InTranslation);

	/** This transform followed by Other. */
	FTransform operator*(const FTransform& Other) const;
	FTransform& operator*=(const FTransform& Other) { return *this = *this * Other; }
	/** This transform followed by the rotation Other. */
	FTransform operator*(const FQuat& Other) const;

	/** Whether rotation, translation and scale are each within Tolerance (q and -q being the same rotation). */
	bool Equals(const FTransform& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const;
	bool EqualsNoScale(const FTransform& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const;
	bool RotationEquals(const FTransform& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const;
	bool TranslationEquals(const FTransform& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const;
	bool Scale3DEquals(const FTransform& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const;
	/** Finite components and a normalised rotation. */
	bool IsValid() const;
	bool ContainsNaN() const;

	FVector GetLocation() const { return Translation; }
	void SetLocation(const FVector& Origin) { Translation = Origin; }
	FVector GetTranslation() const { return Translation; }
	void SetTranslation(const FVector& NewTranslation) { Translation = NewTranslation; }
	void AddToTranslation(const FVector& Delta) { Translation += Delta; }
	FQuat GetRotation() const { return Rotation; }
	void SetRotation(const FQuat& NewRotation) { Rotation = NewRotation; }
	FRotator Rotator() const { return Rotation.Rotator(); }
	FVector GetScale3D() const { return Scale3D; }
	void SetScale3D(const FVector& NewScale3D) { Scale3D = NewScale3D; }
	void SetComponents(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D);
	void SetIdentity() { *this = Identity; }
	void NormalizeRotation() { Rotation.Normalize(); }
	bool IsRotationNormalized() const { return Rotation.IsNormalized(); }

	FVector TransformPosition(const FVector& V) const;
	FVector TransformPositionNoScale(const FVector& V) const;
	FVector TransformVector(const FVector& V) const;
	FVector TransformVectorNoScale(const FVector& V) const;
	/** Undoes TransformPosition; a (nearly) zero scale component maps to 0 on that axis. */
	FVector InverseTransformPosition(const FVector& V) const;
	FVector InverseTransformPositionNoScale(const FVector& V) const;
	FVector InverseTransformVector(const FVector& V) const;
	FVector InverseTransformVectorNoScale(const FVector& V) const;
	/** Q followed by this transform's rotation. */
	FQuat TransformRotation(const FQuat& Q) const { return Rotation * Q; }
	FQuat InverseTransformRotation(const FQuat& Q) const { return Rotation.Inverse() * Q; }

	/** The transform T with T * Other == *this: this transform expressed relative to Other. */
	FTransform GetRelativeTransform(const FTransform& Other) const;
	/** The transform that undoes this one (exactly for uniform scale). */
	FTransform Inverse() const;
	/** 1 / S per component; a component within Tolerance of 0 gives 0. */
	static FVector GetSafeScaleReciprocal(const FVector& InScale, double Tolerance = UE_SMALL_NUMBER);

	FMatrix ToMatrixWithScale() const;
	FMatrix ToMatrixNoScale() const;
	/** The rotated unit axis, without scale; EAxis::None gives the zero vector. */
	FVector GetUnitAxis(EAxis::Type InAxis) const;
	/** The rotated axis multiplied by its scale. */
	FVector GetScaledAxis(EAxis::Type InAxis) const;
	double GetMaximumAxisScale() const { return Scale3D.GetAbsMax(); }
	double GetMinimumAxisScale() const { return Scale3D.GetAbsMin(); }

	/** Linear blend of translation and scale, spherical blend of rotation. */
	void Blend(const FTransform& Atom1, const FTransform& Atom2, double Alpha);

	/** Translation, rotator and scale, each "X,Y,Z", separated by "|". */
	FString ToString() const;
};

inline constexpr FTransform FTransform::Identity{};
