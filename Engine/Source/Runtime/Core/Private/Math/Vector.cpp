/*
 * Supplies the conversions, normalisation, comparison, clamping, rotation and text output of a
 * three-component vector, written once as templates and instantiated at the bottom for float and
 * double. Normalize rewrites the components in place and the non-const index operator hands out a
 * reference to one, while the other calculations return new values. Lengths are compared in
 * squared form, so a reciprocal root is taken just where scaling follows. The rotation conversions
 * widen to double first.
 */
#include "Math/Vector.h"

#include "Containers/UnrealString.h"

#include "Math/IntPoint.h"
#include "Math/IntVector.h"
#include "Math/LinearColor.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Vector2D.h"
#include "Math/Vector4.h"

namespace UE::Math
{
	template <typename T>
	TVector<T>::TVector(const FVector2D& V, T InZ) : X(T(V.X)), Y(T(V.Y)), Z(InZ)
	{
	}

	template <typename T>
	TVector<T>::TVector(const FVector4& V) : X(T(V.X)), Y(T(V.Y)), Z(T(V.Z))
	{
	}

	template <typename T>
	TVector<T>::TVector(const FIntVector& V) : X(T(V.X)), Y(T(V.Y)), Z(T(V.Z))
	{
	}

	template <typename T>
	TVector<T>::TVector(const FIntPoint& P) : X(T(P.X)), Y(T(P.Y)), Z(T(0))
	{
	}

	template <typename T>
	TVector<T>::TVector(const FLinearColor& Color) : X(T(Color.R)), Y(T(Color.G)), Z(T(Color.B))
	{
	}

	template <typename T>
	T& TVector<T>::operator[](int32 Index)
	{
		if (Index < 0 || Index >= 3)
		{
			Private::ReportIndexOutOfRange("TVector", Index, 3);
		}
		return (Index == 0) ? X : ((Index == 1) ? Y : Z);
	}

	template <typename T>
	T TVector<T>::operator[](int32 Index) const
	{
		// The cast reuses the bounds check and selection above. The element is returned by value,
		// so nothing const is written.
		return const_cast<TVector&>(*this)[Index];
	}

	// Tolerance is compared with the squared length, so 0.0001 rejects vectors shorter than 0.01.
	// For (3, 4, 0) the sum is 25 and the scale 0.2, giving (0.6, 0.8, 0).
	template <typename T>
	TVector<T> TVector<T>::GetSafeNormal(T Tolerance) const
	{
		const T SquareSum = X * X + Y * Y + Z * Z;
		// Already unit length: returning it untouched keeps it bit-exact.
		if (SquareSum == T(1))
		{
			return *this;
		}
		if (SquareSum < Tolerance)
		{
			return ZeroVector;
		}
		const T Scale = FMath::InvSqrt(SquareSum);
		return TVector(X * Scale, Y * Scale, Z * Scale);
	}

	template <typename T>
	TVector<T> TVector<T>::GetSafeNormal2D(T Tolerance) const
	{
		const T SquareSum = X * X + Y * Y;
		if (SquareSum == T(1))
		{
			// X and Y being unit length says nothing about Z, which must still be dropped: (1, 0,
			// 5) becomes (1, 0, 0).
			return (Z == T(0)) ? *this : TVector(X, Y, T(0));
		}
		if (SquareSum < Tolerance)
		{
			return ZeroVector;
		}
		const T Scale = FMath::InvSqrt(SquareSum);
		return TVector(X * Scale, Y * Scale, T(0));
	}

	// The caller must rule out a zero length, because nothing here tests for it before the
	// reciprocal root.
	template <typename T>
	TVector<T> TVector<T>::GetUnsafeNormal() const
	{
		const T Scale = FMath::InvSqrt(X * X + Y * Y + Z * Z);
		return TVector(X * Scale, Y * Scale, Z * Scale);
	}

	// A vector at or below the tolerance stays unchanged and gives false, whereas GetSafeNormal
	// returns zero for a short one.
	template <typename T>
	bool TVector<T>::Normalize(T Tolerance)
	{
		const T SquareSum = X * X + Y * Y + Z * Z;
		if (SquareSum > Tolerance)
		{
			const T Scale = FMath::InvSqrt(SquareSum);
			X *= Scale;
			Y *= Scale;
			Z *= Scale;
			return true;
		}
		return false;
	}

	template <typename T>
	bool TVector<T>::IsNormalized() const
	{
		return FMath::Abs(T(1) - SizeSquared()) < T(UE_THRESH_VECTOR_NORMALIZED);
	}

	template <typename T>
	bool TVector<T>::IsUnit(T LengthSquaredTolerance) const
	{
		// The tolerance applies to the squared length, which drifts about twice as far from 1 as
		// the length does. With 0.01, a length of 1.004 passes (1.008 squared) and 1.006 fails
		// (1.012).
		return FMath::Abs(T(1) - SizeSquared()) < LengthSquaredTolerance;
	}

	template <typename T>
	bool TVector<T>::IsNearlyZero(T Tolerance) const
	{
		// Components are tested one by one, not the length: with tolerance 0.1, (0.1, 0.1, 0.1)
		// passes although its length is about 0.17.
		return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
	}

	template <typename T>
	bool TVector<T>::Equals(const TVector& V, T Tolerance) const
	{
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance;
	}

