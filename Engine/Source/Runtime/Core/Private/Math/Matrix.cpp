/*
 * Implements a 4x4 matrix for row vectors: a point is multiplied from the left, rows 0 to 2 hold
 * the scaled X, Y and Z axes, and row 3 holds the translation. Transforms funnel through
 * TransformFVector4, and axis reads go through AxisRow, which aborts on a bad axis. Scale helpers
 * measure the rows, inversion comes in a checked and an unchecked form, and the frustum getters
 * combine columns into planes.
 */
#include "Math/Matrix.h"

#include "Math/Quat.h"
#include "Math/RotationMatrix.h"
#include "Math/Rotator.h"

#include <cstdio>
#include <cstdlib>

namespace
{
	[[noreturn]] void ReportBadAxis(const char* Function, int32 Axis)
	{
		std::fprintf(stderr, "Fatal: FMatrix::%s: %d names no axis (expected X, Y or Z)\n", Function, int(Axis));
		std::abort();
	}

	int32 AxisRow(EAxis::Type Axis, const char* Function)
	{
		switch (Axis)
		{
			case EAxis::X:
				return 0;
			case EAxis::Y:
				return 1;
			case EAxis::Z:
				return 2;
			default:
				ReportBadAxis(Function, int32(Axis));
		}
	}

	// Takes the inequality A*x + B*y + C*z + D >= 0 that holds inside the volume. Negating the
	// normal makes it point outward, and since a plane here satisfies N dot P = W, D keeps its
	// sign. For z >= 10 (C = 1, D = -10) the result is normal (0, 0, -1) with W = -10.
	bool MakeFrustumPlane(double A, double B, double C, double D, FPlane& OutPlane)
	{
		const double LengthSquared = A * A + B * B + C * C;
		// With almost no normal there is no plane to describe; OutPlane is then left untouched.
		if (LengthSquared > UE_DELTA * UE_DELTA)
		{
			const double InvLength = FMath::InvSqrt(LengthSquared);
			OutPlane = FPlane(-A * InvLength, -B * InvLength, -C * InvLength, D * InvLength);
			return true;
		}
		return false;
	}

	// Leaves out the fourth column. The callers that take a tolerance compare it with this squared
	// length, so it is in squared units.
	double RowSizeSquared(const FMatrix& Matrix, int32 Row)
	{
		return FMath::Square(Matrix.M[Row][0]) + FMath::Square(Matrix.M[Row][1]) + FMath::Square(Matrix.M[Row][2]);
	}
}

// Each plane becomes a row, with its W stored in the fourth column without a sign change.
FMatrix::FMatrix(const FPlane& InX, const FPlane& InY, const FPlane& InZ, const FPlane& InW)
{
	const FPlane* Rows[4] = {&InX, &InY, &InZ, &InW};
	for (int32 Row = 0; Row < 4; ++Row)
	{
		M[Row][0] = Rows[Row]->X;
		M[Row][1] = Rows[Row]->Y;
		M[Row][2] = Rows[Row]->Z;
		M[Row][3] = Rows[Row]->W;
	}
}

// The fourth column becomes 0, 0, 0, 1, so positions keep W = 1 when transformed.
FMatrix::FMatrix(const FVector& InX, const FVector& InY, const FVector& InZ, const FVector& InW)
    : FMatrix(FPlane(InX, 0.0), FPlane(InY, 0.0), FPlane(InZ, 0.0), FPlane(InW, 1.0))
{
}

void FMatrix::SetIdentity()
{
	*this = Identity;
}

// With row vectors the left matrix applies first: V * (A * B) equals (V * A) * B. Swapping the
// operands generally changes the result.
FMatrix FMatrix::operator*(const FMatrix& Other) const
{
	FMatrix Result;
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Col = 0; Col < 4; ++Col)
		{
			Result.M[Row][Col] =
			    M[Row][0] * Other.M[0][Col] + M[Row][1] * Other.M[1][Col] + M[Row][2] * Other.M[2][Col] + M[Row][3] * Other.M[3][Col];
		}
	}
	return Result;
}

