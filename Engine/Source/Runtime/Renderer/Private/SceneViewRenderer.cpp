#include "SceneViewRenderer.h"

#include "LightSceneProxy.h"
#include "Materials/MaterialRenderProxy.h"
#include "PrimitiveSceneProxy.h"
#include "Rendering/Scene.h"
#include "SceneRenderView.h"

#include <limits>

namespace
{
	// Shadow rays start this far off the surface, so a surface does not shadow itself by rounding.
	constexpr double ShadowRayOffset = 0.05;
	// Device depth: reversed, with the engine's near plane.
	constexpr double NearPlane = 10.0;
	// What a depth source writes where nothing was drawn.
	constexpr float FarDepth = 65504.f;

	struct FLightArrival
	{
		// Unit direction from the surface to the light.
		FVector ToLight = FVector::ZeroVector;
		double Distance = 0.0;
		// How much of the light's intensity arrives, before the surface's angle.
		double Fraction = 0.0;
	};

	// A light's intensity is the irradiance it gives a surface facing it: everywhere for a directional
	// light; for point and spot lights fading to nothing at their attenuation radius (no inverse-square
	// law), and for spot lights from the inner to the outer cone.
	FLightArrival ArriveAt(const FLightSceneProxy& Light, const FVector& Position)
	{
		FLightArrival Arrival;
		if (Light.GetLightType() == ELightType::Directional)
		{
			Arrival.ToLight = -Light.GetDirection();
			Arrival.Distance = std::numeric_limits<double>::max();
			Arrival.Fraction = 1.0;
			return Arrival;
		}
		const FVector Offset = Light.GetPosition() - Position;
		Arrival.Distance = Offset.Size();
		const double Radius = Light.GetAttenuationRadius();
		if (Arrival.Distance <= 0.0 || Radius <= 0.0 || Arrival.Distance >= Radius)
		{
			return Arrival;
		}
		Arrival.ToLight = Offset / Arrival.Distance;
		const double Window = FMath::Square(1.0 - FMath::Square(FMath::Square(Arrival.Distance / Radius)));
		double Cone = 1.0;
		if (Light.GetLightType() == ELightType::Spot)
		{
			const double CosOuter = FMath::Cos(FMath::DegreesToRadians(double(Light.GetOuterConeAngle())));
			const double CosInner =
			    FMath::Cos(FMath::DegreesToRadians(double(FMath::Min(Light.GetInnerConeAngle(), Light.GetOuterConeAngle()))));
			const double CosAngle = FVector::DotProduct(-Arrival.ToLight, Light.GetDirection());
			Cone = FMath::Square(FMath::Clamp((CosAngle - CosOuter) / FMath::Max(CosInner - CosOuter, 1e-4), 0.0, 1.0));
		}
		Arrival.Fraction = Window * Cone;
		return Arrival;
	}
}

FSceneViewRenderer::FSceneViewRenderer(const FScene& InScene, const FSceneRenderView& InView)
    : Scene(InScene), View(InView), Tracer(InScene, InView)
{
}

void FSceneViewRenderer::Render(TArray<FLinearColor>& OutColors, TArray<bool>& OutDrawn) const
{
	OutColors.Reset(View.Width * View.Height);
	OutDrawn.Reset(View.Width * View.Height);
	for (int32 Y = 0; Y < View.Height; ++Y)
	{
		for (int32 X = 0; X < View.Width; ++X)
		{
			FVector Origin, Direction;
			View.GetPixelRay(X, Y, Origin, Direction);
			FSceneRayTracer::FHit Hit;
			const bool bDrawn = Tracer.TraceView(Origin, Direction, Hit);
			OutColors.Add(ShadePixel(bDrawn ? &Hit : nullptr));
			OutDrawn.Add(bDrawn);
		}
	}
}

