/*
 * Implements the four-component double vector, including conversion from a colour with alpha in W.
 * W takes part in indexing, Equals, ContainsNaN and ToString, but not in IsNearlyZero3 or
 * GetSafeNormal.
 */
#include "Math/Vector4.h"

#include "Containers/UnrealString.h"

#include "Math/LinearColor.h"

FVector4::FVector4(const FLinearColor& Color) : X(double(Color.R)), Y(double(Color.G)), Z(double(Color.B)), W(double(Color.A)) {}

double& FVector4::operator[](int32 Index)
{
	switch (Index)
	{
		case 0:
			return X;
		case 1:
			return Y;
		case 2:
			return Z;
		case 3:
			return W;
		default:
			UE::Math::Private::ReportIndexOutOfRange("FVector4", Index, 4);
	}
}

double FVector4::operator[](int32 Index) const
{
	return const_cast<FVector4&>(*this)[Index];
}

bool FVector4::Equals(const FVector4& V, double Tolerance) const
{
	return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance &&
	       FMath::Abs(W - V.W) <= Tolerance;
}

// W is ignored, so (0, 0, 0, 1) counts as nearly zero.
bool FVector4::IsNearlyZero3(double Tolerance) const
{
	return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
}

bool FVector4::ContainsNaN() const
{
	return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z) || !FMath::IsFinite(W);
}

FVector4 FVector4::GetSafeNormal(double Tolerance) const
{
	// The three-component version does the work, including its zero result for short input. W is
	// then cleared, so (0, 3, 4, 7) becomes (0, 0.6, 0.8, 0).
	const FVector Normal = FVector(X, Y, Z).GetSafeNormal(Tolerance);
	return FVector4(Normal, 0.0);
}

FString FVector4::ToString() const
{
	return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f W=%3.3f"), X, Y, Z, W);
}
