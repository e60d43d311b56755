/*
 * Supplies the scalar helpers for wrapping and clamping angles, easing towards a target, mapping
 * ranges, snapping to a grid and drawing random numbers. The float and double overloads mostly
 * forward to shared templates, so a change there affects both. The random functions share one
 * global stream behind a mutex, so a draw in one thread advances the sequence for the others.
 */
#include "Math/UnrealMathUtility.h"

#include "Math/RandomStream.h"
#include "Math/Rotator.h"
#include "Math/Vector2D.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace
{
	void ReportFmodError(double X, double Y)
	{
		std::fprintf(stderr, "FMath::Fmod(X=%f, Y=%f): the divisor is (nearly) zero; returning 0\n", X, Y);
	}

	// The result lies in [-HalfTurn, HalfTurn] with both ends possible: 270 degrees becomes -90,
	// 540 becomes 180 and -540 becomes -180.
	template <typename T>
	T UnwindAngle(T A, T HalfTurn)
	{
		// Bring huge angles into one turn first so the loops below run at most once.
		A = std::fmod(A, HalfTurn * T(2));
		while (A > HalfTurn)
		{
			A -= HalfTurn * T(2);
		}
		while (A < -HalfTurn)
		{
			A += HalfTurn * T(2);
		}
		return A;
	}

	template <typename T>
	T ClampAngleOnArc(T AngleDegrees, T MinAngleDegrees, T MaxAngleDegrees)
	{
		// The arc runs upwards from Min to Max and may cross zero. Min 350 and Max 20 give a half
		// width of 15 around centre 5. An angle of 40 is 35 past the centre and returns 20, while
		// 200 wraps to -165 and returns -10.
		const T MaxDelta = T(FRotator::ClampAxis(MaxAngleDegrees - MinAngleDegrees) * 0.5);
		const T RangeCenter = T(FRotator::ClampAxis(MinAngleDegrees + MaxDelta));
		const T DeltaFromCenter = T(FRotator::NormalizeAxis(AngleDegrees - RangeCenter));
		if (DeltaFromCenter > MaxDelta)
		{
			return T(FRotator::NormalizeAxis(RangeCenter + MaxDelta));
		}
		if (DeltaFromCenter < -MaxDelta)
		{
			return T(FRotator::NormalizeAxis(RangeCenter - MaxDelta));
		}
		return T(FRotator::NormalizeAxis(AngleDegrees));
	}

	// Each call covers a fraction of the remaining distance, so the motion slows near the target.
	// From 0 to 100 with DeltaTime 0.1 and speed 5, the steps give 50, then 75.
	template <typename T>
	T InterpTo(T Current, T Target, T DeltaTime, T InterpSpeed)
	{
		if (InterpSpeed <= T(0))
		{
			return Target;
		}
		const T Dist = Target - Current;
		// Without this cut-off the value would creep towards Target in ever smaller steps.
		if (FMath::Square(Dist) < T(UE_SMALL_NUMBER))
		{
			return Target;
		}
		// Clamping the fraction to 1 prevents overshooting after a long frame.
		return Current + Dist * FMath::Clamp(DeltaTime * InterpSpeed, T(0), T(1));
	}

	template <typename T>
	T InterpConstantTo(T Current, T Target, T DeltaTime, T InterpSpeed)
	{
		if (InterpSpeed <= T(0))
		{
			return Target;
		}
		const T Dist = Target - Current;
		if (FMath::Square(Dist) < T(UE_SMALL_NUMBER))
		{
			return Target;
		}
		const T Step = InterpSpeed * DeltaTime;
		// The step has a fixed size: speed 50 and DeltaTime 0.1 move by 5, less only when the
		// target is nearer. DeltaTime must not be negative, or the clamp bounds would swap.
		return Current + FMath::Clamp(Dist, -Step, Step);
	}

	template <typename T>
	T SnapToGrid(T Location, T Grid)
	{
		if (Grid == T(0))
		{
			return Location;
		}
		// Adding half a cell before the floor rounds to the nearest multiple, with ties going up:
		// on a grid of 5, 7.5 becomes 10 and -7.5 becomes -5.
		return std::floor((Location + T(0.5) * Grid) / Grid) * Grid;
	}

	struct FGlobalRandom
	{
		// Must be held for any use of Stream, since drawing a number changes its state.
		std::mutex Mutex;
		FRandomStream Stream;
	};

	FGlobalRandom& GetGlobalRandom()
	{
		// A local static is constructed on first use, and the language makes that construction
		// thread-safe.
		static FGlobalRandom Global;
		return Global;
	}

	double GlobalFraction()
	{
		FGlobalRandom& Global = GetGlobalRandom();
		// The mutex is not recursive, so a caller must not already hold it.
		std::lock_guard<std::mutex> Lock(Global.Mutex);
		return double(Global.Stream.GetFraction());
	}
}

float FMath::Fmod(float X, float Y)
{
	if (Abs(Y) <= UE_SMALL_NUMBER)
	{
		ReportFmodError(X, Y);
		return 0.0f;
	}
	return std::fmod(X, Y);
}

