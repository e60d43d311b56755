/*
 * Builds the self-contained description of a view and answers its geometric questions. FromCapture
 * copies a capture's settings and turns its component and actor lists into sets of ids, which the
 * rendering thread can compare without touching the objects. Draws then decides by flags and
 * lists, IntersectsSphere by position, and GetPixelRay supplies the rays; all three rely on the
 * axes set by SetRotation and the image size.
 */
#include "SceneRenderView.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"
#include "Math/RotationMatrix.h"
#include "PrimitiveSceneProxy.h"

namespace
{
	void AddComponentIds(const TArray<TWeakObjectPtr<UPrimitiveComponent>>& Components, TSet<FPrimitiveComponentId>& OutIds)
	{
		for (const TWeakObjectPtr<UPrimitiveComponent>& Component : Components)
		{
			// The list holds weak pointers, so a component that has been destroyed yields null and
			// is left out.
			if (const UPrimitiveComponent* Live = Component.Get())
			{
				OutIds.Add(Live->GetPrimitiveComponentId());
			}
		}
	}

	void AddActorIds(const TArray<TObjectPtr<AActor>>& Actors, TSet<FPrimitiveComponentId>& OutIds)
	{
		for (const AActor* Actor : Actors)
		{
			if (!Actor)
			{
				continue;
			}
			// An actor stands for the primitive components it has at this moment; ones added later
			// are not in this view's sets.
			TArray<UPrimitiveComponent*> Primitives;
			Actor->GetComponents(Primitives);
			for (const UPrimitiveComponent* Primitive : Primitives)
			{
				OutIds.Add(Primitive->GetPrimitiveComponentId());
			}
		}
	}
}

FSceneRenderView FSceneRenderView::FromCapture(const USceneCaptureComponent2D& Capture, int32 InWidth, int32 InHeight)
{
	FSceneRenderView View;
	View.Origin = Capture.GetComponentLocation();
	View.SetRotation(Capture.GetComponentRotation());
	View.Projection = Capture.ProjectionType;
	View.FOVDegrees = Capture.FOVAngle;
	View.OrthoWidth = Capture.OrthoWidth;
	View.MaxViewDistance = Capture.MaxViewDistanceOverride;
	View.Width = InWidth;
	View.Height = InHeight;
	View.bIsSceneCapture = true;
	AddComponentIds(Capture.HiddenComponents, View.HiddenPrimitives);
	AddActorIds(Capture.HiddenActors, View.HiddenPrimitives);
	// The show-only set is filled in either mode, but Draws consults it only when this flag is
	// set.
	View.bUseShowOnlyList = Capture.PrimitiveRenderMode == PRM_UseShowOnlyList;
	AddComponentIds(Capture.ShowOnlyComponents, View.ShowOnlyPrimitives);
	AddActorIds(Capture.ShowOnlyActors, View.ShowOnlyPrimitives);
	View.ShowFlags = Capture.ShowFlags;
	View.CaptureSource = Capture.CaptureSource;
	View.CompositeMode = Capture.CompositeMode;
	return View;
}

void FSceneRenderView::SetRotation(const FRotator& Rotation)
{
	const FRotationMatrix Axes(Rotation);
	Forward = Axes.GetScaledAxis(EAxis::X).GetSafeNormal();
	Right = Axes.GetScaledAxis(EAxis::Y).GetSafeNormal();
	Up = Axes.GetScaledAxis(EAxis::Z).GetSafeNormal();
}

bool FSceneRenderView::Draws(const FPrimitiveSceneProxy& Primitive) const
{
	const bool bShownInThisKindOfView = bIsSceneCapture ? Primitive.IsShownInSceneCapture() : Primitive.IsShownInMainView();
	if (!bShownInThisKindOfView || !ShowFlags.StaticMeshes || HiddenPrimitives.Contains(Primitive.GetPrimitiveComponentId()))
	{
		return false;
	}
	// The hidden set was tested first, so it wins over the show-only list. With the flag set and
	// an empty list, nothing is drawn.
	return !bUseShowOnlyList || ShowOnlyPrimitives.Contains(Primitive.GetPrimitiveComponentId());
}

void FSceneRenderView::GetPixelRay(int32 X, int32 Y, FVector& OutOrigin, FVector& OutDirection) const
{
	// U and V run from -1 to 1 across the image, sampled at pixel centres: with Width 4, X = 0
	// gives -0.75 and X = 3 gives 0.75. V is flipped because rows count downwards while Up points
	// up.
	const double U = ((double(X) + 0.5) / double(Width)) * 2.0 - 1.0;
	const double V = 1.0 - ((double(Y) + 0.5) / double(Height)) * 2.0;
	const double Aspect = double(Height) / double(Width);
	if (Projection == ECameraProjectionMode::Orthographic)
	{
		// Orthographic rays are parallel and differ in their origin: at width 512, U = -0.75
		// starts 192 units to the left.
		const double HalfWidth = OrthoWidth * 0.5;
		OutOrigin = Origin + Right * (U * HalfWidth) + Up * (V * HalfWidth * Aspect);
		OutDirection = Forward;
		return;
	}
	// The field of view is horizontal, so the vertical extent is scaled by Aspect. At 90 degrees
	// and 1920 by 1080, the slopes reach 1 sideways and 0.5625 upwards.
	const double TanHalfX = FMath::Tan(FMath::DegreesToRadians(FOVDegrees * 0.5));
	OutOrigin = Origin;
	OutDirection = (Forward + Right * (U * TanHalfX) + Up * (V * TanHalfX * Aspect)).GetSafeNormal();
}

bool FSceneRenderView::IntersectsSphere(const FVector& Center, double Radius) const
{
	const FVector ToCenter = Center - Origin;
	// Measured to the sphere's nearest point: centre distance 1100 with radius 150 passes a limit
	// of 1000. The limit drops whole primitives and does not clip their surfaces.
	if (MaxViewDistance > 0.0 && ToCenter.Size() - Radius > MaxViewDistance)
	{
		return false;
	}
	const double Depth = FVector::DotProduct(ToCenter, Forward);
	if (Depth < -Radius)
	{
		return false;
	}
	const double Aspect = Width > 0 ? double(Height) / double(Width) : 1.0;
	const double SideX = FMath::Abs(FVector::DotProduct(ToCenter, Right));
	const double SideY = FMath::Abs(FVector::DotProduct(ToCenter, Up));
	if (Projection == ECameraProjectionMode::Orthographic)
	{
		const double HalfWidth = OrthoWidth * 0.5;
		return SideX <= HalfWidth + Radius && SideY <= HalfWidth * Aspect + Radius;
	}
	// Against the side planes: a plane through the origin at half-angle A has normal (-sin A, cos A)
	// in the (depth, side) plane.
	const double HalfX = FMath::DegreesToRadians(FOVDegrees * 0.5);
	// Aspect scales the tangent, not the angle: 45 degrees at 0.5625 gives about 29.4 degrees, not
	// 25.3.
	const double HalfY = FMath::Atan(FMath::Tan(HalfX) * Aspect);
	// Signed distance from the side plane, positive outside. At 45 degrees, Depth 100 and Side 120
	// give about 14.1, so radius 15 passes and 10 fails. Each plane is tested alone, so a sphere
	// near a corner may pass without touching the volume.
	const auto Inside = [Depth, Radius](double Side, double HalfAngle)
	{ return Side * FMath::Cos(HalfAngle) - Depth * FMath::Sin(HalfAngle) <= Radius; };
	return Inside(SideX, HalfX) && Inside(SideY, HalfY);
}
