/*
 * Flattens a scene's meshes into one world-space triangle array and answers two kinds of ray query
 * on it. The constructor selects primitives and AddPrimitive appends their triangles, so each
 * primitive owns a contiguous range of the array. TraceView searches for the nearest surface,
 * while IsOccluded stops at the first blocker. Both reject a primitive by its bounding sphere
 * before testing its triangles, and both expect a unit Direction. After construction the arrays
 * are only read.
 */
#include "SceneRayTracer.h"

#include "Engine/StaticMeshGeometry.h"
#include "PrimitiveSceneProxy.h"
#include "Rendering/Scene.h"
#include "SceneRenderView.h"

#include <limits>

namespace
{
	// Rays start this far along the surface normal, so a surface does not shadow itself by rounding.
	constexpr double SurfaceOffset = 0.01;
	// Compared with a determinant that grows with the triangle's area as well as with the ray's
	// angle to its plane, so it also rejects degenerate triangles.
	constexpr double ParallelEpsilon = 1e-12;

	FVector TransformNormal(const FTransform& LocalToWorld, const FVector& Normal)
	{
		// Normals are divided by the scale, not multiplied, to stay perpendicular to a stretched
		// surface. With scale (2, 1, 1), the normal (0.707, 0.707, 0) becomes (0.354, 0.707, 0),
		// then (0.447, 0.894, 0) once normalized. The rotation is applied afterwards, without
		// scale.
		const FVector Scale = LocalToWorld.GetScale3D();
		const FVector Unscaled(Scale.X != 0.0 ? Normal.X / Scale.X : 0.0, Scale.Y != 0.0 ? Normal.Y / Scale.Y : 0.0,
		                       Scale.Z != 0.0 ? Normal.Z / Scale.Z : 0.0);
		return LocalToWorld.TransformVectorNoScale(Unscaled).GetSafeNormal();
	}
}

FSceneRayTracer::FSceneRayTracer(const FScene& Scene, const FSceneRenderView& View)
{
	for (const FPrimitiveSceneProxy* Proxy : Scene.GetPrimitives())
	{
		const FBoxSphereBounds& Bounds = Proxy->GetBounds();
		const bool bInView = View.Draws(*Proxy) && View.IntersectsSphere(Bounds.Origin, Bounds.SphereRadius);
		// A primitive the view does not draw still shadows what it draws.
		const bool bCastsShadow = Proxy->IsVisible() && Proxy->CastsShadow();
		// Skipped primitives get no entry, so a PrimitiveIndex counts positions in this tracer's
		// own array, not in the scene's list.
		if (Proxy->GetGeometry() && (bInView || bCastsShadow))
		{
			AddPrimitive(*Proxy, bInView, bCastsShadow);
		}
	}
}

void FSceneRayTracer::AddPrimitive(const FPrimitiveSceneProxy& Proxy, bool bInView, bool bCastsShadow)
{
	const FStaticMeshGeometry& Geometry = *Proxy.GetGeometry();
	const FTransform& LocalToWorld = Proxy.GetLocalToWorld();
	FPrimitive& Primitive = Primitives.AddDefaulted_GetRef();
	Primitive.Proxy = &Proxy;
	Primitive.BoundsCenter = Proxy.GetBounds().Origin;
	Primitive.BoundsRadius = Proxy.GetBounds().SphereRadius;
	Primitive.bInView = bInView;
	Primitive.bCastsShadow = bCastsShadow;
	Primitive.bSelfShadowOnly = Proxy.CastsSelfShadowOnly();
	// Must be taken before the loop appends triangles, since it marks where this primitive's range
	// begins. The Primitive reference stays valid because the loop grows Triangles, not
	// Primitives.
	Primitive.FirstTriangle = Triangles.Num();
	Primitive.NumTriangles = Geometry.NumTriangles();
	for (int32 Index = 0; Index < Geometry.NumTriangles(); ++Index)
	{
		const int32 I0 = Geometry.Indices[Index * 3];
		const int32 I1 = Geometry.Indices[Index * 3 + 1];
		const int32 I2 = Geometry.Indices[Index * 3 + 2];
		const FVector P0 = LocalToWorld.TransformPosition(Geometry.Positions[I0]);
		FTriangle& Triangle = Triangles.AddDefaulted_GetRef();
		Triangle.P0 = P0;
		// Edges are stored relative to P0 because that is the form IntersectTriangle uses;
		// computing them here saves the subtraction on each ray.
		Triangle.Edge1 = LocalToWorld.TransformPosition(Geometry.Positions[I1]) - P0;
		Triangle.Edge2 = LocalToWorld.TransformPosition(Geometry.Positions[I2]) - P0;
		Triangle.N0 = TransformNormal(LocalToWorld, Geometry.Normals[I0]);
		Triangle.N1 = TransformNormal(LocalToWorld, Geometry.Normals[I1]);
		Triangle.N2 = TransformNormal(LocalToWorld, Geometry.Normals[I2]);
		Triangle.MaterialIndex = Geometry.TriangleMaterialIndices[Index];
	}
}

