/*
 * Turns text into indices in the shared name pool and back. Constructors add a spelling the pool
 * lacks, while FindName only looks; text read back has the case of the first spelling added.
 */
#include "UObject/NameTypes.h"

#include "NamePool.h"

// Plain ASCII text is looked up as it is, without making a string of it first.
static uint32 FindAnsiName(const ANSICHAR* Name, bool bAdd)
{
	constexpr int32 MaxStackLength = 256;
	TCHAR Wide[MaxStackLength];
	int32 Length = 0;
	// A null Name stops here with Length 0, which Find answers with NAME_None.
	for (; Name && Name[Length]; ++Length)
	{
		// Checked only when another character follows, so exactly 256 ASCII characters still fit.
		if (Length == MaxStackLength || static_cast<unsigned char>(Name[Length]) >= 0x80)
		{
			const FString Converted(Name);
			return FNamePool::Get().Find(*Converted, Converted.Len(), bAdd);
		}
		Wide[Length] = TCHAR(Name[Length]);
	}
	return FNamePool::Get().Find(Wide, Length, bAdd);
}

FName::FName(const TCHAR* Name) : Index(FNamePool::Get().Find(Name, Name ? FCString::Strlen(Name) : 0, true)) {}

FName::FName(const ANSICHAR* Name) : Index(FindAnsiName(Name, true)) {}

FName::FName(const FString& Name) : Index(FNamePool::Get().Find(*Name, Name.Len(), true)) {}

FString FName::ToString() const
{
	return FNamePool::Get().Resolve(Index);
}

void FName::AppendString(FString& Out) const
{
	Out += FNamePool::Get().Resolve(Index);
}

bool FName::operator==(const TCHAR* Other) const
{
	// Comparing text avoids adding Other to the pool.
	return FCString::Stricmp(*FNamePool::Get().Resolve(Index), Other ? Other : TEXT("")) == 0;
}

int32 FName::Compare(const FName& Other) const
{
	// Spellings differing only in case share an index, so unequal indices need the text for
	// ordering.
	if (Index == Other.Index)
	{
		return 0;
	}
	const FNamePool& Pool = FNamePool::Get();
	return Pool.Resolve(Index).Compare(Pool.Resolve(Other.Index), ESearchCase::IgnoreCase);
}

FName FName::FindName(const TCHAR* Name)
{
	FName Result;
	// An unknown name yields NAME_None, just as empty text does.
	Result.Index = FNamePool::Get().Find(Name, Name ? FCString::Strlen(Name) : 0, false);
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