	template <typename T>
	bool TVector<T>::AllComponentsEqual(T Tolerance) const
	{
		// The third pair is needed because closeness does not carry over: with tolerance 1, (1, 0,
		// 2) passes the first two tests, yet Y and Z differ by 2.
		return FMath::Abs(X - Y) <= Tolerance && FMath::Abs(X - Z) <= Tolerance && FMath::Abs(Y - Z) <= Tolerance;
	}

	// Infinite components are reported too, not just NaN.
	template <typename T>
	bool TVector<T>::ContainsNaN() const
	{
		return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z);
	}

	template <typename T>
	TVector<T> TVector<T>::GetSignVector() const
	{
		// Zero counts as positive, so the result never has a zero component.
		return TVector(X >= T(0) ? T(1) : T(-1), Y >= T(0) ? T(1) : T(-1), Z >= T(0) ? T(1) : T(-1));
	}

	template <typename T>
	TVector<T> TVector<T>::GetClampedToMaxSize(T MaxSize) const
	{
		// Also catches negative limits, which would turn positive when squared below and then flip
		// the direction through a negative scale.
		if (MaxSize < T(UE_KINDA_SMALL_NUMBER))
		{
			return ZeroVector;
		}
		const T VSq = SizeSquared();
		if (VSq > FMath::Square(MaxSize))
		{
			// For (6, 8, 0) and a limit of 5, VSq is 100, the scale is 5 * 0.1 = 0.5 and the
			// result is (3, 4, 0).
			const T Scale = MaxSize * FMath::InvSqrt(VSq);
			return TVector(X * Scale, Y * Scale, Z * Scale);
		}
		return *this;
	}

	// Applies the axis-angle rotation matrix row by row. Axis must be unit length, or the result
	// is distorted. Turning (1, 0, 0) by 90 degrees about (0, 0, 1) gives S = 1 and C = 0, hence
	// (0, 1, 0).
	template <typename T>
	TVector<T> TVector<T>::RotateAngleAxis(T AngleDeg, const TVector& Axis) const
	{
		T S;
		T C;
		FMath::SinCos(&S, &C, FMath::DegreesToRadians(AngleDeg));

		const T XX = Axis.X * Axis.X;
		const T YY = Axis.Y * Axis.Y;
		const T ZZ = Axis.Z * Axis.Z;
		const T XY = Axis.X * Axis.Y;
		const T YZ = Axis.Y * Axis.Z;
		const T ZX = Axis.Z * Axis.X;
		const T XS = Axis.X * S;
		const T YS = Axis.Y * S;
		const T ZS = Axis.Z * S;
		const T OMC = T(1) - C;

		return TVector((OMC * XX + C) * X + (OMC * XY - ZS) * Y + (OMC * ZX + YS) * Z,
		               (OMC * XY + ZS) * X + (OMC * YY + C) * Y + (OMC * YZ - XS) * Z,
		               (OMC * ZX - YS) * X + (OMC * YZ + XS) * Y + (OMC * ZZ + C) * Z);
	}

	template <typename T>
	TVector<T> TVector<T>::MirrorByVector(const TVector& MirrorNormal) const
	{
		// Removes the component along the normal twice, which needs a unit normal. (1, -1, 0)
		// mirrored by (0, 1, 0) has dot product -1 and becomes (1, 1, 0).
		return *this - MirrorNormal * (T(2) * (*this | MirrorNormal));
	}

	template <typename T>
	FRotator TVector<T>::Rotation() const
	{
		const double DX = double(X);
		const double DY = double(Y);
		const double DZ = double(Z);
		FRotator R;
		R.Yaw = FMath::RadiansToDegrees(FMath::Atan2(DY, DX));
		// Pitch is measured against the horizontal length, so (0, 0, 1) gives 90 degrees. A
		// direction holds no roll, which is why that stays zero.
		R.Pitch = FMath::RadiansToDegrees(FMath::Atan2(DZ, FMath::Sqrt(DX * DX + DY * DY)));
		R.Roll = 0.0;
		return R;
	}

	template <typename T>
	FRotator TVector<T>::ToOrientationRotator() const
	{
		return Rotation();
	}

	template <typename T>
	FQuat TVector<T>::ToOrientationQuat() const
	{
		const double DX = double(X);
		const double DY = double(Y);
		const double DZ = double(Z);
		const double YawRad = FMath::Atan2(DY, DX);
		const double PitchRad = FMath::Atan2(DZ, FMath::Sqrt(DX * DX + DY * DY));

		double SP;
		double SY;
		double CP;
		double CY;
		FMath::SinCos(&SP, &CP, PitchRad * 0.5);
		FMath::SinCos(&SY, &CY, YawRad * 0.5);
		// The yaw-pitch quaternion product written out with zero roll, hence the half angles. (0,
		// 1, 0) has yaw 90 and pitch 0, giving about (0, 0, 0.707, 0.707).
		return FQuat(SP * SY, -SP * CY, CP * SY, CP * CY);
	}

	template <typename T>
	FString TVector<T>::ToString() const
	{
		return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f"), double(X), double(Y), double(Z));
	}

	// The template bodies live in this source file, so other translation units can link against
	// them just for the element types instantiated here.
	template struct TVector<float>;
	template struct TVector<double>;
}
