/*
 * Pins the exact text that ToString gives for the math types, including digit counts, separators
 * and field order. The single test fills a table of actual and expected strings, then compares
 * each pair as UTF-8 so that a mismatch prints readable text.
 */
#include "MathTestHelpers.h"

#include "Containers/StringConv.h"
#include "Containers/UnrealString.h"

#include <string>

namespace
{
	std::string Utf8(const FString& Text)
	{
		return std::string(TCHAR_TO_UTF8(*Text));
	}

	TEST(MathToStringTest, EngineFormats)
	{
		struct FCase
		{
			FString Actual;
			const char* Expected;
		};
		// Precision differs by type: vectors round to three decimals, so 1234.56789 prints as
		// 1234.568, while rotators print six and quaternions nine. The FTransform row lists
		// translation, then pitch, yaw and roll, then scale.
		const FCase Cases[] = {
		    {FVector(1.0, -2.5, 1234.56789).ToString(), "X=1.000 Y=-2.500 Z=1234.568"},
		    {FVector3f(0.5f, 0.0f, -1.0f).ToString(), "X=0.500 Y=0.000 Z=-1.000"},
		    {FVector2D(3.0, 4.0).ToString(), "X=3.000 Y=4.000"},
		    {FVector4(1.0, 2.0, 3.0, 4.0).ToString(), "X=1.000 Y=2.000 Z=3.000 W=4.000"},
		    {FRotator(10.0, -20.0, 30.5).ToString(), "P=10.000000 Y=-20.000000 R=30.500000"},
		    {FQuat::Identity.ToString(), "X=0.000000000 Y=0.000000000 Z=0.000000000 W=1.000000000"},
		    {FIntPoint(16, -3).ToString(), "X=16 Y=-3"},
		    {FIntVector(1, 2, 3).ToString(), "X=1 Y=2 Z=3"},
		    {FIntRect(0, 0, 16, 8).ToString(), "Min=(X=0 Y=0) Max=(X=16 Y=8)"},
		    {FColor(255, 128, 0).ToString(), "(R=255,G=128,B=0,A=255)"},
		    {FLinearColor(1.0f, 0.5f, 0.0f).ToString(), "(R=1.000000,G=0.500000,B=0.000000,A=1.000000)"},
		    {FBox(FVector(0.0), FVector(1.0)).ToString(), "IsValid=true, Min=(X=0.000 Y=0.000 Z=0.000), Max=(X=1.000 Y=1.000 Z=1.000)"},
		    {FTransform(FRotator(10.0, 20.0, 30.0), FVector(1.0, 2.0, 3.0), FVector(2.0)).ToString(),
		     "1.000000,2.000000,3.000000|10.000000,20.000000,30.000000|2.000000,2.000000,2.000000"},
		};
		for (const FCase& Case : Cases)
		{
			EXPECT_EQ(Utf8(Case.Actual), Case.Expected);
		}
	}
}