FMatrix FMatrix::operator+(const FMatrix& Other) const
{
	FMatrix Result;
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Col = 0; Col < 4; ++Col)
		{
			Result.M[Row][Col] = M[Row][Col] + Other.M[Row][Col];
		}
	}
	return Result;
}

FMatrix FMatrix::operator*(double Scale) const
{
	FMatrix Result;
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Col = 0; Col < 4; ++Col)
		{
			Result.M[Row][Col] = M[Row][Col] * Scale;
		}
	}
	return Result;
}

bool FMatrix::operator==(const FMatrix& Other) const
{
	return Equals(Other, 0.0);
}

bool FMatrix::Equals(const FMatrix& Other, double Tolerance) const
{
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Col = 0; Col < 4; ++Col)
		{
			// Written as a negated <= so that a NaN difference counts as unequal; a plain > test
			// would let it pass.
			if (!(FMath::Abs(M[Row][Col] - Other.M[Row][Col]) <= Tolerance))
			{
				return false;
			}
		}
	}
	return true;
}

FVector4 FMatrix::TransformFVector4(const FVector4& V) const
{
	FVector4 Result;
	Result.X = V.X * M[0][0] + V.Y * M[1][0] + V.Z * M[2][0] + V.W * M[3][0];
	Result.Y = V.X * M[0][1] + V.Y * M[1][1] + V.Z * M[2][1] + V.W * M[3][1];
	Result.Z = V.X * M[0][2] + V.Y * M[1][2] + V.Z * M[2][2] + V.W * M[3][2];
	Result.W = V.X * M[0][3] + V.Y * M[1][3] + V.Z * M[2][3] + V.W * M[3][3];
	return Result;
}

FVector4 FMatrix::TransformPosition(const FVector& V) const
{
	// W = 1 brings in row 3, the translation. The result is not divided by W, which matters for
	// projection matrices.
	return TransformFVector4(FVector4(V.X, V.Y, V.Z, 1.0));
}

FVector4 FMatrix::TransformVector(const FVector& V) const
{
	// W = 0 cancels row 3, so directions and offsets rotate and scale but don't move.
	return TransformFVector4(FVector4(V.X, V.Y, V.Z, 0.0));
}

FVector FMatrix::InverseTransformPosition(const FVector& V) const
{
	// Needs an invertible matrix, as InverseFast does no check. The inverse is rebuilt on every
	// call, so for many points it is cheaper to invert once and reuse it.
	return InverseFast().TransformPosition(V);
}

FVector FMatrix::InverseTransformVector(const FVector& V) const
{
	return InverseFast().TransformVector(V);
}

FMatrix FMatrix::GetTransposed() const
{
	FMatrix Result;
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Col = 0; Col < 4; ++Col)
		{
			Result.M[Row][Col] = M[Col][Row];
		}
	}
	return Result;
}

double FMatrix::Determinant() const
{
	// Expansion along the first column, each minor expanded along its second column.
	return M[0][0] * (M[1][1] * (M[2][2] * M[3][3] - M[2][3] * M[3][2]) - M[2][1] * (M[1][2] * M[3][3] - M[1][3] * M[3][2]) +
	                  M[3][1] * (M[1][2] * M[2][3] - M[1][3] * M[2][2])) -
	       M[1][0] * (M[0][1] * (M[2][2] * M[3][3] - M[2][3] * M[3][2]) - M[2][1] * (M[0][2] * M[3][3] - M[0][3] * M[3][2]) +
	                  M[3][1] * (M[0][2] * M[2][3] - M[0][3] * M[2][2])) +
	       M[2][0] * (M[0][1] * (M[1][2] * M[3][3] - M[1][3] * M[3][2]) - M[1][1] * (M[0][2] * M[3][3] - M[0][3] * M[3][2]) +
	                  M[3][1] * (M[0][2] * M[1][3] - M[0][3] * M[1][2])) -
	       M[3][0] * (M[0][1] * (M[1][2] * M[2][3] - M[1][3] * M[2][2]) - M[1][1] * (M[0][2] * M[2][3] - M[0][3] * M[2][2]) +
	                  M[2][1] * (M[0][2] * M[1][3] - M[0][3] * M[1][2]));
}

