/*
 * Gives the boolean show flags an index and a name through one table of member pointers. Setting,
 * reading, finding and comparing all go through that table, so a flag missing from it is invisible
 * to all of them, the constructor included.
 */
#include "ShowFlags.h"

namespace
{
	struct FShowFlagEntry
	{
		const TCHAR* Name;
		// A pointer to member rather than an address, so one constant table serves all
		// FEngineShowFlags objects.
		bool FEngineShowFlags::*Member;
	};

	// A flag's index is its position here: AmbientOcclusion is 0, AntiAliasing 1, Bloom 2.
	// Inserting an entry shifts the indices of those after it.
	const FShowFlagEntry ShowFlagTable[] = {
	    {TEXT("AmbientOcclusion"), &FEngineShowFlags::AmbientOcclusion},
	    {TEXT("AntiAliasing"), &FEngineShowFlags::AntiAliasing},
	    {TEXT("Bloom"), &FEngineShowFlags::Bloom},
	    {TEXT("DepthOfField"), &FEngineShowFlags::DepthOfField},
	    {TEXT("DirectionalLights"), &FEngineShowFlags::DirectionalLights},
	    {TEXT("DynamicShadows"), &FEngineShowFlags::DynamicShadows},
	    {TEXT("EyeAdaptation"), &FEngineShowFlags::EyeAdaptation},
	    {TEXT("Fog"), &FEngineShowFlags::Fog},
	    {TEXT("GlobalIllumination"), &FEngineShowFlags::GlobalIllumination},
	    {TEXT("LensFlares"), &FEngineShowFlags::LensFlares},
	    {TEXT("Lighting"), &FEngineShowFlags::Lighting},
	    {TEXT("LumenGlobalIllumination"), &FEngineShowFlags::LumenGlobalIllumination},
	    {TEXT("Materials"), &FEngineShowFlags::Materials},
	    {TEXT("MotionBlur"), &FEngineShowFlags::MotionBlur},
	    {TEXT("PointLights"), &FEngineShowFlags::PointLights},
	    {TEXT("PostProcessing"), &FEngineShowFlags::PostProcessing},
	    {TEXT("ScreenSpaceReflections"), &FEngineShowFlags::ScreenSpaceReflections},
	    {TEXT("SeparateTranslucency"), &FEngineShowFlags::SeparateTranslucency},
	    {TEXT("SpotLights"), &FEngineShowFlags::SpotLights},
	    {TEXT("StaticMeshes"), &FEngineShowFlags::StaticMeshes},
	    {TEXT("Translucency"), &FEngineShowFlags::Translucency},
	    {TEXT("VolumetricFog"), &FEngineShowFlags::VolumetricFog},
	};

	constexpr int32 NumShowFlags = int32(sizeof(ShowFlagTable) / sizeof(ShowFlagTable[0]));
}

FEngineShowFlags::FEngineShowFlags(EShowFlagInitMode InitMode)
{
	for (int32 Index = 0; Index < NumShowFlags; ++Index)
	{
		// Modes other than ESFIM_All0 all turn the listed flags on.
		SetSingleFlag(Index, InitMode != ESFIM_All0);
	}
}

int32 FEngineShowFlags::FindIndexByName(const TCHAR* Name)
{
	for (int32 Index = 0; Index < NumShowFlags; ++Index)
	{
		// Ignores case, so "bloom" also gives 2.
		if (FCString::Stricmp(ShowFlagTable[Index].Name, Name) == 0)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

void FEngineShowFlags::SetSingleFlag(int32 Index, bool bSet)
{
	// An index out of range, INDEX_NONE included, is ignored.
	if (bool* Flag = FlagAt(Index))
	{
		*Flag = bSet;
	}
}

bool FEngineShowFlags::GetSingleFlag(int32 Index) const
{
	// The range is tested before the table is read; an index outside it reads as false.
	return Index >= 0 && Index < NumShowFlags && this->*ShowFlagTable[Index].Member;
}

bool FEngineShowFlags::operator==(const FEngineShowFlags& Other) const
{
	for (const FShowFlagEntry& Entry : ShowFlagTable)
	{
		if (this->*Entry.Member != Other.*Entry.Member)
		{
			return false;
		}
	}
	return true;
}

// The pointer leads into this object and is good only as long as the object lives.
bool* FEngineShowFlags::FlagAt(int32 Index)
{
	return Index >= 0 && Index < NumShowFlags ? &(this->*ShowFlagTable[Index].Member) : nullptr;
}
