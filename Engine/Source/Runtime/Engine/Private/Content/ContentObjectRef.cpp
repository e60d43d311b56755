/*
 * Converts between object references and dotted text. "Station.Predictor.Fire" parses to actor
 * Station, component Predictor and member Fire; "Station.Fire" leaves the component empty.
 */
#include "Content/ContentObjectRef.h"

#include "Content/ContentTokenizer.h"

FString FContentObjectRef::ToString() const
{
	if (ComponentName.IsEmpty())
	{
		return ActorName;
	}
	return ActorName + TEXT(".") + ComponentName;
}

bool FContentObjectRef::ParseMember(const FString& Text, FContentObjectRef& OutObject, FString& OutMember)
{
	FString Problem;
	TArray<FString> Parts;
	FContentTokenizer::SplitOutside(Text, TEXT('.'), Parts, Problem);
	if (Parts.Num() < 2 || Parts.Num() > 3)
	{
		return false;
	}
	for (const FString& Part : Parts)
	{
		if (!FContentTokenizer::IsIdentifier(Part))
		{
			return false;
		}
	}
	// The outputs are written only after every part has passed, so a failed parse leaves them
	// unchanged.
	OutObject.ActorName = Parts[0];
	OutObject.ComponentName = Parts.Num() == 3 ? Parts[1] : FString();
	OutMember = Parts.Last();
	return true;
}