// Covers only the upper 3x3 part. A negative value means the axes are mirrored: scale (1, 1, -1)
// gives -1.
double FMatrix::RotDeterminant() const
{
	return M[0][0] * (M[1][1] * M[2][2] - M[1][2] * M[2][1]) - M[1][0] * (M[0][1] * M[2][2] - M[0][2] * M[2][1]) +
	       M[2][0] * (M[0][1] * M[1][2] - M[0][2] * M[1][1]);
}

// Requires a nonzero determinant; a singular matrix divides by zero and fills the result with
// infinities or NaN. Inverse() is the checked form.
FMatrix FMatrix::InverseFast() const
{
	// Adjugate from 2x2 sub-determinants of the top two and bottom two rows, divided by the determinant.
	const double S0 = M[0][0] * M[1][1] - M[1][0] * M[0][1];
	const double S1 = M[0][0] * M[1][2] - M[1][0] * M[0][2];
	const double S2 = M[0][0] * M[1][3] - M[1][0] * M[0][3];
	const double S3 = M[0][1] * M[1][2] - M[1][1] * M[0][2];
	const double S4 = M[0][1] * M[1][3] - M[1][1] * M[0][3];
	const double S5 = M[0][2] * M[1][3] - M[1][2] * M[0][3];
	const double C5 = M[2][2] * M[3][3] - M[3][2] * M[2][3];
	const double C4 = M[2][1] * M[3][3] - M[3][1] * M[2][3];
	const double C3 = M[2][1] * M[3][2] - M[3][1] * M[2][2];
	const double C2 = M[2][0] * M[3][3] - M[3][0] * M[2][3];
	const double C1 = M[2][0] * M[3][2] - M[3][0] * M[2][2];
	const double C0 = M[2][0] * M[3][1] - M[3][0] * M[2][1];

	// Each S from the top rows pairs with the C built from the other two columns, so their indices
	// add to 5. For scale (2, 4, 5), S0 = 8 and C5 = 5 give a determinant of 40.
	const double InvDet = 1.0 / (S0 * C5 - S1 * C4 + S2 * C3 + S3 * C2 - S4 * C1 + S5 * C0);

	FMatrix Result;
	// For that same scale this entry is 4 * 5 / 40 = 0.5, the reciprocal of 2.
	Result.M[0][0] = (M[1][1] * C5 - M[1][2] * C4 + M[1][3] * C3) * InvDet;
	Result.M[0][1] = (-M[0][1] * C5 + M[0][2] * C4 - M[0][3] * C3) * InvDet;
	Result.M[0][2] = (M[3][1] * S5 - M[3][2] * S4 + M[3][3] * S3) * InvDet;
	Result.M[0][3] = (-M[2][1] * S5 + M[2][2] * S4 - M[2][3] * S3) * InvDet;
	Result.M[1][0] = (-M[1][0] * C5 + M[1][2] * C2 - M[1][3] * C1) * InvDet;
	Result.M[1][1] = (M[0][0] * C5 - M[0][2] * C2 + M[0][3] * C1) * InvDet;
	Result.M[1][2] = (-M[3][0] * S5 + M[3][2] * S2 - M[3][3] * S1) * InvDet;
	Result.M[1][3] = (M[2][0] * S5 - M[2][2] * S2 + M[2][3] * S1) * InvDet;
	Result.M[2][0] = (M[1][0] * C4 - M[1][1] * C2 + M[1][3] * C0) * InvDet;
	Result.M[2][1] = (-M[0][0] * C4 + M[0][1] * C2 - M[0][3] * C0) * InvDet;
	Result.M[2][2] = (M[3][0] * S4 - M[3][1] * S2 + M[3][3] * S0) * InvDet;
	Result.M[2][3] = (-M[2][0] * S4 + M[2][1] * S2 - M[2][3] * S0) * InvDet;
	Result.M[3][0] = (-M[1][0] * C3 + M[1][1] * C1 - M[1][2] * C0) * InvDet;
	Result.M[3][1] = (M[0][0] * C3 - M[0][1] * C1 + M[0][2] * C0) * InvDet;
	Result.M[3][2] = (-M[3][0] * S3 + M[3][1] * S1 - M[3][2] * S0) * InvDet;
	Result.M[3][3] = (M[2][0] * S3 - M[2][1] * S1 + M[2][2] * S0) * InvDet;
	return Result;
}

