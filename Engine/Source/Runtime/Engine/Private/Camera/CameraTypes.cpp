/*
 * Converts between viewport pixels and world space, in both directions. Both methods go through
 * the camera's axes and coordinates from -1 to 1, where up is positive although pixel Y grows
 * downwards. FOV and OrthoWidth measure the horizontal extent, and the vertical one is that
 * divided by the aspect ratio. The two methods are inverses, so a change to the maths of one needs
 * the matching change in the other.
 */
#include "Camera/CameraTypes.h"

namespace
{
	struct FViewAxes
	{
		FVector Forward;
		FVector Right;
		FVector Up;
	};

	FViewAxes AxesOf(const FRotator& Rotation)
	{
		const FQuat Quat = Rotation.Quaternion();
		return {Quat.RotateVector(FVector::ForwardVector), Quat.RotateVector(FVector::RightVector), Quat.RotateVector(FVector::UpVector)};
	}

	double AspectOf(const FIntPoint& ViewportSize)
	{
		return ViewportSize.Y > 0 ? double(ViewportSize.X) / double(ViewportSize.Y) : 1.0;
	}
}

void FMinimalViewInfo::DeprojectScreenToWorld(const FVector2D& ScreenPosition, const FIntPoint& ViewportSize, FVector& OutWorldOrigin,
                                              FVector& OutWorldDirection) const
{
	const FViewAxes Axes = AxesOf(Rotation);
	const double Aspect = AspectOf(ViewportSize);
	// From -1 at the left and bottom edges to 1 at the right and top ones.
	const double NdcX = ViewportSize.X > 0 ? 2.0 * ScreenPosition.X / ViewportSize.X - 1.0 : 0.0;
	// On a viewport 720 high, Y = 0 gives 1, 360 gives 0 and 720 gives -1.
	const double NdcY = ViewportSize.Y > 0 ? 1.0 - 2.0 * ScreenPosition.Y / ViewportSize.Y : 0.0;
	if (ProjectionMode == ECameraProjectionMode::Orthographic)
	{
		const double HalfWidth = 0.5 * OrthoWidth;
		// Orthographic rays are parallel, so the pixel moves the origin and not the direction.
		// With OrthoWidth 1000 and aspect 2, the top edge lies 250 above the centre.
		OutWorldOrigin = Location + Axes.Right * (NdcX * HalfWidth) + Axes.Up * (NdcY * HalfWidth / Aspect);
		OutWorldDirection = Axes.Forward;
		return;
	}
	const double TanHalf = FMath::Tan(FMath::DegreesToRadians(double(FOV)) * 0.5);
	OutWorldOrigin = Location;
	// With FOV 90 TanHalf is 1, so at aspect 2 the middle of the top edge looks along Forward +
	// 0.5 * Up, then normalized.
	OutWorldDirection = (Axes.Forward + Axes.Right * (NdcX * TanHalf) + Axes.Up * (NdcY * TanHalf / Aspect)).GetSafeNormal();
}

bool FMinimalViewInfo::ProjectWorldToScreen(const FVector& WorldLocation, const FIntPoint& ViewportSize, FVector2D& OutScreenPosition) const
{
	const FViewAxes Axes = AxesOf(Rotation);
	const double Aspect = AspectOf(ViewportSize);
	const FVector Offset = WorldLocation - Location;
	const double Depth = FVector::DotProduct(Offset, Axes.Forward);
	double NdcX = 0.0;
	double NdcY = 0.0;
	if (ProjectionMode == ECameraProjectionMode::Orthographic)
	{
		const double HalfWidth = 0.5 * OrthoWidth;
		NdcX = FVector::DotProduct(Offset, Axes.Right) / HalfWidth;
		NdcY = FVector::DotProduct(Offset, Axes.Up) * Aspect / HalfWidth;
	}
	else
	{
		// A point level with or behind the camera has no perspective image; the output is left
		// untouched. The orthographic branch has no such limit.
		if (Depth <= 0.0)
		{
			return false;
		}
		const double TanHalf = FMath::Tan(FMath::DegreesToRadians(double(FOV)) * 0.5);
		NdcX = FVector::DotProduct(Offset, Axes.Right) / (Depth * TanHalf);
		NdcY = FVector::DotProduct(Offset, Axes.Up) * Aspect / (Depth * TanHalf);
	}
	// The result may lie outside the viewport, as true does not mean visible. For example, NdcX
	// 0.5 on a width of 1600 gives 1200, and NdcX 2 gives 2400.
	OutScreenPosition = FVector2D((NdcX + 1.0) * 0.5 * ViewportSize.X, (1.0 - NdcY) * 0.5 * ViewportSize.Y);
	return true;
}