FLinearColor FSceneViewRenderer::ShadePixel(const FSceneRayTracer::FHit* Hit) const
{
	// Every source is written opaque: nothing here is translucent.
	switch (View.CaptureSource)
	{
		case SCS_SceneDepth:
			return FLinearColor(Hit ? float(FVector::DotProduct(Hit->Position - View.Origin, View.Forward)) : FarDepth, 0.f, 0.f, 1.f);
		case SCS_DeviceDepth:
			return FLinearColor(
			    Hit ? float(NearPlane / FMath::Max(FVector::DotProduct(Hit->Position - View.Origin, View.Forward), NearPlane)) : 0.f, 0.f,
			    0.f, 1.f);
		case SCS_Normal:
			return Hit ? FLinearColor(float(Hit->Normal.X), float(Hit->Normal.Y), float(Hit->Normal.Z), 1.f) : FLinearColor::Black;
		case SCS_BaseColor:
			return Hit ? Hit->Primitive->GetMaterial(Hit->MaterialIndex).GetValues().BaseColor.CopyWithNewOpacity(1.f)
			           : FLinearColor::Black;
		default:
			break;
	}
	// Nothing drawn is black: there is no sky.
	FLinearColor Color = Hit ? ShadeSurface(*Hit) : FLinearColor::Black;
	if (View.CaptureSource == SCS_SceneColorSceneDepth)
	{
		Color.A = Hit ? float(Hit->Distance) : FarDepth;
	}
	// No exposure and no tone curve: the low-dynamic-range colour is the lit colour clamped to [0, 1].
	if (View.CaptureSource == SCS_FinalColorLDR)
	{
		Color = FLinearColor(FMath::Clamp(Color.R, 0.f, 1.f), FMath::Clamp(Color.G, 0.f, 1.f), FMath::Clamp(Color.B, 0.f, 1.f), 1.f);
	}
	return Color;
}

FLinearColor FSceneViewRenderer::ShadeSurface(const FSceneRayTracer::FHit& Hit) const
{
	// Materials off draws the default grey surface.
	const FMaterialRenderValues& Values =
	    (View.ShowFlags.Materials ? Hit.Primitive->GetMaterial(Hit.MaterialIndex) : *FMaterialRenderProxy::GetDefault()).GetValues();
	// Lighting off shows the base colour unlit. Only direct light reaches a surface: the flags for
	// global illumination, ambient occlusion, fog, reflections, translucency and post-processing
	// (bloom, exposure, depth of field, motion blur, lens flares, anti-aliasing) change nothing here.
	const FLinearColor Lit = View.ShowFlags.Lighting ? Values.BaseColor * GetIrradiance(Hit) : Values.BaseColor;
	const FLinearColor Color = Lit + Values.EmissiveColor;
	return FLinearColor(Color.R, Color.G, Color.B, 1.f);
}

FLinearColor FSceneViewRenderer::GetIrradiance(const FSceneRayTracer::FHit& Hit) const
{
	FLinearColor Irradiance(0.f, 0.f, 0.f, 0.f);
	const FVector ShadowOrigin = Hit.Position + Hit.Normal * ShadowRayOffset;
	for (const FLightSceneProxy* Light : Scene.GetLights())
	{
		if (!IsLightShown(*Light))
		{
			continue;
		}
		const FLightArrival Arrival = ArriveAt(*Light, Hit.Position);
		const double Facing = FVector::DotProduct(Hit.Normal, Arrival.ToLight);
		if (Arrival.Fraction <= 0.0 || Facing <= 0.0)
		{
			continue;
		}
		if (View.ShowFlags.DynamicShadows && Light->CastsShadows() &&
		    Tracer.IsOccluded(ShadowOrigin, Arrival.ToLight, Arrival.Distance, Hit.PrimitiveIndex))
		{
			continue;
		}
		Irradiance += Light->GetColor() * float(double(Light->GetIntensity()) * Arrival.Fraction * Facing);
	}
	return Irradiance;
}

bool FSceneViewRenderer::IsLightShown(const FLightSceneProxy& Light) const
{
	switch (Light.GetLightType())
	{
		case ELightType::Directional:
			return View.ShowFlags.DirectionalLights;
		case ELightType::Point:
			return View.ShowFlags.PointLights;
		case ELightType::Spot:
			return View.ShowFlags.SpotLights;
	}
	return false;
}