FMatrix FMatrix::Inverse() const
{
	// The determinant test below catches only exact zero. A scale of 1e-9 on all axes has
	// determinant 1e-27, which would pass it and yield entries near 1e9.
	if (GetScaledAxis(EAxis::X).IsNearlyZero(UE_SMALL_NUMBER) && GetScaledAxis(EAxis::Y).IsNearlyZero(UE_SMALL_NUMBER) &&
	    GetScaledAxis(EAxis::Z).IsNearlyZero(UE_SMALL_NUMBER))
	{
		return Identity;
	}
	const double Det = Determinant();
	// Overflow can make the determinant infinite or NaN, and NaN compares unequal to 0, hence the
	// separate finiteness test. Callers get identity, with no sign that inversion failed.
	if (Det == 0.0 || !FMath::IsFinite(Det))
	{
		return Identity;
	}
	return InverseFast();
}

void FMatrix::RemoveScaling(double Tolerance)
{
	for (int32 Row = 0; Row < 3; ++Row)
	{
		const double SquareSum = RowSizeSquared(*this, Row);
		// Rows at or under the tolerance stay as they are, which also avoids dividing by zero. A
		// row (0, 3, 4) has squared length 25 and becomes (0, 0.6, 0.8).
		if (SquareSum > Tolerance)
		{
			const double Scale = FMath::InvSqrt(SquareSum);
			M[Row][0] *= Scale;
			M[Row][1] *= Scale;
			M[Row][2] *= Scale;
		}
	}
}

FMatrix FMatrix::GetMatrixWithoutScale(double Tolerance) const
{
	FMatrix Result = *this;
	Result.RemoveScaling(Tolerance);
	return Result;
}

// Normalises the rows in place like RemoveScaling and returns the lengths removed. A row too short
// to normalise reports 0 and is left unchanged. Lengths are never negative, so a mirrored axis
// keeps its flip in the matrix rather than in the scale.
FVector FMatrix::ExtractScaling(double Tolerance)
{
	double Scale[3] = {0.0, 0.0, 0.0};
	for (int32 Row = 0; Row < 3; ++Row)
	{
		const double SquareSum = RowSizeSquared(*this, Row);
		if (SquareSum > Tolerance)
		{
			Scale[Row] = FMath::Sqrt(SquareSum);
			const double InvScale = 1.0 / Scale[Row];
			M[Row][0] *= InvScale;
			M[Row][1] *= InvScale;
			M[Row][2] *= InvScale;
		}
	}
	return FVector(Scale[0], Scale[1], Scale[2]);
}

// Reports the same lengths as ExtractScaling, but leaves the matrix alone.
FVector FMatrix::GetScaleVector(double Tolerance) const
{
	double Scale[3] = {0.0, 0.0, 0.0};
	for (int32 Row = 0; Row < 3; ++Row)
	{
		const double SquareSum = RowSizeSquared(*this, Row);
		if (SquareSum > Tolerance)
		{
			Scale[Row] = FMath::Sqrt(SquareSum);
		}
	}
	return FVector(Scale[0], Scale[1], Scale[2]);
}