bool FSceneRayTracer::TraceView(const FVector& Origin, const FVector& Direction, FHit& OutHit) const
{
	bool bHit = false;
	// Doubles as the search limit: each accepted hit lowers it, so later spheres and triangles
	// beyond that hit are rejected early. After a miss it keeps this maximum and the other fields
	// are not written.
	OutHit.Distance = std::numeric_limits<double>::max();
	for (int32 PrimitiveIndex = 0; PrimitiveIndex < Primitives.Num(); ++PrimitiveIndex)
	{
		const FPrimitive& Primitive = Primitives[PrimitiveIndex];
		if (!Primitive.bInView || !RayHitsSphere(Origin, Direction, Primitive.BoundsCenter, Primitive.BoundsRadius, OutHit.Distance))
		{
			continue;
		}
		for (int32 Index = Primitive.FirstTriangle; Index < Primitive.FirstTriangle + Primitive.NumTriangles; ++Index)
		{
			const FTriangle& Triangle = Triangles[Index];
			double Distance, U, V;
			if (!IntersectTriangle(Triangle, Origin, Direction, Distance, U, V) || Distance >= OutHit.Distance)
			{
				continue;
			}
			// U and V weight the second and third corner and the first gets the rest: U = 0.25 and
			// V = 0.25 leave 0.5 for N0. The facing test below uses this smoothed normal, not the
			// triangle's plane.
			const FVector Normal = (Triangle.N0 * (1.0 - U - V) + Triangle.N1 * U + Triangle.N2 * V).GetSafeNormal();
			// Surfaces are one-sided: their back faces are not drawn.
			if (FVector::DotProduct(Normal, Direction) >= 0.0)
			{
				continue;
			}
			// The hit is recorded only after the facing test, so a skipped back face does not hide
			// a front face behind it.
			bHit = true;
			OutHit.Distance = Distance;
			OutHit.Position = Origin + Direction * Distance;
			OutHit.Normal = Normal;
			OutHit.Primitive = Primitive.Proxy;
			OutHit.PrimitiveIndex = PrimitiveIndex;
			OutHit.MaterialIndex = Triangle.MaterialIndex;
		}
	}
	return bHit;
}

bool FSceneRayTracer::IsOccluded(const FVector& Origin, const FVector& Direction, double MaxDistance, int32 ReceiverIndex) const
{
	for (int32 PrimitiveIndex = 0; PrimitiveIndex < Primitives.Num(); ++PrimitiveIndex)
	{
		const FPrimitive& Primitive = Primitives[PrimitiveIndex];
		// ReceiverIndex has to come from a hit of this same tracer, as it is compared with
		// positions in Primitives.
		if (!Primitive.bCastsShadow || (Primitive.bSelfShadowOnly && PrimitiveIndex != ReceiverIndex) ||
		    !RayHitsSphere(Origin, Direction, Primitive.BoundsCenter, Primitive.BoundsRadius, MaxDistance))
		{
			continue;
		}
		for (int32 Index = Primitive.FirstTriangle; Index < Primitive.FirstTriangle + Primitive.NumTriangles; ++Index)
		{
			double Distance, U, V;
			// Hits within SurfaceOffset of the origin are ignored, as are those at or past
			// MaxDistance, where the light is. There is no facing test, so back faces block light
			// too.
			if (IntersectTriangle(Triangles[Index], Origin, Direction, Distance, U, V) && Distance > SurfaceOffset &&
			    Distance < MaxDistance)
			{
				return true;
			}
		}
	}
	return false;
}

bool FSceneRayTracer::RayHitsSphere(const FVector& Origin, const FVector& Direction, const FVector& Center, double Radius,
                                    double MaxDistance)
{
	const FVector ToCenter = Center - Origin;
	// Finds where the ray passes closest to the centre, then the stretch inside the sphere. With
	// Along = 10, Radius = 5 and MissSquared = 9, HalfChord is 4 and the ray is inside from 6 to
	// 14, so a MaxDistance below 6 rejects it. An origin inside the sphere counts as a hit.
	const double Along = FVector::DotProduct(ToCenter, Direction);
	const double MissSquared = ToCenter.SizeSquared() - Along * Along;
	if (MissSquared > Radius * Radius)
	{
		return false;
	}
	const double HalfChord = FMath::Sqrt(FMath::Max(Radius * Radius - MissSquared, 0.0));
	return Along + HalfChord >= 0.0 && Along - HalfChord <= MaxDistance;
}

bool FSceneRayTracer::IntersectTriangle(const FTriangle& Triangle, const FVector& Origin, const FVector& Direction, double& OutDistance,
                                        double& OutU, double& OutV)
{
	// For corners (0,0,0), (1,0,0), (0,1,0) and a ray from (0.25, 0.25, 5) along (0, 0, -1), P is
	// (1, 0, 0) and the determinant 1, giving U = 0.25, V = 0.25 and distance 5. A determinant of
	// either sign is accepted, so both faces count as hits here. Outputs are meaningful only when
	// the result is true.
	const FVector P = FVector::CrossProduct(Direction, Triangle.Edge2);
	const double Determinant = FVector::DotProduct(Triangle.Edge1, P);
	if (FMath::Abs(Determinant) < ParallelEpsilon)
	{
		return false;
	}
	const double InverseDeterminant = 1.0 / Determinant;
	const FVector T = Origin - Triangle.P0;
	OutU = FVector::DotProduct(T, P) * InverseDeterminant;
	if (OutU < 0.0 || OutU > 1.0)
	{
		return false;
	}
	const FVector Q = FVector::CrossProduct(T, Triangle.Edge1);
	OutV = FVector::DotProduct(Direction, Q) * InverseDeterminant;
	if (OutV < 0.0 || OutU + OutV > 1.0)
	{
		return false;
	}
	OutDistance = FVector::DotProduct(Triangle.Edge2, Q) * InverseDeterminant;
	return OutDistance > 0.0;
}
