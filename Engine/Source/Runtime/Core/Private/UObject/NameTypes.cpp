#include "UObject/NameTypes.h"

#include "NamePool.h"

FName::FName(const TCHAR* Name) : Index(FNamePool::Get().Find(Name, FCString::Strlen(Name), true)) {}

FName::FName(const ANSICHAR* Name) : FName(FString(Name)) {}

FName::FName(const FString& Name) : Index(FNamePool::Get().Find(*Name, Name.Len(), true)) {}

FString FName::ToString() const
{
	return FNamePool::Get().Resolve(Index);
}

void FName::AppendString(FString& Out) const
{
	Out += ToString();
}

bool FName::operator==(const TCHAR* Other) const
{
	return FCString::Stricmp(*ToString(), Other) == 0;
}

int32 FName::Compare(const FName& Other) const
{
	if (Index == Other.Index)
	{
		return 0;
	}
	return ToString().Compare(Other.ToString(), ESearchCase::IgnoreCase);
}

FName FName::FindName(const TCHAR* Name)
{
	FName Result;
	Result.Index = FNamePool::Get().Find(Name, FCString::Strlen(Name), false);
	return Result;
}

FString LexToString(const FName& Name)
{
	return Name.ToString();
}

void LexFromString(FName& OutName, const TCHAR* Buffer)
{
	OutName = FName(Buffer);
}
