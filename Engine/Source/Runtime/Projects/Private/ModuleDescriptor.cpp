/*
 * Turns the "Modules" entries of a descriptor into typed values and refuses names it does not
 * know. The text of a type or phase is looked up in a name table whose index is the enum value, so
 * tables and enums must keep the same order. ReadArray hands each array entry to Read through
 * FDescriptorFile, and a reason set by Read comes back to the caller without the file's name,
 * which the descriptor readers add.
 */
#include "ModuleDescriptor.h"

#include "DescriptorFile.h"
#include "Dom/JsonObject.h"

namespace
{
	// Shown in failure messages as the pattern to copy, both for an entry without a name and for
	// one that is not an object.
	const TCHAR* const ModuleForm = TEXT("{ \"Name\": \"Module\", \"Type\": \"Runtime\" }");

	// Indexed by EHostType::Type, so a new type goes at the same position here and in the enum.
	const TCHAR* const HostTypeNames[] = {
	    TEXT("Runtime"),
	    TEXT("RuntimeNoCommandlet"),
	    TEXT("RuntimeAndProgram"),
	    TEXT("CookedOnly"),
	    TEXT("UncookedOnly"),
	    TEXT("Developer"),
	    TEXT("DeveloperTool"),
	    TEXT("Editor"),
	    TEXT("EditorNoCommandlet"),
	    TEXT("EditorAndProgram"),
	    TEXT("Program"),
	    TEXT("ServerOnly"),
	    TEXT("ClientOnly"),
	    TEXT("ClientOnlyNoCommandlet"),
	};
	// Catches a missing or extra name, but not two names in the wrong order.
	static_assert(UE_ARRAY_COUNT(HostTypeNames) == EHostType::Max);

	const TCHAR* const LoadingPhaseNames[] = {
	    TEXT("EarliestPossible"), TEXT("PostConfigInit"), TEXT("PostSplashScreen"), TEXT("PreEarlyLoadingScreen"), TEXT("PreLoadingScreen"),
	    TEXT("PreDefault"),       TEXT("Default"),        TEXT("PostDefault"),      TEXT("PostEngineInit"),        TEXT("None"),
	};
	static_assert(UE_ARRAY_COUNT(LoadingPhaseNames) == ELoadingPhase::Max);

	// The index of Text among Names, compared ignoring case as the engine does; Count when absent.
	int32 IndexOf(const TCHAR* Text, const TCHAR* const* Names, int32 Count)
	{
		// The first match wins; Count is one past the last valid index and equals the enum's Max
		// in both callers.
		for (int32 Index = 0; Index < Count; ++Index)
		{
			if (FString(Names[Index]).Equals(Text, ESearchCase::IgnoreCase))
			{
				return Index;
			}
		}
		return Count;
	}

	bool Refuse(const FString& Problem, FText& OutFailReason)
	{
		OutFailReason = FText::FromString(Problem);
		return false;
	}
}

// "editor" matches index 7 and becomes EHostType::Editor; an unknown name becomes Max.
EHostType::Type EHostType::FromString(const TCHAR* Text)
{
	return EHostType::Type(IndexOf(Text, HostTypeNames, EHostType::Max));
}

// Max has no entry in the table, so it must not be used as an index.
const TCHAR* EHostType::ToString(const EHostType::Type Value)
{
	return Value < EHostType::Max ? HostTypeNames[Value] : TEXT("");
}

ELoadingPhase::Type ELoadingPhase::FromString(const TCHAR* Text)
{
	return ELoadingPhase::Type(IndexOf(Text, LoadingPhaseNames, ELoadingPhase::Max));
}

const TCHAR* ELoadingPhase::ToString(const ELoadingPhase::Type Value)
{
	return Value < ELoadingPhase::Max ? LoadingPhaseNames[Value] : TEXT("");
}

FModuleDescriptor::FModuleDescriptor(const FName InName, EHostType::Type InType, ELoadingPhase::Type InLoadingPhase)
    : Name(InName), Type(InType), LoadingPhase(InLoadingPhase)
{
}

bool FModuleDescriptor::Read(const FJsonObject& Object, FText& OutFailReason)
{
	FString NameText;
	if (!Object.TryGetStringField(TEXT("Name"), NameText) || NameText.IsEmpty())
	{
		return Refuse(FString::Printf(TEXT("a module has no \"Name\"; write each module as %s"), ModuleForm), OutFailReason);
	}
	// Set before the type and phase are checked, so a refused module may be partly filled;
	// ReadEntries drops such an entry.
	Name = FName(*NameText);
	FString TypeText;
	// An absent "Type" leaves the member as it was, which is Runtime for a newly made descriptor.
	if (Object.TryGetStringField(TEXT("Type"), TypeText))
	{
		Type = EHostType::FromString(*TypeText);
		if (Type == EHostType::Max)
		{
			return Refuse(FString::Printf(TEXT("module '%s': unknown \"Type\" '%s'; use Runtime or another of the engine's host types"),
			                              *NameText, *TypeText),
			              OutFailReason);
		}
	}
	FString PhaseText;
	if (Object.TryGetStringField(TEXT("LoadingPhase"), PhaseText))
	{
		LoadingPhase = ELoadingPhase::FromString(*PhaseText);
		if (LoadingPhase == ELoadingPhase::Max)
		{
			return Refuse(
			    FString::Printf(TEXT("module '%s': unknown \"LoadingPhase\" '%s'; use Default or another of the engine's loading phases"),
			                    *NameText, *PhaseText),
			    OutFailReason);
		}
	}
	return true;
}

bool FModuleDescriptor::ReadArray(const FJsonObject& Object, const TCHAR* Name, TArray<FModuleDescriptor>& OutModules, FText& OutFailReason)
{
	return FDescriptorFile::ReadEntries(Object, Name, ModuleForm, OutModules, OutFailReason);
}

bool FModuleDescriptor::IsLoadedInCurrentConfiguration() const
{
	switch (Type)
	{
		// These types load whatever the running process is; a type not listed, such as Editor or
		// Program, falls to default and is skipped.
		case EHostType::Runtime:
		case EHostType::RuntimeNoCommandlet:
		case EHostType::RuntimeAndProgram:
		case EHostType::CookedOnly:
		case EHostType::ServerOnly:
		case EHostType::ClientOnly:
		case EHostType::ClientOnlyNoCommandlet:
			return true;
		default:
			return false;
	}
}
