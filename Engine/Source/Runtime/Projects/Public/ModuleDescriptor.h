#pragma once

#include "CoreMinimal.h"

class FJsonObject;

// Which programs load a module.
namespace EHostType
{
	enum Type
	{
		Runtime,
		RuntimeNoCommandlet,
		RuntimeAndProgram,
		CookedOnly,
		UncookedOnly,
		Developer,
		DeveloperTool,
		Editor,
		EditorNoCommandlet,
		EditorAndProgram,
		Program,
		ServerOnly,
		ClientOnly,
		ClientOnlyNoCommandlet,
		Max
	};

	// Max for a name that is none of the above.
	PROJECTS_API EHostType::Type FromString(const TCHAR* Text);
	PROJECTS_API const TCHAR* ToString(const EHostType::Type Value);
}

// When during start-up a module loads.
namespace ELoadingPhase
{
	enum Type
	{
		EarliestPossible,
		PostConfigInit,
		PostSplashScreen,
		PreEarlyLoadingScreen,
		PreLoadingScreen,
		PreDefault,
		Default,
		PostDefault,
		PostEngineInit,
		None,
		Max
	};

	// Max for a name that is none of the above.
	PROJECTS_API ELoadingPhase::Type FromString(const TCHAR* Text);
	PROJECTS_API const TCHAR* ToString(const ELoadingPhase::Type Value);
}

// One entry of a descriptor's "Modules": { "Name": "X", "Type": "Runtime", "LoadingPhase": "Default" }.
struct PROJECTS_API FModuleDescriptor
{
	FName Name;
	EHostType::Type Type = EHostType::Runtime;
	ELoadingPhase::Type LoadingPhase = ELoadingPhase::Default;

	FModuleDescriptor(const FName InName = NAME_None, EHostType::Type InType = EHostType::Runtime,
	                  ELoadingPhase::Type InLoadingPhase = ELoadingPhase::Default);

	// False with the reason for a missing name or an unknown type or phase.
	bool Read(const FJsonObject& Object, FText& OutFailReason);

	// The array field Name of Object (none when it is absent); false with the reason of the first bad entry.
	static bool ReadArray(const FJsonObject& Object, const TCHAR* Name, TArray<FModuleDescriptor>& OutModules, FText& OutFailReason);

	// Whether the game, a cooked program for players, loads a module of this type.
	bool IsLoadedInCurrentConfiguration() const;
};
