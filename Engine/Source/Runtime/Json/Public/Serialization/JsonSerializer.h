#pragma once

#include "CoreMinimal.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonWriter.h"

class FJsonDomBuilder;

/**
 * Reads JSON text into values and writes values as JSON text.
 *
 * Reading takes exactly one JSON value: empty text, truncated text and anything after the value
 * fail. Numbers become doubles; a number beyond a double's range (1e400) fails the read rather than
 * becoming an infinity, which no JSON writer could give back. Containers nested deeper than
 * MaxNestingDepth fail the read. On failure the output is left as it was and the reader tells why.
 *
 * Writing walks the values with an explicit stack, so it takes any depth; a document that contains
 * itself has no text and fails.
 */
class JSON_API FJsonSerializer
{
public:
	static constexpr int32 MaxNestingDepth = 512;

	/** True only when the text parses and its top-level value is an object. */
	static bool Deserialize(const TSharedRef<TJsonReader<>>& Reader, TSharedPtr<FJsonObject>& OutObject);

	/** True only when the text parses and its top-level value is an array. */
	static bool Deserialize(const TSharedRef<TJsonReader<>>& Reader, TArray<TSharedPtr<FJsonValue>>& OutArray);

	/** True when the text parses, whatever its top-level value. */
	static bool Deserialize(const TSharedRef<TJsonReader<>>& Reader, TSharedPtr<FJsonValue>& OutValue);

	template <class CharType, class PrintPolicy>
	static bool Serialize(const TSharedRef<FJsonObject>& Object, const TSharedRef<TJsonWriter<CharType, PrintPolicy>>& Writer,
	                      bool bCloseWriter = true)
	{
		return SerializeObject(*Object, *Writer, bCloseWriter);
	}

	template <class CharType, class PrintPolicy>
	static bool Serialize(const TArray<TSharedPtr<FJsonValue>>& Array, const TSharedRef<TJsonWriter<CharType, PrintPolicy>>& Writer,
	                      bool bCloseWriter = true)
	{
		return SerializeArray(Array, *Writer, bCloseWriter);
	}

	/** Writes the value, named Identifier inside an object being written, or unnamed when Identifier is empty. */
	template <class CharType, class PrintPolicy>
	static bool Serialize(const TSharedPtr<FJsonValue>& Value, const FString& Identifier,
	                      const TSharedRef<TJsonWriter<CharType, PrintPolicy>>& Writer, bool bCloseWriter = true)
	{
		return SerializeValue(Value.Get(), Identifier, *Writer, bCloseWriter);
	}

private:
	/** The top-level value, or null with the reader's error set. */
	static TSharedPtr<FJsonValue> ReadValue(TJsonReader<>& Reader);
	static void SetParseError(TJsonReader<>& Reader, const char* Utf8, SIZE_T Length, const FJsonDomBuilder& Builder);
	static void SetError(TJsonReader<>& Reader, const char* Utf8, SIZE_T Length, SIZE_T Offset, const TCHAR* Reason);
	static void SetWrongTopLevel(TJsonReader<>& Reader, EJson Found, const TCHAR* Expected);

	static bool SerializeObject(const FJsonObject& Object, FJsonWriterBase& Writer, bool bCloseWriter);
	static bool SerializeArray(const TArray<TSharedPtr<FJsonValue>>& Array, FJsonWriterBase& Writer, bool bCloseWriter);
	static bool SerializeValue(const FJsonValue* Value, const FString& Identifier, FJsonWriterBase& Writer, bool bCloseWriter);
	static bool Finish(bool bWritten, FJsonWriterBase& Writer, bool bCloseWriter);
};
