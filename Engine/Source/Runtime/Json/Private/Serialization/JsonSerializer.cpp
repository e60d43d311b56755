/*
 * Connects readers and writers to the value tree. Reading converts the text to UTF-8, lets the
 * library's event parser drive an FJsonDomBuilder, and then checks that the top-level value is of
 * the kind the overload wants. A failed read leaves its message in the reader and the output
 * argument untouched. Writing uses a fresh FJsonDomWriter for each call, after which Finish closes
 * the writer if asked.
 */
#include "Serialization/JsonSerializer.h"

#include "Containers/StringConv.h"
#include "Serialization/JsonDomBuilder.h"
#include "Serialization/JsonDomWriter.h"

#include <nlohmann/json.hpp>

#include <cstring>

namespace
{
	bool IsContinuationByte(char Byte)
	{
		// Continuation bytes have the form 10xxxxxx. In the two-byte character C3 A9 only A9
		// matches, so the pair counts once.
		return (static_cast<unsigned char>(Byte) & 0xC0) == 0x80;
	}

	/** Line and character (both from 1) of a byte of UTF-8 text; characters are code points. */
	void LocateByte(const char* Text, SIZE_T Length, SIZE_T Offset, uint32& OutLine, uint32& OutCharacter)
	{
		OutLine = 1;
		OutCharacter = 1;
		// Limited to the text, so a fault reported at or past the end is placed just after the
		// last character.
		const SIZE_T End = Offset < Length ? Offset : Length;
		for (SIZE_T Index = 0; Index < End; ++Index)
		{
			if (Text[Index] == '\n')
			{
				++OutLine;
				OutCharacter = 1;
			}
			else if (!IsContinuationByte(Text[Index]))
			{
				++OutCharacter;
			}
		}
	}
}

bool FJsonSerializer::Deserialize(const TSharedRef<TJsonReader<>>& Reader, TSharedPtr<FJsonObject>& OutObject)
{
	const TSharedPtr<FJsonValue> Value = ReadValue(*Reader);
	if (!Value.IsValid())
	{
		return false;
	}
	const TSharedPtr<FJsonObject>* Object = nullptr;
	if (Value->Type != EJson::Object || !Value->TryGetObject(Object))
	{
		SetWrongTopLevel(*Reader, Value->Type, TEXT("Object"));
		return false;
	}
	// Shares the object instead of copying its fields; this reference keeps it alive when Value
	// goes away on return.
	OutObject = *Object;
	return true;
}

bool FJsonSerializer::Deserialize(const TSharedRef<TJsonReader<>>& Reader, TArray<TSharedPtr<FJsonValue>>& OutArray)
{
	const TSharedPtr<FJsonValue> Value = ReadValue(*Reader);
	if (!Value.IsValid())
	{
		return false;
	}
	// Non-const, to select the overload that lets the elements be moved from.
	TArray<TSharedPtr<FJsonValue>>* Array = nullptr;
	if (Value->Type != EJson::Array || !Value->TryGetArray(Array))
	{
		SetWrongTopLevel(*Reader, Value->Type, TEXT("Array"));
		return false;
	}
	// The value is ours alone, so its elements can be moved out.
	OutArray = MoveTemp(*Array);
	return true;
}

bool FJsonSerializer::Deserialize(const TSharedRef<TJsonReader<>>& Reader, TSharedPtr<FJsonValue>& OutValue)
{
	TSharedPtr<FJsonValue> Value = ReadValue(*Reader);
	if (!Value.IsValid())
	{
		return false;
	}
	OutValue = MoveTemp(Value);
	return true;
}

