#pragma once

#include "CoreTypes.h"

#include <cmath>
#include <concepts>
#include <type_traits>

// Single-precision constants are float literals on purpose: code that compares a double against
// UE_SMALL_NUMBER compares against the float 1e-8 widened to double, as the engine does.
#define UE_PI (3.1415926535897932f)
#define UE_SMALL_NUMBER (1.e-8f)
#define UE_KINDA_SMALL_NUMBER (1.e-4f)
#define UE_BIG_NUMBER (3.4e+38f)
#define UE_EULERS_NUMBER (2.71828182845904523536f)
#define UE_GOLDEN_RATIO (1.6180339887498948482045868343656381f)
#define UE_FLOAT_NON_FRACTIONAL (8388608.f)
#define UE_MAX_FLT (3.402823466e+38f)
#define UE_INV_PI (0.31830988618f)
#define UE_HALF_PI (1.57079632679f)
#define UE_TWO_PI (6.28318530717f)
#define UE_PI_SQUARED (9.86960440108f)
#define UE_SQRT_2 (1.4142135623730950488016887242097f)
#define UE_SQRT_3 (1.7320508075688772935274463415059f)
#define UE_INV_SQRT_2 (0.70710678118654752440084436210485f)
#define UE_HALF_SQRT_2 (0.70710678118654752440084436210485f)
#define UE_HALF_SQRT_3 (0.86602540378443864676372317075294f)

#define UE_DOUBLE_PI (3.141592653589793238462643383279502884197169399)
#define UE_DOUBLE_SMALL_NUMBER (1.e-8)
#define UE_DOUBLE_KINDA_SMALL_NUMBER (1.e-4)
#define UE_DOUBLE_BIG_NUMBER (3.4e+38)
#define UE_DOUBLE_EULERS_NUMBER (2.7182818284590452353602874713526624977572)
#define UE_DOUBLE_NON_FRACTIONAL (4503599627370496.0)
#define UE_DOUBLE_INV_PI (0.31830988618379067154)
#define UE_DOUBLE_HALF_PI (1.57079632679489661923)
#define UE_DOUBLE_TWO_PI (6.28318530717958647692)
#define UE_DOUBLE_PI_SQUARED (9.86960440108935861883)
#define UE_DOUBLE_SQRT_2 (1.4142135623730950488016887242097)
#define UE_DOUBLE_INV_SQRT_2 (0.70710678118654752440084436210485)

#define UE_DELTA (0.00001f)
#define UE_DOUBLE_DELTA (0.00001)
#define UE_FLOAT_NORMAL_THRESH (0.0001f)
#define UE_DOUBLE_NORMAL_THRESH (0.0001)

#define UE_THRESH_POINT_ON_PLANE (0.10f)
#define UE_THRESH_POINT_ON_SIDE (0.20f)
#define UE_THRESH_POINTS_ARE_SAME (0.00002f)
#define UE_THRESH_POINTS_ARE_NEAR (0.015f)
#define UE_THRESH_NORMALS_ARE_SAME (0.00002f)
#define UE_THRESH_UVS_ARE_SAME (0.0009765625f)
#define UE_THRESH_VECTORS_ARE_NEAR (0.0004f)
#define UE_THRESH_SPLIT_POLY_WITH_PLANE (0.25f)
#define UE_THRESH_SPLIT_POLY_PRECISELY (0.01f)
#define UE_THRESH_ZERO_NORM_SQUARED (0.0001f)
#define UE_THRESH_NORMALS_ARE_PARALLEL (0.999845f)
#define UE_THRESH_NORMALS_ARE_ORTHOGONAL (0.017455f)
#define UE_THRESH_VECTOR_NORMALIZED (0.01f)
#define UE_THRESH_QUAT_NORMALIZED (0.01f)

struct FVector2D;

namespace UE::Math::Private
{
	// Mixed argument types (a double and a float literal, an int and a double) resolve to the widest
	// floating-point type among them, so the call is neither ambiguous nor silently narrowed.
	template <typename... Ts>
	using TFloatResult = std::common_type_t<Ts..., float>;

	template <typename... Ts>
	using TArithmeticResult = std::conditional_t<(std::is_floating_point_v<Ts> || ...), TFloatResult<Ts...>, std::common_type_t<Ts...>>;

	template <typename TFirst, typename... Ts>
	concept CMixedArithmetic = std::is_arithmetic_v<TFirst> &&(std::is_arithmetic_v<Ts>&&...) && !(std::is_same_v<TFirst, Ts> && ...);

	/** Component access past the end of a math type: prints the type and index, then aborts. */
	[[noreturn]] void ReportIndexOutOfRange(const char* TypeName, int32 Index, int32 Count);
}

/** Scalar math helpers. Overloads for float and double keep each precision in its own type. */
struct FMath
{
	// Comparison and selection

