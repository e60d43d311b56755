#pragma once

#include "CoreTypes.h"
#include "Math/MathFwd.h"
#include "Templates/TypeHash.h"
#include "Math/UnrealMathUtility.h"

#include <type_traits>

namespace UE::Math
{
	/**
	 * A point or direction in 3D: FVector in double precision (world space), FVector3f in single
	 * precision (shader data). The engine's default constructor leaves the components uninitialised;
	 * here every constructor initialises them (to zero by default), so a vector read before it is
	 * written gives the same zero on every run instead of undefined garbage.
	 */
	template <typename T>
	struct TVector
	{
		static_assert(std::is_floating_point_v<T>, "TVector holds float or double components");

		using FReal = T;

		T X = T(0);
		T Y = T(0);
		T Z = T(0);

		static const TVector ZeroVector;
		static const TVector OneVector;
		static const TVector UpVector;
		static const TVector DownVector;
		static const TVector ForwardVector;
		static const TVector BackwardVector;
		static const TVector RightVector;
		static const TVector LeftVector;
		static const TVector XAxisVector;
		static const TVector YAxisVector;
		static const TVector ZAxisVector;

		constexpr TVector() = default;
		constexpr explicit TVector(EForceInit) {}
		constexpr explicit TVector(ENoInit) {}
		constexpr explicit TVector(T InF) : X(InF), Y(InF), Z(InF) {}
		constexpr TVector(T InX, T InY, T InZ) : X(InX), Y(InY), Z(InZ) {}

		/** Converts between single and double precision; explicit because a double-to-float step loses precision. */
		template <typename FArg>
		requires(!std::is_same_v<T, FArg>) constexpr explicit TVector(const TVector<FArg>& From) : X(T(From.X)), Y(T(From.Y)), Z(T(From.Z))
		{
		}

		TVector(const FVector2D& V, T InZ);
		/** Drops W, as the engine does when a homogeneous result is assigned to a vector. */
		TVector(const FVector4& V);
		explicit TVector(const FIntVector& V);
		explicit TVector(const FIntPoint& P);
		explicit TVector(const FLinearColor& Color);

		// Arithmetic: vector operands act per component.

		constexpr TVector operator+(const TVector& V) const { return TVector(X + V.X, Y + V.Y, Z + V.Z); }
		constexpr TVector operator-(const TVector& V) const { return TVector(X - V.X, Y - V.Y, Z - V.Z); }
		constexpr TVector operator*(const TVector& V) const { return TVector(X * V.X, Y * V.Y, Z * V.Z); }
		constexpr TVector operator/(const TVector& V) const { return TVector(X / V.X, Y / V.Y, Z / V.Z); }
		constexpr TVector operator-() const { return TVector(-X, -Y, -Z); }

		template <typename FArg>
		requires std::is_arithmetic_v<FArg>
		constexpr TVector operator+(FArg Bias) const { return TVector(X + T(Bias), Y + T(Bias), Z + T(Bias)); }

		template <typename FArg>
		requires std::is_arithmetic_v<FArg>
		constexpr TVector operator-(FArg Bias) const { return TVector(X - T(Bias), Y - T(Bias), Z - T(Bias)); }

		template <typename FArg>
		requires std::is_arithmetic_v<FArg>
		constexpr TVector operator*(FArg Scale) const { return TVector(X * T(Scale), Y * T(Scale), Z * T(Scale)); }

		/** Divides each component by Scale (not a multiplication by 1 / Scale, which rounds differently). */
		template <typename FArg>
		requires std::is_arithmetic_v<FArg>
		constexpr TVector operator/(FArg Scale) const { return TVector(X / T(Scale), Y / T(Scale), Z / T(Scale)); }

		constexpr TVector& operator+=(const TVector& V) { return *this = *this + V; }
		constexpr TVector& operator-=(const TVector& V) { return *this = *this - V; }
		constexpr TVector& operator*=(const TVector& V) { return *this = *this * V; }
		constexpr TVector& operator/=(const TVector& V) { return *this = *this / V; }

