/*
 * Clips, merges, grows and scales integer rectangles by working on their Min and Max corners.
 */
#include "Math/IntRect.h"

#include "Containers/UnrealString.h"

#include "Math/UnrealMathUtility.h"

void FIntRect::Clip(const FIntRect& R)
{
	// For X ranges 0 to 10 and 20 to 30 these steps give Min 20 and Max 10; the last step lifts
	// Max to 20.
	Min = Min.ComponentMax(R.Min);
	Max = Max.ComponentMin(R.Max);
	// Keep Max at or past Min, so a missed clip reads as empty rather than negative.
	Max = Max.ComponentMax(Min);
}

void FIntRect::Union(const FIntRect& R)
{
	Min = Min.ComponentMin(R.Min);
	Max = Max.ComponentMax(R.Max);
}

// Moves every side by Amount, so width and height change by twice that; a negative value shrinks.
void FIntRect::InflateRect(int32 Amount)
{
	Min -= FIntPoint(Amount);
	Max += FIntPoint(Amount);
}

FIntRect FIntRect::Scale(double Fraction) const
{
	// Rounding corners rather than sizes keeps shared edges shared: at 0.25, X ranges 0 to 3 and 3
	// to 7 become 0 to 1 and 1 to 2.
	const FIntPoint ScaledMin(FMath::RoundToInt32(Min.X * Fraction), FMath::RoundToInt32(Min.Y * Fraction));
	const FIntPoint ScaledMax(FMath::RoundToInt32(Max.X * Fraction), FMath::RoundToInt32(Max.Y * Fraction));
	return FIntRect(ScaledMin, ScaledMax);
}

FString FIntRect::ToString() const
{
	return FString::Printf(TEXT("Min=(%s) Max=(%s)"), *Min.ToString(), *Max.ToString());
}
