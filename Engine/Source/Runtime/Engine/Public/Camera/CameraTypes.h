#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "CameraTypes.generated.h"

UENUM()
namespace ECameraProjectionMode
{
	enum Type
	{
		Perspective,
		Orthographic,
	};
}

// A view: where the camera is, where it looks and how it projects. Screen positions are pixels of
// a viewport, X to the right and Y down from the top left; the camera looks along its rotation's
// forward axis with its right axis to the screen's right and its up axis to the screen's top.
struct ENGINE_API FMinimalViewInfo
{
	FVector Location;
	FRotator Rotation;

	// Horizontal field of view in degrees, for perspective views.
	float FOV = 90.f;

	// Width in world units of what an orthographic view shows.
	float OrthoWidth = 512.f;

	// Width over height; projections use the viewport's own shape.
	float AspectRatio = 1.33333333f;

	ECameraProjectionMode::Type ProjectionMode = ECameraProjectionMode::Perspective;

	// The ray through a screen position: its origin on the camera (on the view plane for an
	// orthographic view) and its unit direction.
	void DeprojectScreenToWorld(const FVector2D& ScreenPosition, const FIntPoint& ViewportSize, FVector& OutWorldOrigin,
	                            FVector& OutWorldDirection) const;

	// The screen position of a world location; false when it lies behind the camera.
	bool ProjectWorldToScreen(const FVector& WorldLocation, const FIntPoint& ViewportSize, FVector2D& OutScreenPosition) const;
};