double FMath::Fmod(double X, double Y)
{
	// A divisor this small is reported and gives 0, which keeps a NaN from spreading into the
	// angle code.
	if (Abs(Y) <= UE_DOUBLE_SMALL_NUMBER)
	{
		ReportFmodError(X, Y);
		return 0.0;
	}
	return std::fmod(X, Y);
}

float FMath::UnwindDegrees(float A)
{
	return UnwindAngle(A, 180.0f);
}

double FMath::UnwindDegrees(double A)
{
	return UnwindAngle(A, 180.0);
}

float FMath::UnwindRadians(float A)
{
	return UnwindAngle(A, UE_PI);
}

double FMath::UnwindRadians(double A)
{
	return UnwindAngle(A, UE_DOUBLE_PI);
}

float FMath::ClampAngle(float AngleDegrees, float MinAngleDegrees, float MaxAngleDegrees)
{
	return ClampAngleOnArc(AngleDegrees, MinAngleDegrees, MaxAngleDegrees);
}

double FMath::ClampAngle(double AngleDegrees, double MinAngleDegrees, double MaxAngleDegrees)
{
	return ClampAngleOnArc(AngleDegrees, MinAngleDegrees, MaxAngleDegrees);
}

float FMath::FInterpTo(float Current, float Target, float DeltaTime, float InterpSpeed)
{
	return InterpTo(Current, Target, DeltaTime, InterpSpeed);
}

double FMath::FInterpTo(double Current, double Target, double DeltaTime, double InterpSpeed)
{
	return InterpTo(Current, Target, DeltaTime, InterpSpeed);
}

float FMath::FInterpConstantTo(float Current, float Target, float DeltaTime, float InterpSpeed)
{
	return InterpConstantTo(Current, Target, DeltaTime, InterpSpeed);
}

double FMath::FInterpConstantTo(double Current, double Target, double DeltaTime, double InterpSpeed)
{
	return InterpConstantTo(Current, Target, DeltaTime, InterpSpeed);
}

double FMath::GetRangePct(const FVector2D& Range, double Value)
{
	const double Divisor = Range.Y - Range.X;
	if (IsNearlyZero(Divisor))
	{
		// An empty range: everything at or past its end counts as all the way through.
		return (Value >= Range.Y) ? 1.0 : 0.0;
	}
	// The result is not clamped, and a descending range works too: 2.5 in (10, 0) gives -7.5 / -10
	// = 0.75.
	return (Value - Range.X) / Divisor;
}

double FMath::GetMappedRangeValueClamped(const FVector2D& InputRange, const FVector2D& OutputRange, double Value)
{
	// Mapping 15 from (0, 10) to (100, 200) stops at 200 here, where the unclamped version gives
	// 250.
	const double ClampedPct = Clamp(GetRangePct(InputRange, Value), 0.0, 1.0);
	return Lerp(OutputRange.X, OutputRange.Y, ClampedPct);
}

double FMath::GetMappedRangeValueUnclamped(const FVector2D& InputRange, const FVector2D& OutputRange, double Value)
{
	return Lerp(OutputRange.X, OutputRange.Y, GetRangePct(InputRange, Value));
}

float FMath::GridSnap(float Location, float Grid)
{
	return SnapToGrid(Location, Grid);
}

double FMath::GridSnap(double Location, double Grid)
{
	return SnapToGrid(Location, Grid);
}

void FMath::RandInit(int32 Seed)
{
	FGlobalRandom& Global = GetGlobalRandom();
	std::lock_guard<std::mutex> Lock(Global.Mutex);
	Global.Stream.Initialize(Seed);
}

int32 FMath::Rand()
{
	FGlobalRandom& Global = GetGlobalRandom();
	std::lock_guard<std::mutex> Lock(Global.Mutex);
	// Dropping the lowest bit leaves 31 bits, so the result is never negative.
	return int32(Global.Stream.GetUnsignedInt() >> 1);
}

float FMath::FRand()
{
	return float(GlobalFraction());
}

int32 FMath::RandHelper(int32 A)
{
	if (A <= 0)
	{
		return 0;
	}
	return Min(int32(GlobalFraction() * double(A)), A - 1);
}

int32 FMath::RandRange(int32 Min, int32 Max)
{
	// The count is taken in 64 bits because the full int32 range holds 2^32 values. If Max is
	// below Min, the call below returns 0 and the result is Min.
	const int64 Range = int64(Max) - int64(Min) + 1;
	return int32(RandRange(int64(0), Range - 1) + Min);
}

int64 FMath::RandRange(int64 Min, int64 Max)
{
	const int64 Range = Max - Min + 1;
	if (Range <= 0)
	{
		return Min;
	}
	const int64 Offset = int64(GlobalFraction() * double(Range));
	return Min + FMath::Min(Offset, Range - 1);
}

float FMath::FRandRange(float Min, float Max)
{
	return Min + (Max - Min) * FRand();
}

double FMath::FRandRange(double Min, double Max)
{
	return Min + (Max - Min) * GlobalFraction();
}

bool FMath::RandBool()
{
	return RandRange(0, 1) == 1;
}

// Does not return: it reports the bad index and ends the process.
void UE::Math::Private::ReportIndexOutOfRange(const char* TypeName, int32 Index, int32 Count)
{
	std::fprintf(stderr, "Fatal: %s component index %d is out of range [0, %d)\n", TypeName, int(Index), int(Count));
	std::abort();
}