TSharedPtr<FJsonValue> FJsonSerializer::ReadValue(TJsonReader<>& Reader)
{
	// Clears what an earlier read may have left. Zero stands for no position, since real lines and
	// characters start at 1.
	Reader.ErrorMessage.Empty();
	Reader.LineNumber = 0;
	Reader.CharacterNumber = 0;

	// Unpaired surrogates become U+FFFD here: harmless inside a string, a syntax error anywhere else.
	const FTCHARToUTF8 Utf8(*Reader.Text, Reader.Text.Len());
	const char* Begin = Utf8.Get();
	const SIZE_T Length = static_cast<SIZE_T>(Utf8.Length());

	// The library takes a NUL byte for the end of the text, and a raw NUL is never valid JSON, so
	// only the text before it is parsed; if that much parses, the NUL itself is the fault.
	const char* Nul = static_cast<const char*>(std::memchr(Begin, '\0', Length));
	const SIZE_T ParsedLength = Nul ? static_cast<SIZE_T>(Nul - Begin) : Length;

	FJsonDomBuilder Builder(MaxNestingDepth);
	// The parse is strict by default, so anything but whitespace after the top-level value is an
	// error too.
	if (!nlohmann::json::sax_parse(Begin, Begin + ParsedLength, &Builder))
	{
		SetParseError(Reader, Begin, Length, Builder);
		return nullptr;
	}
	if (Nul)
	{
		SetError(Reader, Begin, Length, ParsedLength, TEXT("a NUL character where the text should end"));
		return nullptr;
	}
	return Builder.TakeRoot();
}

void FJsonSerializer::SetParseError(TJsonReader<>& Reader, const char* Utf8, SIZE_T Length, const FJsonDomBuilder& Builder)
{
	// Faults raised by the builder itself, such as nesting beyond the limit, have no byte offset;
	// the reader's line and character then stay 0.
	if (Builder.HasErrorOffset())
	{
		SetError(Reader, Utf8, Length, Builder.GetErrorOffset(), *Builder.GetErrorMessage());
		return;
	}
	Reader.ErrorMessage = FString::Printf(TEXT("Invalid JSON: %s"), *Builder.GetErrorMessage());
}

void FJsonSerializer::SetError(TJsonReader<>& Reader, const char* Utf8, SIZE_T Length, SIZE_T Offset, const TCHAR* Reason)
{
	LocateByte(Utf8, Length, Offset, Reader.LineNumber, Reader.CharacterNumber);
	Reader.ErrorMessage =
	    FString::Printf(TEXT("Invalid JSON at line %u, character %u: %s"), Reader.LineNumber, Reader.CharacterNumber, Reason);
}

void FJsonSerializer::SetWrongTopLevel(TJsonReader<>& Reader, EJson Found, const TCHAR* Expected)
{
	// The text was valid JSON here, so no position is set and only the mismatch is reported.
	Reader.ErrorMessage =
	    FString::Printf(TEXT("The top-level value is of type '%s', where '%s' was expected."), FJsonValue::GetTypeName(Found), Expected);
}

bool FJsonSerializer::SerializeObject(const FJsonObject& Object, FJsonWriterBase& Writer, bool bCloseWriter)
{
	FJsonDomWriter DomWriter(Writer);
	return Finish(DomWriter.WriteObject(Object, nullptr), Writer, bCloseWriter);
}

bool FJsonSerializer::SerializeArray(const TArray<TSharedPtr<FJsonValue>>& Array, FJsonWriterBase& Writer, bool bCloseWriter)
{
	FJsonDomWriter DomWriter(Writer);
	return Finish(DomWriter.WriteArray(Array, nullptr), Writer, bCloseWriter);
}

bool FJsonSerializer::SerializeValue(const FJsonValue* Value, const FString& Identifier, FJsonWriterBase& Writer, bool bCloseWriter)
{
	FJsonDomWriter DomWriter(Writer);
	// An empty identifier means no name, which the DOM writer expects as a null pointer.
	return Finish(DomWriter.WriteValue(Value, Identifier.IsEmpty() ? nullptr : &Identifier), Writer, bCloseWriter);
}

bool FJsonSerializer::Finish(bool bWritten, FJsonWriterBase& Writer, bool bCloseWriter)
{
	if (!bCloseWriter)
	{
		return bWritten;
	}
	// Close is called even when writing failed, so a caller who asked for it gets the attempt
	// either way; the result is true only if both steps succeeded.
	const bool bClosed = Writer.Close();
	return bWritten && bClosed;
}
