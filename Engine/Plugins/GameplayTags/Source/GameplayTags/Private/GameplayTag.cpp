/*
 * Compares tags by their dotted names and reads them from property text. The hierarchy is worked
 * out from the dots each time: MatchesTag tests for a prefix and RequestDirectParent cuts off the
 * last part. ImportTextItem parses a bare, quoted or parenthesized name, checks it against the
 * manager's dictionary, and only then sets the tag and advances the caller's Buffer, so a refused
 * import leaves both as they were.
 */
#include "GameplayTag.h"

#include "GameplayTagsLog.h"
#include "GameplayTagsManager.h"
#include "Misc/OutputDevice.h"

const FGameplayTag FGameplayTag::EmptyTag;

namespace
{
	const TCHAR* SkipBlanks(const TCHAR* Buffer)
	{
		while (*Buffer == TEXT(' ') || *Buffer == TEXT('\t'))
		{
			++Buffer;
		}
		return Buffer;
	}

	// A quoted name, or a bare one up to a delimiter of the surrounding text.
	const TCHAR* ReadTagName(const TCHAR* Buffer, FString& OutName)
	{
		if (*Buffer == TEXT('"'))
		{
			for (++Buffer; *Buffer && *Buffer != TEXT('"'); ++Buffer)
			{
				OutName.AppendChar(*Buffer);
			}
			// Null means the closing quote is missing; an empty name in quotes is a successful
			// read.
			return *Buffer == TEXT('"') ? Buffer + 1 : nullptr;
		}
		// The delimiter is not consumed: in (TagName=A.B) the ')' is left for ReadTagNameField to
		// check.
		while (*Buffer && *Buffer != TEXT(',') && *Buffer != TEXT(')') && *Buffer != TEXT(' ') && *Buffer != TEXT('\t'))
		{
			OutName.AppendChar(*Buffer++);
		}
		return Buffer;
	}

	// "(TagName=<name>)", the form the engine writes.
	const TCHAR* ReadTagNameField(const TCHAR* Buffer, FString& OutName)
	{
		static constexpr TCHAR Field[] = TEXT("TagName");
		// The caller has already seen the '(' that + 1 steps over.
		Buffer = SkipBlanks(Buffer + 1);
		// The array count includes the terminator, so - 1 compares just the 7 characters of the
		// field name.
		if (FCString::Strncmp(Buffer, Field, UE_ARRAY_COUNT(Field) - 1) != 0)
		{
			return nullptr;
		}
		Buffer = SkipBlanks(Buffer + UE_ARRAY_COUNT(Field) - 1);
		if (*Buffer != TEXT('='))
		{
			return nullptr;
		}
		Buffer = ReadTagName(SkipBlanks(Buffer + 1), OutName);
		if (!Buffer)
		{
			return nullptr;
		}
		Buffer = SkipBlanks(Buffer);
		return *Buffer == TEXT(')') ? Buffer + 1 : nullptr;
	}

	bool Refuse(FOutputDevice* ErrorText, const FString& Message)
	{
		// The importer's own device takes the message when there is one; the log is the fallback.
		if (ErrorText)
		{
			ErrorText->Log(Message);
		}
		else
		{
			UE_LOG(LogGameplayTags, Error, TEXT("%s"), *Message);
		}
		return false;
	}
}

FGameplayTag FGameplayTag::RequestGameplayTag(const FName& TagName, bool bErrorIfNotFound)
{
	return UGameplayTagsManager::Get().RequestGameplayTag(TagName, bErrorIfNotFound);
}

bool FGameplayTag::MatchesTag(const FGameplayTag& TagToCheck) const
{
	// An empty tag matches nothing, not even another empty tag.
	if (!IsValid() || !TagToCheck.IsValid())
	{
		return false;
	}
	const FString Own = ToString();
	// The dot appended to Other below keeps the prefix on whole parts: A.B matches A, but AB.C
	// does not.
	const FString Other = TagToCheck.ToString();
	// Names compare ignoring case, as the engine's do.
	return Own.Equals(Other, ESearchCase::IgnoreCase) ||
	       (Own.Len() > Other.Len() && Own.StartsWith(Other + TEXT("."), ESearchCase::IgnoreCase));
}

FGameplayTag FGameplayTag::RequestDirectParent() const
{
	const FString Name = ToString();
	int32 Dot = INDEX_NONE;
	// A name without a dot is a root. The invalid tag returned for it is what ends loops that
	// climb from parent to parent.
	if (!Name.FindLastChar(TEXT('.'), Dot))
	{
		return FGameplayTag();
	}
	// A.B.C gives A.B, without asking the dictionary whether that is declared.
	return FGameplayTag(FName(*Name.Left(Dot)));
}

bool FGameplayTag::ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText)
{
	FString Name;
	const TCHAR* End = *Buffer == TEXT('(') ? ReadTagNameField(Buffer, Name) : ReadTagName(Buffer, Name);
	if (!End)
	{
		return Refuse(ErrorText, TEXT("a gameplay tag is written A.B, \"A.B\" or (TagName=\"A.B\")"));
	}
	// Clearing a tag is a valid import, so it must come before the dictionary check, which rejects
	// NAME_None.
	if (Name.IsEmpty() || Name == TEXT("None"))
	{
		TagName = NAME_None;
		Buffer = End;
		return true;
	}
	if (!UGameplayTagsManager::Get().IsDictionaryTag(FName(*Name)))
	{
		return Refuse(ErrorText, FString::Printf(TEXT("'%s' is not a declared gameplay tag; declare it in Config/DefaultGameplayTags.ini "
		                                              "as +GameplayTagList=(Tag=\"%s\",DevComment=\"\")"),
		                                         *Name, *Name));
	}
	TagName = FName(*Name);
	Buffer = End;
	return true;
}