	template <typename T>
	static constexpr T Abs(const T A)
	{
		return (A < T(0)) ? -A : A;
	}

	template <typename T>
	static constexpr T Sign(const T A)
	{
		return (A > T(0)) ? T(1) : ((A < T(0)) ? T(-1) : T(0));
	}

	template <typename T>
	static constexpr T Min(const T A, const T B)
	{
		return (A <= B) ? A : B;
	}

	template <typename T>
	static constexpr T Max(const T A, const T B)
	{
		return (A >= B) ? A : B;
	}

	template <typename T>
	static constexpr T Min3(const T A, const T B, const T C)
	{
		return Min(Min(A, B), C);
	}

	template <typename T>
	static constexpr T Max3(const T A, const T B, const T C)
	{
		return Max(Max(A, B), C);
	}

	template <typename T>
	static constexpr T Clamp(const T X, const T MinValue, const T MaxValue)
	{
		return (X < MinValue) ? MinValue : ((X < MaxValue) ? X : MaxValue);
	}

	template <typename A, typename B>
	requires UE::Math::Private::CMixedArithmetic<A, B>
	static constexpr auto Min(const A X, const B Y)
	{
		using R = UE::Math::Private::TArithmeticResult<A, B>;
		return Min(R(X), R(Y));
	}

	template <typename A, typename B>
	requires UE::Math::Private::CMixedArithmetic<A, B>
	static constexpr auto Max(const A X, const B Y)
	{
		using R = UE::Math::Private::TArithmeticResult<A, B>;
		return Max(R(X), R(Y));
	}

	template <typename A, typename B, typename C>
	requires UE::Math::Private::CMixedArithmetic<A, B, C>
	static constexpr auto Clamp(const A X, const B MinValue, const C MaxValue)
	{
		using R = UE::Math::Private::TArithmeticResult<A, B, C>;
		return Clamp(R(X), R(MinValue), R(MaxValue));
	}

	template <typename T>
	static constexpr T Square(const T A)
	{
		return A * A;
	}

	template <typename T>
	static constexpr T Cube(const T A)
	{
		return A * A * A;
	}

	template <typename T>
	static constexpr bool IsPowerOfTwo(const T Value)
	{
		return (Value & (Value - 1)) == T(0);
	}

	template <typename T>
	static constexpr T DivideAndRoundUp(const T Dividend, const T Divisor)
	{
		return (Dividend + Divisor - 1) / Divisor;
	}

	// Roots, powers, logarithms

	static float Sqrt(float Value) { return std::sqrt(Value); }
	static double Sqrt(double Value) { return std::sqrt(Value); }
	static float InvSqrt(float Value) { return 1.0f / std::sqrt(Value); }
	static double InvSqrt(double Value) { return 1.0 / std::sqrt(Value); }
	static float Exp(float Value) { return std::exp(Value); }
	static double Exp(double Value) { return std::exp(Value); }
	static float Exp2(float Value) { return std::exp2(Value); }
	static double Exp2(double Value) { return std::exp2(Value); }
	static float Loge(float Value) { return std::log(Value); }
	static double Loge(double Value) { return std::log(Value); }
	static float LogX(float Base, float Value) { return Loge(Value) / Loge(Base); }
	static double LogX(double Base, double Value) { return Loge(Value) / Loge(Base); }
	static float Log2(float Value) { return std::log2(Value); }
	static double Log2(double Value) { return std::log2(Value); }
	static float Pow(float A, float B) { return std::pow(A, B); }
	static double Pow(double A, double B) { return std::pow(A, B); }

	template <std::integral T>
	static double Sqrt(T Value)
	{
		return std::sqrt(double(Value));
	}

	template <typename A, typename B>
	requires UE::Math::Private::CMixedArithmetic<A, B>
	static auto Pow(A X, B Y)
	{
		using R = UE::Math::Private::TFloatResult<A, B>;
		return Pow(R(X), R(Y));
	}

	/** Remainder of X / Y with the sign of X; a divisor within UE_SMALL_NUMBER of zero is reported and gives 0. */
	static float Fmod(float X, float Y);
	static double Fmod(double X, double Y);

	template <typename A, typename B>
	requires UE::Math::Private::CMixedArithmetic<A, B>
	static auto Fmod(A X, B Y)
	{
		using R = UE::Math::Private::TFloatResult<A, B>;
		return Fmod(R(X), R(Y));
	}

	// Trigonometry, in radians

