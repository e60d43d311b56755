/*
 * Implements the quaternion rotations that the rotator, matrix and transform code builds on. The
 * rotation and angle formulas assume unit length, which Normalize restores. Constructors and
 * static makers bring in matrices, rotators, axis-angle pairs and pairs of directions, while
 * Rotator and ToMatrix lead back out. A quaternion and its negation describe the same rotation, so
 * Equals, AngularDistance and the Slerp functions treat both signs alike.
 */
#include "Math/Quat.h"

#include "Containers/UnrealString.h"

#include "Math/Matrix.h"
#include "Math/Rotator.h"

namespace
{
	// NormAB stands for |A||B|. With A=(1,0,0), B=(0,1,0) and NormAB=1, W is 1 and the cross
	// product is (0,0,1); normalised this is (0,0,0.707,0.707), a 90 degree turn about Z.
	FQuat FindBetweenHelper(const FVector& A, const FVector& B, double NormAB)
	{
		double W = NormAB + FVector::DotProduct(A, B);
		FQuat Result;
		// The limit scales with NormAB, so the test for opposite directions does not depend on the
		// lengths of the vectors.
		if (W >= 1e-6f * NormAB)
		{
			// Half-way quaternion: cross product for the axis, |A||B| + A.B for the real part.
			Result = FQuat(A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X, W);
		}
		else
		{
			// Opposite directions: any axis perpendicular to A will do; build one from A's larger components.
			W = 0.0;
			Result = (FMath::Abs(A.X) > FMath::Abs(A.Y)) ? FQuat(-A.Z, 0.0, A.X, W) : FQuat(0.0, -A.Z, A.Y, W);
		}
		Result.Normalize();
		return Result;
	}
}

FQuat::FQuat(const FRotator& R)
{
	*this = R.Quaternion();
}

FQuat::FQuat(const FMatrix& M)
{
	// A collapsed axis leaves no rotation to recover. Scale is not removed here, so the axes must
	// already have unit length for the formulas below to hold.
	if (M.GetScaledAxis(EAxis::X).IsNearlyZero() || M.GetScaledAxis(EAxis::Y).IsNearlyZero() || M.GetScaledAxis(EAxis::Z).IsNearlyZero())
	{
		*this = Identity;
		return;
	}

	const double Trace = M.M[0][0] + M.M[1][1] + M.M[2][2];
	// For a rotation matrix the trace is 4*W*W - 1, so a positive trace means W exceeds 0.5 and is
	// large enough to divide by.
	if (Trace > 0.0)
	{
		const double InvS = FMath::InvSqrt(Trace + 1.0);
		W = 0.5 * (1.0 / InvS);
		const double S = 0.5 * InvS;
		X = (M.M[1][2] - M.M[2][1]) * S;
		Y = (M.M[2][0] - M.M[0][2]) * S;
		Z = (M.M[0][1] - M.M[1][0]) * S;
		return;
	}

	// Start from the largest diagonal element: it keeps the square root well away from zero.
	int32 I = 0;
	if (M.M[1][1] > M.M[0][0])
	{
		I = 1;
	}
	if (M.M[2][2] > M.M[I][I])
	{
		I = 2;
	}
	static constexpr int32 Next[3] = {1, 2, 0};
	const int32 J = Next[I];
	const int32 K = Next[J];

	double S = M.M[I][I] - M.M[J][J] - M.M[K][K] + 1.0;
	const double InvS = FMath::InvSqrt(S);
	double Qt[4];
	Qt[I] = 0.5 * (1.0 / InvS);
	S = 0.5 * InvS;
	Qt[3] = (M.M[J][K] - M.M[K][J]) * S;
	Qt[J] = (M.M[I][J] + M.M[J][I]) * S;
	Qt[K] = (M.M[I][K] + M.M[K][I]) * S;
	X = Qt[0];
	Y = Qt[1];
	Z = Qt[2];
	W = Qt[3];
}

// Axis must have unit length, because it is only multiplied by the sine of the half angle.
FQuat::FQuat(const FVector& Axis, double AngleRad)
{
	double S;
	double C;
	FMath::SinCos(&S, &C, 0.5 * AngleRad);
	X = S * Axis.X;
	Y = S * Axis.Y;
	Z = S * Axis.Z;
	W = C;
}

// The product applies Q first and this rotation second; swapping the operands generally gives a
// different rotation.
FQuat FQuat::operator*(const FQuat& Q) const
{
	return FQuat(W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y, W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X, W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W,
	             W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z);
}