		template <typename FArg>
		requires std::is_arithmetic_v<FArg>
		constexpr TVector& operator*=(FArg Scale) { return *this = *this * Scale; }

		template <typename FArg>
		requires std::is_arithmetic_v<FArg>
		constexpr TVector& operator/=(FArg Scale) { return *this = *this / Scale; }

		constexpr bool operator==(const TVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
		constexpr bool operator!=(const TVector& V) const { return !(*this == V); }

		/** Dot product. */
		constexpr T operator|(const TVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }
		/** Cross product. */
		constexpr TVector operator^(const TVector& V) const { return TVector(Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X); }

		static constexpr T DotProduct(const TVector& A, const TVector& B) { return A | B; }
		static constexpr TVector CrossProduct(const TVector& A, const TVector& B) { return A ^ B; }
		T Dot(const TVector& V) const { return *this | V; }
		TVector Cross(const TVector& V) const { return *this ^ V; }

		/** Components 0, 1, 2 are X, Y, Z; any other index is a fatal error. */
		T& operator[](int32 Index);
		T operator[](int32 Index) const;
		T& Component(int32 Index) { return (*this)[Index]; }
		T Component(int32 Index) const { return (*this)[Index]; }

		void Set(T InX, T InY, T InZ)
		{
			X = InX;
			Y = InY;
			Z = InZ;
		}

		// Lengths and distances

		T Size() const { return FMath::Sqrt(SizeSquared()); }
		constexpr T SizeSquared() const { return X * X + Y * Y + Z * Z; }
		T Size2D() const { return FMath::Sqrt(SizeSquared2D()); }
		constexpr T SizeSquared2D() const { return X * X + Y * Y; }
		T Length() const { return Size(); }
		constexpr T SquaredLength() const { return SizeSquared(); }

		static T Dist(const TVector& V1, const TVector& V2) { return FMath::Sqrt(DistSquared(V1, V2)); }
		static T Distance(const TVector& V1, const TVector& V2) { return Dist(V1, V2); }
		static constexpr T DistSquared(const TVector& V1, const TVector& V2) { return (V2 - V1).SizeSquared(); }
		static T Dist2D(const TVector& V1, const TVector& V2) { return FMath::Sqrt(DistSquared2D(V1, V2)); }
		static T DistXY(const TVector& V1, const TVector& V2) { return Dist2D(V1, V2); }
		static constexpr T DistSquared2D(const TVector& V1, const TVector& V2) { return (V2 - V1).SizeSquared2D(); }
		static constexpr T DistSquaredXY(const TVector& V1, const TVector& V2) { return DistSquared2D(V1, V2); }

		// Normals

		/**
		 * This vector scaled to unit length. A squared length of exactly 1 returns the vector unchanged;
		 * a squared length below Tolerance returns the zero vector; otherwise each component is multiplied
		 * by 1 / sqrt(squared length).
		 */
		TVector GetSafeNormal(T Tolerance = UE_SMALL_NUMBER) const;
		/** The same rules on X and Y alone; Z of the result is 0. */
		TVector GetSafeNormal2D(T Tolerance = UE_SMALL_NUMBER) const;
		/** Unit length without the zero check: a zero vector gives NaNs. */
		TVector GetUnsafeNormal() const;
		/** Scales this vector to unit length when its squared length exceeds Tolerance; returns whether it did. */
		bool Normalize(T Tolerance = UE_SMALL_NUMBER);
		/** Whether the squared length is within UE_THRESH_VECTOR_NORMALIZED of 1. */
		bool IsNormalized() const;
		bool IsUnit(T LengthSquaredTolerance = UE_KINDA_SMALL_NUMBER) const;

		bool IsNearlyZero(T Tolerance = UE_KINDA_SMALL_NUMBER) const;
		constexpr bool IsZero() const { return X == T(0) && Y == T(0) && Z == T(0); }
		bool Equals(const TVector& V, T Tolerance = UE_KINDA_SMALL_NUMBER) const;
		bool AllComponentsEqual(T Tolerance = UE_KINDA_SMALL_NUMBER) const;
		bool ContainsNaN() const;

		// Per-component helpers

		TVector GetAbs() const { return TVector(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }
		T GetMax() const { return FMath::Max3(X, Y, Z); }
		T GetMin() const { return FMath::Min3(X, Y, Z); }
		T GetAbsMax() const { return GetAbs().GetMax(); }
		T GetAbsMin() const { return GetAbs().GetMin(); }
		TVector ComponentMin(const TVector& V) const { return TVector(FMath::Min(X, V.X), FMath::Min(Y, V.Y), FMath::Min(Z, V.Z)); }
		TVector ComponentMax(const TVector& V) const { return TVector(FMath::Max(X, V.X), FMath::Max(Y, V.Y), FMath::Max(Z, V.Z)); }
		TVector GetSignVector() const;
		/** This vector shortened to MaxSize if it is longer; a MaxSize below UE_KINDA_SMALL_NUMBER gives zero. */
		TVector GetClampedToMaxSize(T MaxSize) const;

		// Projections and rotations

		TVector ProjectOnTo(const TVector& A) const { return A * ((*this | A) / (A | A)); }
		/** Projection onto a unit vector. */
		TVector ProjectOnToNormal(const TVector& Normal) const { return Normal * (*this | Normal); }
		/** Rotates by AngleDeg degrees around the unit vector Axis (right-handed about the axis as seen in the engine's left-handed frame).
		 */
		TVector RotateAngleAxis(T AngleDeg, const TVector& Axis) const;
		TVector MirrorByVector(const TVector& MirrorNormal) const;

		/** The rotator that points the X axis along this vector: yaw and pitch from the direction, no roll. */
		FRotator Rotation() const;
		FRotator ToOrientationRotator() const;
		/** The quaternion of Rotation(), computed directly. */
		FQuat ToOrientationQuat() const;

		/** Equal vectors hash alike, including +0 against -0. */
		friend uint32 GetTypeHash(const TVector& V)
		{
			return HashCombine(HashCombine(GetTypeHash(V.X), GetTypeHash(V.Y)), GetTypeHash(V.Z));
		}

		/** "X=1.000 Y=2.000 Z=3.000". */
		FString ToString() const;
	};

	template <typename T>
	inline constexpr TVector<T> TVector<T>::ZeroVector{T(0), T(0), T(0)};
	template <typename T>
	inline constexpr TVector<T> TVector<T>::OneVector{T(1), T(1), T(1)};
	template <typename T>
	inline constexpr TVector<T> TVector<T>::UpVector{T(0), T(0), T(1)};
	template <typename T>
	inline constexpr TVector<T> TVector<T>::DownVector{T(0), T(0), T(-1)};
	template <typename T>
	inline constexpr TVector<T> TVector<T>::ForwardVector{T(1), T(0), T(0)};
	template <typename T>
	inline constexpr TVector<T> TVector<T>::BackwardVector{T(-1), T(0), T(0)};
	template <typename T>
	inline constexpr TVector<T> TVector<T>::RightVector{T(0), T(1), T(0)};
	template <typename T>
	inline constexpr TVector<T> TVector<T>::LeftVector{T(0), T(-1), T(0)};
	template <typename T>
	inline constexpr TVector<T> TVector<T>::XAxisVector{T(1), T(0), T(0)};
	template <typename T>
	inline constexpr TVector<T> TVector<T>::YAxisVector{T(0), T(1), T(0)};
	template <typename T>
	inline constexpr TVector<T> TVector<T>::ZAxisVector{T(0), T(0), T(1)};

	template <typename T, typename FArg>
	requires std::is_arithmetic_v<FArg>
	constexpr TVector<T> operator*(FArg Scale, const TVector<T>& V)
	{
		return V * Scale;
	}
}
