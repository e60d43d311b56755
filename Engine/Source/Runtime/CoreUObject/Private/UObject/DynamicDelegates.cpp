/*
 * Reduces the function text given to a delegate macro to its bare name: &AHero::OnHit becomes
 * OnHit.
 */
#include "UObject/DynamicDelegates.h"

namespace UE::Delegates::Private
{
	FName GetTrimmedMemberFunctionName(const TCHAR* InMacroFunctionName)
	{
		FString Name(InMacroFunctionName);
		Name.TrimStartAndEndInline();
		const int32 Scope = Name.Find(TEXT("::"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
		if (Scope != INDEX_NONE)
		{
			Name.RightChopInline(Scope + 2);
		}
		// Matters for text without a scope, such as &OnHit.
		Name.RemoveFromStart(TEXT("&"));
		Name.TrimStartAndEndInline();
		return FName(Name);
	}
}