bool FQuat::Equals(const FQuat& Q, double Tolerance) const
{
	const bool bSame = FMath::Abs(X - Q.X) <= Tolerance && FMath::Abs(Y - Q.Y) <= Tolerance && FMath::Abs(Z - Q.Z) <= Tolerance &&
	                   FMath::Abs(W - Q.W) <= Tolerance;
	const bool bNegated = FMath::Abs(X + Q.X) <= Tolerance && FMath::Abs(Y + Q.Y) <= Tolerance && FMath::Abs(Z + Q.Z) <= Tolerance &&
	                      FMath::Abs(W + Q.W) <= Tolerance;
	return bSame || bNegated;
}

bool FQuat::ContainsNaN() const
{
	return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z) || !FMath::IsFinite(W);
}

// Tolerance is compared with the squared length. A NaN length fails the comparison too, so it also
// ends up as Identity.
void FQuat::Normalize(double Tolerance)
{
	const double SquareSum = SizeSquared();
	if (SquareSum >= Tolerance)
	{
		const double Scale = FMath::InvSqrt(SquareSum);
		X *= Scale;
		Y *= Scale;
		Z *= Scale;
		W *= Scale;
		return;
	}
	*this = Identity;
}

FQuat FQuat::GetNormalized(double Tolerance) const
{
	FQuat Result = *this;
	Result.Normalize(Tolerance);
	return Result;
}

bool FQuat::IsNormalized() const
{
	return FMath::Abs(1.0 - SizeSquared()) < UE_THRESH_QUAT_NORMALIZED;
}

// Negating all four components keeps the rotation but brings both quaternions to the same side, so
// a component-wise blend takes the shorter way.
void FQuat::EnforceShortestArcWith(const FQuat& Other)
{
	if ((*this | Other) < 0.0)
	{
		*this = -*this;
	}
}

FVector FQuat::RotateVector(const FVector& V) const
{
	// v' = v + 2w(q x v) + q x (2 q x v), with q the vector part: two cross products, no matrix.
	const FVector Q(X, Y, Z);
	const FVector T = FVector::CrossProduct(Q, V) * 2.0;
	return V + (T * W) + FVector::CrossProduct(Q, T);
}

// Negating the vector part gives the conjugate, which equals the inverse only at unit length.
FVector FQuat::UnrotateVector(const FVector& V) const
{
	const FVector Q(-X, -Y, -Z);
	const FVector T = FVector::CrossProduct(Q, V) * 2.0;
	return V + (T * W) + FVector::CrossProduct(Q, T);
}

// The result is in radians and can exceed pi: a W of -0.7071 gives 270 degrees, not 90.
double FQuat::GetAngle() const
{
	return 2.0 * FMath::Acos(W);
}

FVector FQuat::GetRotationAxis() const
{
	const double SquareSum = X * X + Y * Y + Z * Z;
	// Close to no rotation the vector part has no usable direction, so X is returned as an
	// arbitrary axis.
	if (SquareSum < UE_SMALL_NUMBER)
	{
		return FVector::XAxisVector;
	}
	const double Scale = FMath::InvSqrt(SquareSum);
	return FVector(X * Scale, Y * Scale, Z * Scale);
}

void FQuat::ToAxisAndAngle(FVector& Axis, double& Angle) const
{
	Angle = GetAngle();
	Axis = GetRotationAxis();
}

double FQuat::AngularDistance(const FQuat& Q) const
{
	const double InnerProd = *this | Q;
	// Squaring the dot product drops its sign. A dot product of 0.7071 gives Acos(0), which is 90
	// degrees.
	return FMath::Acos((2.0 * InnerProd * InnerProd) - 1.0);
}

FRotator FQuat::Rotator() const
{
	// This is half the sine of the pitch, so it reaches +-0.5 when facing straight up or down.
	const double SingularityTest = Z * X - W * Y;
	const double YawY = 2.0 * (W * Z + X * Y);
	const double YawX = 1.0 - 2.0 * (FMath::Square(Y) + FMath::Square(Z));
	// Past this the pitch is within about 0.1 degree of +-90, where yaw and roll become one axis.
	const double SingularityThreshold = 0.4999995f;
	const double RadToDeg = 180.0 / UE_DOUBLE_PI;

	FRotator Result;
	Result.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
	// At the poles 2*Atan2(X, W) holds yaw and roll combined; taking out the yaw already computed
	// leaves the roll. Catching both poles first also keeps the Asin argument below within [-1,
	// 1].
	if (SingularityTest < -SingularityThreshold)
	{
		Result.Pitch = -90.0;
		Result.Roll = FRotator::NormalizeAxis(-Result.Yaw - (2.0 * FMath::Atan2(X, W) * RadToDeg));
	}
	else if (SingularityTest > SingularityThreshold)
	{
		Result.Pitch = 90.0;
		Result.Roll = FRotator::NormalizeAxis(Result.Yaw - (2.0 * FMath::Atan2(X, W) * RadToDeg));
	}
	else
	{
		Result.Pitch = FMath::Asin(2.0 * SingularityTest) * RadToDeg;
		Result.Roll = FMath::Atan2(-2.0 * (W * X + Y * Z), 1.0 - 2.0 * (FMath::Square(X) + FMath::Square(Y))) * RadToDeg;
	}
	return Result;
}

