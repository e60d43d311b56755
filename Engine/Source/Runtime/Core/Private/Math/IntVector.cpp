/*
 * Provides conversion from FVector, checked component access, length and text output for three
 * 32-bit integers.
 */
#include "Math/IntVector.h"

#include "Containers/UnrealString.h"

#include "Math/Vector.h"

// Truncation goes toward zero: 1.9 becomes 1 and -1.9 becomes -1.
FIntVector::FIntVector(const FVector& V) : X(FMath::TruncToInt32(V.X)), Y(FMath::TruncToInt32(V.Y)), Z(FMath::TruncToInt32(V.Z)) {}

int32& FIntVector::operator[](int32 Index)
{
	if (Index < 0 || Index >= 3)
	{
		UE::Math::Private::ReportIndexOutOfRange("FIntVector", Index, 3);
	}
	return (Index == 0) ? X : ((Index == 1) ? Y : Z);
}

int32 FIntVector::operator[](int32 Index) const
{
	return const_cast<FIntVector&>(*this)[Index];
}

int32 FIntVector::Size() const
{
	// Summed in double because int32 squares overflow early: 50000 squared is already
	// 2,500,000,000.
	const double SquareSum = double(X) * X + double(Y) * Y + double(Z) * Z;
	return int32(FMath::Sqrt(SquareSum));
}

FString FIntVector::ToString() const
{
	return FString::Printf(TEXT("X=%d Y=%d Z=%d"), X, Y, Z);
}