	static float Sin(float Value) { return std::sin(Value); }
	static double Sin(double Value) { return std::sin(Value); }
	static float Cos(float Value) { return std::cos(Value); }
	static double Cos(double Value) { return std::cos(Value); }
	static float Tan(float Value) { return std::tan(Value); }
	static double Tan(double Value) { return std::tan(Value); }
	// Arcsine and arccosine clamp their input to [-1, 1]: rounding must not turn an angle into NaN.
	static float Asin(float Value) { return std::asin(Clamp(Value, -1.0f, 1.0f)); }
	static double Asin(double Value) { return std::asin(Clamp(Value, -1.0, 1.0)); }
	static float Acos(float Value) { return std::acos(Clamp(Value, -1.0f, 1.0f)); }
	static double Acos(double Value) { return std::acos(Clamp(Value, -1.0, 1.0)); }
	static float Atan(float Value) { return std::atan(Value); }
	static double Atan(double Value) { return std::atan(Value); }
	static float Atan2(float Y, float X) { return std::atan2(Y, X); }
	static double Atan2(double Y, double X) { return std::atan2(Y, X); }

	template <typename A, typename B>
	requires UE::Math::Private::CMixedArithmetic<A, B>
	static auto Atan2(A Y, B X)
	{
		using R = UE::Math::Private::TFloatResult<A, B>;
		return Atan2(R(Y), R(X));
	}

	static void SinCos(float* ScalarSin, float* ScalarCos, float Value)
	{
		*ScalarSin = std::sin(Value);
		*ScalarCos = std::cos(Value);
	}

	static void SinCos(double* ScalarSin, double* ScalarCos, double Value)
	{
		*ScalarSin = std::sin(Value);
		*ScalarCos = std::cos(Value);
	}

	static constexpr float DegreesToRadians(float DegVal) { return DegVal * (UE_PI / 180.f); }
	static constexpr double DegreesToRadians(double DegVal) { return DegVal * (UE_DOUBLE_PI / 180.0); }
	static constexpr float RadiansToDegrees(float RadVal) { return RadVal * (180.f / UE_PI); }
	static constexpr double RadiansToDegrees(double RadVal) { return RadVal * (180.0 / UE_DOUBLE_PI); }

	/** Brings an angle into [-180, 180] degrees. */
	static float UnwindDegrees(float A);
	static double UnwindDegrees(double A);
	/** Brings an angle into [-pi, pi] radians. */
	static float UnwindRadians(float A);
	static double UnwindRadians(double A);
	/** Clamps an angle to the arc from MinAngleDegrees to MaxAngleDegrees (counter-clockwise); the result is in (-180, 180]. */
	static float ClampAngle(float AngleDegrees, float MinAngleDegrees, float MaxAngleDegrees);
	static double ClampAngle(double AngleDegrees, double MinAngleDegrees, double MaxAngleDegrees);

	// Rounding. Float inputs give 32-bit results, double inputs 64-bit ones; the sized forms choose explicitly.

	static int32 TruncToInt32(float F) { return int32(F); }
	static int32 TruncToInt32(double F) { return int32(F); }
	static int64 TruncToInt64(double F) { return int64(F); }
	static int32 TruncToInt(float F) { return TruncToInt32(F); }
	static int64 TruncToInt(double F) { return TruncToInt64(F); }
	static float TruncToFloat(float F) { return std::trunc(F); }
	static double TruncToDouble(double F) { return std::trunc(F); }
	static double TruncToFloat(double F) { return std::trunc(F); }

	static int32 FloorToInt32(float F) { return int32(std::floor(F)); }
	static int32 FloorToInt32(double F) { return int32(std::floor(F)); }
	static int64 FloorToInt64(double F) { return int64(std::floor(F)); }
	static int32 FloorToInt(float F) { return FloorToInt32(F); }
	static int64 FloorToInt(double F) { return FloorToInt64(F); }
	static float FloorToFloat(float F) { return std::floor(F); }
	static double FloorToDouble(double F) { return std::floor(F); }
	static double FloorToFloat(double F) { return std::floor(F); }

	static int32 CeilToInt32(float F) { return int32(std::ceil(F)); }
	static int32 CeilToInt32(double F) { return int32(std::ceil(F)); }
	static int64 CeilToInt64(double F) { return int64(std::ceil(F)); }
	static int32 CeilToInt(float F) { return CeilToInt32(F); }
	static int64 CeilToInt(double F) { return CeilToInt64(F); }
	static float CeilToFloat(float F) { return std::ceil(F); }
	static double CeilToDouble(double F) { return std::ceil(F); }
	static double CeilToFloat(double F) { return std::ceil(F); }

	// Halves round up (towards positive infinity): -0.5 gives 0, 2.5 gives 3.
	static int32 RoundToInt32(float F) { return FloorToInt32(F + 0.5f); }
	static int32 RoundToInt32(double F) { return FloorToInt32(F + 0.5); }
	static int64 RoundToInt64(double F) { return FloorToInt64(F + 0.5); }
	static int32 RoundToInt(float F) { return RoundToInt32(F); }
	static int64 RoundToInt(double F) { return RoundToInt64(F); }
	static float RoundToFloat(float F) { return FloorToFloat(F + 0.5f); }
	static double RoundToDouble(double F) { return FloorToDouble(F + 0.5); }
	static double RoundToFloat(double F) { return FloorToDouble(F + 0.5); }