double FMatrix::GetMaximumAxisScale() const
{
	// Squares order the same way as lengths, so one square root at the end is enough.
	const double MaxRowScaleSquared = FMath::Max3(RowSizeSquared(*this, 0), RowSizeSquared(*this, 1), RowSizeSquared(*this, 2));
	return FMath::Sqrt(MaxRowScaleSquared);
}

FMatrix FMatrix::RemoveTranslation() const
{
	FMatrix Result = *this;
	Result.M[3][0] = 0.0;
	Result.M[3][1] = 0.0;
	Result.M[3][2] = 0.0;
	return Result;
}

// Moves the result after the existing transform, in its output space. With a fourth column of 0,
// 0, 0, 1 this equals multiplying by a translation matrix on the right.
FMatrix FMatrix::ConcatTranslation(const FVector& Translation) const
{
	FMatrix Result = *this;
	Result.M[3][0] += Translation.X;
	Result.M[3][1] += Translation.Y;
	Result.M[3][2] += Translation.Z;
	return Result;
}

bool FMatrix::ContainsNaN() const
{
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Col = 0; Col < 4; ++Col)
		{
			// Tests for finiteness, so infinities are reported as well as NaN.
			if (!FMath::IsFinite(M[Row][Col]))
			{
				return true;
			}
		}
	}
	return false;
}

void FMatrix::SetOrigin(const FVector& NewOrigin)
{
	M[3][0] = NewOrigin.X;
	M[3][1] = NewOrigin.Y;
	M[3][2] = NewOrigin.Z;
}

FVector FMatrix::GetScaledAxis(EAxis::Type Axis) const
{
	const int32 Row = AxisRow(Axis, "GetScaledAxis");
	return FVector(M[Row][0], M[Row][1], M[Row][2]);
}

void FMatrix::GetScaledAxes(FVector& X, FVector& Y, FVector& Z) const
{
	X = GetScaledAxis(EAxis::X);
	Y = GetScaledAxis(EAxis::Y);
	Z = GetScaledAxis(EAxis::Z);
}

FVector FMatrix::GetUnitAxis(EAxis::Type Axis) const
{
	// The safe normal turns a zero-length axis into a zero vector instead of dividing by zero.
	return GetScaledAxis(Axis).GetSafeNormal();
}

void FMatrix::GetUnitAxes(FVector& X, FVector& Y, FVector& Z) const
{
	X = GetUnitAxis(EAxis::X);
	Y = GetUnitAxis(EAxis::Y);
	Z = GetUnitAxis(EAxis::Z);
}

// Writes three entries and leaves the row's fourth column alone.
void FMatrix::SetAxis(int32 i, const FVector& Axis)
{
	if (i < 0 || i > 2)
	{
		UE::Math::Private::ReportIndexOutOfRange("FMatrix axis", i, 3);
	}
	M[i][0] = Axis.X;
	M[i][1] = Axis.Y;
	M[i][2] = Axis.Z;
}

// A null pointer means "keep this row", so callers can replace some of the axes or just the
// origin.
void FMatrix::SetAxes(const FVector* Axis0, const FVector* Axis1, const FVector* Axis2, const FVector* Origin)
{
	const FVector* Axes[3] = {Axis0, Axis1, Axis2};
	for (int32 i = 0; i < 3; ++i)
	{
		if (Axes[i] != nullptr)
		{
			SetAxis(i, *Axes[i]);
		}
	}
	if (Origin != nullptr)
	{
		SetOrigin(*Origin);
	}
}

FVector FMatrix::GetColumn(int32 i) const
{
	if (i < 0 || i > 3)
	{
		UE::Math::Private::ReportIndexOutOfRange("FMatrix column", i, 4);
	}
	return FVector(M[0][i], M[1][i], M[2][i]);
}