FVector FQuat::Euler() const
{
	return Rotator().Euler();
}

FQuat FQuat::MakeFromEuler(const FVector& Euler)
{
	return FRotator::MakeFromEuler(Euler).Quaternion();
}

FQuat FQuat::MakeFromRotator(const FRotator& R)
{
	return R.Quaternion();
}

FMatrix FQuat::ToMatrix() const
{
	// The rows are the rotated axes, for row vectors. For 90 degrees about Z, ZZ and WZ are both
	// 1, so row 0 is (0,1,0): X turns into Y.
	const double X2 = X + X;
	const double Y2 = Y + Y;
	const double Z2 = Z + Z;
	const double XX = X * X2;
	const double XY = X * Y2;
	const double XZ = X * Z2;
	const double YY = Y * Y2;
	const double YZ = Y * Z2;
	const double ZZ = Z * Z2;
	const double WX = W * X2;
	const double WY = W * Y2;
	const double WZ = W * Z2;

	FMatrix Result;
	Result.M[0][0] = 1.0 - (YY + ZZ);
	Result.M[0][1] = XY + WZ;
	Result.M[0][2] = XZ - WY;
	Result.M[1][0] = XY - WZ;
	Result.M[1][1] = 1.0 - (XX + ZZ);
	Result.M[1][2] = YZ + WX;
	Result.M[2][0] = XZ + WY;
	Result.M[2][1] = YZ - WX;
	Result.M[2][2] = 1.0 - (XX + YY);
	Result.M[3][3] = 1.0;
	return Result;
}

FQuat FQuat::Slerp_NotNormalized(const FQuat& Quat1, const FQuat& Quat2, double Alpha)
{
	const double RawCosom = Quat1 | Quat2;
	// Interpolate along the shorter arc: flip the second quaternion's sign when they are more than 90 degrees apart.
	const double Cosom = FMath::Abs(RawCosom);

	double Scale0;
	double Scale1;
	// Under this limit Sin(Omega) is far enough from zero to divide by. With Cosom 0.7071 and
	// Alpha 0.5 both scales are 0.3827 / 0.7071 = 0.541.
	if (Cosom < 0.9999)
	{
		const double Omega = FMath::Acos(Cosom);
		const double InvSin = 1.0 / FMath::Sin(Omega);
		Scale0 = FMath::Sin((1.0 - Alpha) * Omega) * InvSin;
		Scale1 = FMath::Sin(Alpha * Omega) * InvSin;
	}
	else
	{
		// Nearly the same rotation: the sine ratio loses precision, and a straight blend is as good.
		Scale0 = 1.0 - Alpha;
		Scale1 = Alpha;
	}
	if (RawCosom < 0.0)
	{
		// Negating the weight has the effect of negating Quat2, so Alpha 1 can return -Quat2,
		// which is the same rotation.
		Scale1 = -Scale1;
	}
	return Quat1 * Scale0 + Quat2 * Scale1;
}

FQuat FQuat::Slerp(const FQuat& Quat1, const FQuat& Quat2, double Alpha)
{
	// The straight blend of nearly equal rotations falls slightly short of unit length, so the
	// result is normalised here.
	return Slerp_NotNormalized(Quat1, Quat2, Alpha).GetNormalized();
}

// Both inputs must already have unit length; passing 1 as their product saves the square root.
FQuat FQuat::FindBetweenNormals(const FVector& A, const FVector& B)
{
	return FindBetweenHelper(A, B, 1.0);
}

FQuat FQuat::FindBetweenVectors(const FVector& A, const FVector& B)
{
	// Multiplying the squared lengths first gives |A||B| with a single square root.
	return FindBetweenHelper(A, B, FMath::Sqrt(A.SizeSquared() * B.SizeSquared()));
}

FString FQuat::ToString() const
{
	return FString::Printf(TEXT("X=%.9f Y=%.9f Z=%.9f W=%.9f"), X, Y, Z, W);
}
