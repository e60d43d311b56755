/*
 * Holds what a view draws as one bool per feature, so that a view can carry its own set and two
 * sets can be compared. A set starts from an init mode and is then changed either through a flag's
 * own setter or by turning a name into an index and passing that to the single-flag functions. The
 * setters change one bool each and leave related ones alone: SetLighting(false) does not clear
 * PointLights.
 */
#pragma once

#include "CoreMinimal.h"

enum EShowFlagInitMode
{
	// What a game view draws.
	ESFIM_Game,
	ESFIM_Editor,
	// Every flag off.
	ESFIM_All0,
};

// What a view draws, flag by flag. Each flag can be set by its setter or by its name.
struct ENGINE_API FEngineShowFlags
{
	// Explicit, so that a bare init mode is not silently converted into a whole set of flags.
	explicit FEngineShowFlags(EShowFlagInitMode InitMode = ESFIM_Game);

	// The flags have no initialisers here, so their starting values are up to the constructor.
	bool AmbientOcclusion;
	bool AntiAliasing;
	bool Bloom;
	bool DepthOfField;
	bool DirectionalLights;
	bool DynamicShadows;
	bool EyeAdaptation;
	bool Fog;
	bool GlobalIllumination;
	bool LensFlares;
	bool Lighting;
	bool LumenGlobalIllumination;
	bool Materials;
	bool MotionBlur;
	bool PointLights;
	bool PostProcessing;
	bool ScreenSpaceReflections;
	bool SeparateTranslucency;
	bool SpotLights;
	bool StaticMeshes;
	bool Translucency;
	bool VolumetricFog;

	void SetAmbientOcclusion(bool bValue) { AmbientOcclusion = bValue; }
	void SetAntiAliasing(bool bValue) { AntiAliasing = bValue; }
	void SetBloom(bool bValue) { Bloom = bValue; }
	void SetDepthOfField(bool bValue) { DepthOfField = bValue; }
	void SetDirectionalLights(bool bValue) { DirectionalLights = bValue; }
	void SetDynamicShadows(bool bValue) { DynamicShadows = bValue; }
	void SetEyeAdaptation(bool bValue) { EyeAdaptation = bValue; }
	void SetFog(bool bValue) { Fog = bValue; }
	void SetGlobalIllumination(bool bValue) { GlobalIllumination = bValue; }
	void SetLensFlares(bool bValue) { LensFlares = bValue; }
	void SetLighting(bool bValue) { Lighting = bValue; }
	void SetLumenGlobalIllumination(bool bValue) { LumenGlobalIllumination = bValue; }
	void SetMaterials(bool bValue) { Materials = bValue; }
	void SetMotionBlur(bool bValue) { MotionBlur = bValue; }
	void SetPointLights(bool bValue) { PointLights = bValue; }
	void SetPostProcessing(bool bValue) { PostProcessing = bValue; }
	void SetScreenSpaceReflections(bool bValue) { ScreenSpaceReflections = bValue; }
	void SetSeparateTranslucency(bool bValue) { SeparateTranslucency = bValue; }
	void SetSpotLights(bool bValue) { SpotLights = bValue; }
	void SetStaticMeshes(bool bValue) { StaticMeshes = bValue; }
	void SetTranslucency(bool bValue) { Translucency = bValue; }
	void SetVolumetricFog(bool bValue) { VolumetricFog = bValue; }

	// The flag's index by its name (case-insensitive), or INDEX_NONE.
	static int32 FindIndexByName(const TCHAR* Name);
	// Index comes from FindIndexByName, which gives INDEX_NONE for an unknown name.
	void SetSingleFlag(int32 Index, bool bSet);
	bool GetSingleFlag(int32 Index) const;

	bool operator==(const FEngineShowFlags& Other) const;

private:
	bool* FlagAt(int32 Index);
};