// Fills rows 0 to 2 only. Row 3 of the column must be written separately, as FLookAtMatrix does
// for its translation terms.
void FMatrix::SetColumn(int32 i, const FVector& Value)
{
	if (i < 0 || i > 3)
	{
		UE::Math::Private::ReportIndexOutOfRange("FMatrix column", i, 4);
	}
	M[0][i] = Value.X;
	M[1][i] = Value.Y;
	M[2][i] = Value.Z;
}

// Clip coordinates satisfy -W <= X, Y <= W and 0 <= Z <= W inside the volume; each plane is one of
// those inequalities written as a combination of the matrix's columns.
bool FMatrix::GetFrustumNearPlane(FPlane& OutPlane) const
{
	// Z >= 0 needs column 2 alone. For a perspective matrix with planes at 10 and 100, C is about
	// 1.111 and D about -11.11, which normalises to W = -10.
	return MakeFrustumPlane(M[0][2], M[1][2], M[2][2], M[3][2], OutPlane);
}

bool FMatrix::GetFrustumFarPlane(FPlane& OutPlane) const
{
	// W - Z >= 0. With the far plane at infinity the Z terms are 1 - 1 = 0, so a plain perspective
	// matrix leaves no normal and this returns false.
	return MakeFrustumPlane(M[0][3] - M[0][2], M[1][3] - M[1][2], M[2][3] - M[2][2], M[3][3] - M[3][2], OutPlane);
}

bool FMatrix::GetFrustumLeftPlane(FPlane& OutPlane) const
{
	// X >= -W becomes W + X >= 0, hence column 3 plus column 0.
	return MakeFrustumPlane(M[0][3] + M[0][0], M[1][3] + M[1][0], M[2][3] + M[2][0], M[3][3] + M[3][0], OutPlane);
}

bool FMatrix::GetFrustumRightPlane(FPlane& OutPlane) const
{
	return MakeFrustumPlane(M[0][3] - M[0][0], M[1][3] - M[1][0], M[2][3] - M[2][0], M[3][3] - M[3][0], OutPlane);
}

bool FMatrix::GetFrustumTopPlane(FPlane& OutPlane) const
{
	// Y <= W becomes W - Y >= 0, so column 1 is subtracted; the bottom plane adds it.
	return MakeFrustumPlane(M[0][3] - M[0][1], M[1][3] - M[1][1], M[2][3] - M[2][1], M[3][3] - M[3][1], OutPlane);
}

bool FMatrix::GetFrustumBottomPlane(FPlane& OutPlane) const
{
	return MakeFrustumPlane(M[0][3] + M[0][1], M[1][3] + M[1][1], M[2][3] + M[2][1], M[3][3] + M[3][1], OutPlane);
}

FRotator FMatrix::Rotator() const
{
	const FVector XAxis = GetScaledAxis(EAxis::X);
	const FVector YAxis = GetScaledAxis(EAxis::Y);
	const FVector ZAxis = GetScaledAxis(EAxis::Z);

	// Pitch and yaw come from the X axis alone, and its length cancels inside Atan2. The square
	// root is never negative, which keeps pitch within -90 to 90 degrees. Roll must be 0 here
	// because the reference matrix below is built from this rotator.
	FRotator Rotator(FMath::RadiansToDegrees(FMath::Atan2(XAxis.Z, FMath::Sqrt(FMath::Square(XAxis.X) + FMath::Square(XAxis.Y)))),
	                 FMath::RadiansToDegrees(FMath::Atan2(XAxis.Y, XAxis.X)), 0.0);

	// Roll is the angle of this matrix's Y and Z axes against the Y axis of the same pitch and yaw without roll.
	const FVector SYAxis = FRotationMatrix(Rotator).GetScaledAxis(EAxis::Y);
	// With no roll, Y lines up with the reference and Z is perpendicular to it, so the angle is 0.
	Rotator.Roll = FMath::RadiansToDegrees(FMath::Atan2(ZAxis | SYAxis, YAxis | SYAxis));
	return Rotator;
}

FQuat FMatrix::ToQuat() const
{
	return FQuat(*this);
}
