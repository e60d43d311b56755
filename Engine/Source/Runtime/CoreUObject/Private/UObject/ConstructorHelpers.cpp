/*
 * Helps constructors look up assets by path: it strips the class part from a path, loads the
 * object and keeps it rooted, and reports a failure.
 */
#include "UObject/ConstructorHelpers.h"

#include "CoreUObjectLog.h"
#include "UObject/Object.h"
#include "UObject/ObjectInitializer.h"

void ConstructorHelpers::StripObjectClass(FString& PathName, bool bAssumeClass)
{
	int32 Quote = INDEX_NONE;
	// Texture2D'/Game/T.T' has 20 characters with the first quote at 9, so Mid(10, 9) gives
	// /Game/T.T. Text without both quotes is unchanged.
	if (PathName.EndsWith(TEXT("'")) && PathName.FindChar(TEXT('\''), Quote) && Quote < PathName.Len() - 1)
	{
		PathName = PathName.Mid(Quote + 1, PathName.Len() - Quote - 2);
	}
}

UObject* ConstructorHelpers::FindOrLoadObject(const FString& PathName, const UClass* Class)
{
	UObject* Object = StaticLoadObject(Class, nullptr, *PathName);
	if (Object)
	{
		// Class defaults hold it in plain members the collector does not see.
		Object->AddToRoot();
	}
	return Object;
}

void ConstructorHelpers::FailedToFind(const TCHAR* ObjectToFind)
{
	const FObjectInitializer* Current = FObjectInitializer::GetCurrent();
	// Outside any object construction the class is reported as Unknown.
	const FString ClassName = Current && Current->GetClass() ? Current->GetClass()->GetName() : FString(TEXT("Unknown"));
	UE_LOG(LogUObjectGlobals, Error, TEXT("CDO Constructor (%s): Failed to find %s\n"), *ClassName, ObjectToFind);
}
