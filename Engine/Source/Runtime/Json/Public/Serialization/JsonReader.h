#pragma once

#include "CoreMinimal.h"

#include <type_traits>

class FJsonSerializer;

/**
 * JSON text waiting to be read by FJsonSerializer::Deserialize. After a failed read it tells what
 * went wrong and where: the line and the character within it, both counted from 1 (0 when the
 * failure has no position, such as nesting that is too deep).
 */
template <class CharType = TCHAR>
class TJsonReader
{
	static_assert(std::is_same_v<CharType, TCHAR>, "JSON is read from TCHAR text only");

public:
	explicit TJsonReader(FString InText) : Text(MoveTemp(InText)) {}

	const FString& GetErrorMessage() const { return ErrorMessage; }
	uint32 GetLineNumber() const { return LineNumber; }
	uint32 GetCharacterNumber() const { return CharacterNumber; }

private:
	friend class FJsonSerializer;

	FString Text;
	FString ErrorMessage;
	uint32 LineNumber = 0;
	uint32 CharacterNumber = 0;
};

template <class CharType = TCHAR>
class TJsonReaderFactory
{
public:
	static TSharedRef<TJsonReader<CharType>> Create(const FString& JsonString) { return MakeShared<TJsonReader<CharType>>(JsonString); }

	static TSharedRef<TJsonReader<CharType>> Create(FString&& JsonString)
	{
		return MakeShared<TJsonReader<CharType>>(MoveTemp(JsonString));
	}
};
