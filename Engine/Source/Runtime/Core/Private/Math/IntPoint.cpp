/*
 * Provides checked component access, length and text output for a pair of 32-bit integers.
 */
#include "Math/IntPoint.h"

#include "Containers/UnrealString.h"

int32& FIntPoint::operator[](int32 Index)
{
	if (Index < 0 || Index >= 2)
	{
		UE::Math::Private::ReportIndexOutOfRange("FIntPoint", Index, 2);
	}
	return (Index == 0) ? X : Y;
}

int32 FIntPoint::operator[](int32 Index) const
{
	return const_cast<FIntPoint&>(*this)[Index];
}

// The fraction is dropped: (1, 1) has length 1, not 1.414.
int32 FIntPoint::Size() const
{
	return int32(FMath::Sqrt(double(SizeSquared())));
}

FString FIntPoint::ToString() const
{
	return FString::Printf(TEXT("X=%d Y=%d"), X, Y);
}