	/** Value minus its floor: in [0, 1) for negative values too. */
	static float Frac(float Value) { return Value - FloorToFloat(Value); }
	static double Frac(double Value) { return Value - FloorToDouble(Value); }
	/** Value minus its truncation: keeps the sign of Value. */
	static float Fractional(float Value) { return Value - TruncToFloat(Value); }
	static double Fractional(double Value) { return Value - TruncToDouble(Value); }

	// Classification and comparison with tolerance

	static bool IsNaN(float A) { return std::isnan(A); }
	static bool IsNaN(double A) { return std::isnan(A); }
	static bool IsFinite(float A) { return std::isfinite(A); }
	static bool IsFinite(double A) { return std::isfinite(A); }

	static bool IsNearlyEqual(float A, float B, float ErrorTolerance = UE_SMALL_NUMBER) { return Abs(A - B) <= ErrorTolerance; }
	static bool IsNearlyEqual(double A, double B, double ErrorTolerance = UE_DOUBLE_SMALL_NUMBER) { return Abs(A - B) <= ErrorTolerance; }
	template <typename A, typename B, typename C = UE::Math::Private::TFloatResult<A, B>>
	requires UE::Math::Private::CMixedArithmetic<A, B, C>
	static bool IsNearlyEqual(A X, B Y, C ErrorTolerance = C(UE_DOUBLE_SMALL_NUMBER))
	{
		using R = UE::Math::Private::TFloatResult<A, B, C>;
		return IsNearlyEqual(R(X), R(Y), R(ErrorTolerance));
	}

	static bool IsNearlyZero(float Value, float ErrorTolerance = UE_SMALL_NUMBER) { return Abs(Value) <= ErrorTolerance; }
	static bool IsNearlyZero(double Value, double ErrorTolerance = UE_DOUBLE_SMALL_NUMBER) { return Abs(Value) <= ErrorTolerance; }

	template <typename A, typename B>
	requires UE::Math::Private::CMixedArithmetic<A, B>
	static bool IsNearlyZero(A Value, B ErrorTolerance)
	{
		using R = UE::Math::Private::TFloatResult<A, B>;
		return IsNearlyZero(R(Value), R(ErrorTolerance));
	}

	// Interpolation

	template <typename T, typename U>
	static constexpr T Lerp(const T& A, const T& B, const U& Alpha)
	{
		return T(A + Alpha * (B - A));
	}

	/** Moves Current towards Target at a speed proportional to the remaining distance; a speed of 0 jumps to Target. */
	static float FInterpTo(float Current, float Target, float DeltaTime, float InterpSpeed);
	static double FInterpTo(double Current, double Target, double DeltaTime, double InterpSpeed);
	/** Moves Current towards Target by at most DeltaTime * InterpSpeed; a speed of 0 jumps to Target. */
	static float FInterpConstantTo(float Current, float Target, float DeltaTime, float InterpSpeed);
	static double FInterpConstantTo(double Current, double Target, double DeltaTime, double InterpSpeed);

	/** Where Value lies within Range, as a fraction (0 at Range.X, 1 at Range.Y). */
	static double GetRangePct(const FVector2D& Range, double Value);
	/** Maps Value from InputRange onto OutputRange, clamping to the output range. */
	static double GetMappedRangeValueClamped(const FVector2D& InputRange, const FVector2D& OutputRange, double Value);
	/** Maps Value from InputRange onto OutputRange without clamping. */
	static double GetMappedRangeValueUnclamped(const FVector2D& InputRange, const FVector2D& OutputRange, double Value);

	static float GridSnap(float Location, float Grid);
	static double GridSnap(double Location, double Grid);

	// Process-wide random numbers: one deterministic stream, seeded 0 at start-up and reseeded by RandInit.
	// Thread-safe; code that needs its own sequence uses an FRandomStream.

	static void RandInit(int32 Seed);
	/** A random integer in [0, 2147483647]. */
	static int32 Rand();
	/** A random fraction in [0, 1). */
	static float FRand();
	/** A random integer in [Min, Max], both included. */
	static int32 RandRange(int32 Min, int32 Max);
	static int64 RandRange(int64 Min, int64 Max);
	/** A random value in [Min, Max). */
	static float RandRange(float Min, float Max) { return FRandRange(Min, Max); }
	static double RandRange(double Min, double Max) { return FRandRange(Min, Max); }
	static float FRandRange(float Min, float Max);
	static double FRandRange(double Min, double Max);
	/** A random integer in [0, A); 0 for A <= 0. */
	static int32 RandHelper(int32 A);
	static bool RandBool();
};
