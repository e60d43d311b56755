#pragma once

#include "CoreMinimal.h"

class FPrimitiveSceneProxy;
class FScene;
struct FSceneRenderView;

// The scene's triangles in world space as one view sees them, for tracing rays on the rendering
// thread. Built from the render-side scene at the start of each view and dropped after it.
class FSceneRayTracer
{
public:
	struct FHit
	{
		double Distance = 0.0;
		FVector Position = FVector::ZeroVector;
		// Unit, facing the ray's origin.
		FVector Normal = FVector::ZeroVector;
		const FPrimitiveSceneProxy* Primitive = nullptr;
		int32 PrimitiveIndex = INDEX_NONE;
		int32 MaterialIndex = 0;
	};

	FSceneRayTracer(const FScene& Scene, const FSceneRenderView& View);

	// The nearest front face the view draws along the ray.
	bool TraceView(const FVector& Origin, const FVector& Direction, FHit& OutHit) const;

	// Whether a shadow caster lies on the ray within MaxDistance. Casters are the visible primitives
	// that cast shadows, drawn by the view or not; one that shadows only itself blocks only rays
	// leaving its own surface.
	bool IsOccluded(const FVector& Origin, const FVector& Direction, double MaxDistance, int32 ReceiverIndex) const;

private:
	struct FTriangle
	{
		FVector P0;
		FVector Edge1;
		FVector Edge2;
		FVector N0;
		FVector N1;
		FVector N2;
		int32 MaterialIndex;
	};

	struct FPrimitive
	{
		const FPrimitiveSceneProxy* Proxy;
		FVector BoundsCenter;
		double BoundsRadius;
		bool bInView;
		bool bCastsShadow;
		bool bSelfShadowOnly;
		int32 FirstTriangle;
		int32 NumTriangles;
	};

	void AddPrimitive(const FPrimitiveSceneProxy& Proxy, bool bInView, bool bCastsShadow);
	static bool RayHitsSphere(const FVector& Origin, const FVector& Direction, const FVector& Center, double Radius, double MaxDistance);
	// Ray-triangle distance (Moller-Trumbore); false when the ray misses.
	static bool IntersectTriangle(const FTriangle& Triangle, const FVector& Origin, const FVector& Direction, double& OutDistance,
	                              double& OutU, double& OutV);

	TArray<FPrimitive> Primitives;
	TArray<FTriangle> Triangles;
};
