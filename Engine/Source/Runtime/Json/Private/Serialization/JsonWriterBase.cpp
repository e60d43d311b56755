/*
 * Builds JSON text in a private buffer, call by call, and copies it to the caller's string only on
 * closing. Scalars are turned into finished text first, then pass one of two gates, one for
 * unnamed values and one for members. The gate checks the innermost open container and writes any
 * separator, indentation and name before the value or opening bracket follows. The stack of open
 * containers decides commas, indentation and which end is allowed. A refused call changes neither
 * buffer nor stack, but sets a flag that nothing here clears.
 */
#include "Serialization/JsonWriterBase.h"

#include "JsonGlobals.h"
#include "JsonNumberFormat.h"

#include <cmath>

namespace
{
	const TCHAR* ShortEscape(TCHAR Char)
	{
		switch (Char)
		{
			case TEXT('"'):
				return TEXT("\\\"");
			case TEXT('\\'):
				return TEXT("\\\\");
			case TEXT('\b'):
				return TEXT("\\b");
			case TEXT('\f'):
				return TEXT("\\f");
			case TEXT('\n'):
				return TEXT("\\n");
			case TEXT('\r'):
				return TEXT("\\r");
			case TEXT('\t'):
				return TEXT("\\t");
			default:
				return nullptr;
		}
	}

	void AppendUnicodeEscape(FString& Out, TCHAR Char)
	{
		static const TCHAR Digits[] = TEXT("0123456789abcdef");
		Out += TEXT("\\u00");
		Out.AppendChar(Digits[(Char >> 4) & 0xF]);
		Out.AppendChar(Digits[Char & 0xF]);
	}

	FString IntegerText(int64 Value)
	{
		return FJsonNumberFormat::ToText(Value);
	}

	FString IntegerText(uint64 Value)
	{
		return FJsonNumberFormat::ToText(Value);
	}

	void WarnNotFinite(double Value)
	{
		// NaN is tested first: it compares false with 0 and would otherwise be reported as
		// -infinity.
		UE_LOG(LogJson, Warning, TEXT("JSON writer: %s has no JSON form and is written as null."),
		       std::isnan(Value) ? TEXT("NaN") : (Value > 0 ? TEXT("+infinity") : TEXT("-infinity")));
	}
}

// The target string is not owned and must stay alive until the last Close(). Null is accepted here
// and reported there.
FJsonWriterBase::FJsonWriterBase(FString* InTarget, int32 InInitialIndentLevel) : Target(InTarget), InitialIndentLevel(InInitialIndentLevel)
{
}

FJsonWriterBase::~FJsonWriterBase() = default;

void FJsonWriterBase::WriteObjectStart()
{
	if (BeginValue(TEXT("an object")))
	{
		OpenScope(EJson::Object);
	}
}

void FJsonWriterBase::WriteObjectStart(const FString& Identifier)
{
	if (BeginMember(Identifier, TEXT("an object")))
	{
		OpenScope(EJson::Object);
	}
}

void FJsonWriterBase::WriteObjectEnd()
{
	CloseScope(EJson::Object);
}

void FJsonWriterBase::WriteArrayStart()
{
	if (BeginValue(TEXT("an array")))
	{
		OpenScope(EJson::Array);
	}
}

void FJsonWriterBase::WriteArrayStart(const FString& Identifier)
{
	if (BeginMember(Identifier, TEXT("an array")))
	{
		OpenScope(EJson::Array);
	}
}

void FJsonWriterBase::WriteArrayEnd()
{
	CloseScope(EJson::Array);
}

void FJsonWriterBase::WriteValue(bool bValue)
{
	WriteUnnamed(bValue ? TEXT("true") : TEXT("false"), TEXT("a boolean"));
}

void FJsonWriterBase::WriteValue(int32 Value)
{
	// The cast picks the int64 overload; a plain int32 would convert equally well to int64 or
	// uint64 and not compile.
	WriteUnnamed(IntegerText(static_cast<int64>(Value)), TEXT("a number"));
}

void FJsonWriterBase::WriteValue(uint32 Value)
{
	WriteUnnamed(IntegerText(static_cast<uint64>(Value)), TEXT("a number"));
}

void FJsonWriterBase::WriteValue(int64 Value)
{
	WriteUnnamed(IntegerText(Value), TEXT("a number"));
}

void FJsonWriterBase::WriteValue(uint64 Value)
{
	WriteUnnamed(IntegerText(Value), TEXT("a number"));
}

void FJsonWriterBase::WriteValue(float Value)
{
	WriteUnnamed(NumberText(Value), TEXT("a number"));
}

void FJsonWriterBase::WriteValue(double Value)
{
	WriteUnnamed(NumberText(Value), TEXT("a number"));
}

void FJsonWriterBase::WriteValue(const FString& Value)
{
	WriteUnnamed(QuotedText(Value), TEXT("a string"));
}

void FJsonWriterBase::WriteValue(const TCHAR* Value)
{
	// A null pointer becomes the empty string "", not a JSON null.
	WriteUnnamed(QuotedText(Value ? FString(Value) : FString()), TEXT("a string"));
}

void FJsonWriterBase::WriteNull()
{
	WriteUnnamed(TEXT("null"), TEXT("null"));
}

void FJsonWriterBase::WriteValue(const FString& Identifier, bool bValue)
{
	WriteNamed(Identifier, bValue ? TEXT("true") : TEXT("false"), TEXT("a boolean"));
}

void FJsonWriterBase::WriteValue(const FString& Identifier, int32 Value)
{
	WriteNamed(Identifier, IntegerText(static_cast<int64>(Value)), TEXT("a number"));
}

void FJsonWriterBase::WriteValue(const FString& Identifier, uint32 Value)
{
	WriteNamed(Identifier, IntegerText(static_cast<uint64>(Value)), TEXT("a number"));
}

void FJsonWriterBase::WriteValue(const FString& Identifier, int64 Value)
{
	WriteNamed(Identifier, IntegerText(Value), TEXT("a number"));
}

void FJsonWriterBase::WriteValue(const FString& Identifier, uint64 Value)
{
	WriteNamed(Identifier, IntegerText(Value), TEXT("a number"));
}

void FJsonWriterBase::WriteValue(const FString& Identifier, float Value)
{
	WriteNamed(Identifier, NumberText(Value), TEXT("a number"));
}

void FJsonWriterBase::WriteValue(const FString& Identifier, double Value)
{
	WriteNamed(Identifier, NumberText(Value), TEXT("a number"));
}

void FJsonWriterBase::WriteValue(const FString& Identifier, const FString& Value)
{
	WriteNamed(Identifier, QuotedText(Value), TEXT("a string"));
}

void FJsonWriterBase::WriteValue(const FString& Identifier, const TCHAR* Value)
{
	WriteNamed(Identifier, QuotedText(Value ? FString(Value) : FString()), TEXT("a string"));
}

void FJsonWriterBase::WriteNull(const FString& Identifier)
{
	WriteNamed(Identifier, TEXT("null"), TEXT("null"));
}

// The target receives the text before the completeness checks, so a failed close still leaves the
// partial text there. Only a null target gets nothing.
bool FJsonWriterBase::Close()
{
	if (!Target)
	{
		UE_LOG(LogJson, Error, TEXT("JSON writer: closed without a string to write into."));
		return false;
	}
	*Target = Buffer;
	if (!Scopes.IsEmpty())
	{
		UE_LOG(LogJson, Error, TEXT("JSON writer: closed with %d container(s) still open."), Scopes.Num());
		return false;
	}
	if (!bRootWritten)
	{
		UE_LOG(LogJson, Error, TEXT("JSON writer: closed before any value was written."));
		return false;
	}
	return !bRefused;
}

int32 FJsonWriterBase::GetIndentLevel() const
{
	return InitialIndentLevel + Scopes.Num();
}

bool FJsonWriterBase::BeginValue(const TCHAR* What)
{
	if (Scopes.IsEmpty())
	{
		if (bRootWritten)
		{
			Refuse(What, TEXT("the document already has its top-level value"));
			return false;
		}
		bRootWritten = true;
		return true;
	}
	if (Scopes.Last().Kind == EJson::Object)
	{
		Refuse(What, TEXT("a value inside an object needs a name"));
		return false;
	}
	BeginEntry();
	return true;
}

// Names are not compared with earlier ones, so keeping them unique is up to the caller.
bool FJsonWriterBase::BeginMember(const FString& Identifier, const TCHAR* What)
{
	if (Scopes.IsEmpty() || Scopes.Last().Kind != EJson::Object)
	{
		Refuse(What, Scopes.IsEmpty() ? TEXT("a named value needs an enclosing object") : TEXT("a value inside an array has no name"));
		return false;
	}
	BeginEntry();
	Buffer += QuotedText(Identifier);
	Buffer.AppendChar(TEXT(':'));
	WriteSpace(Buffer);
	return true;
}

// Needs an open container, which both callers check first. The comma is written when the next
// entry starts, so none trails the last one: 1 then 2 in a pretty top-level array gives [,
// newline, tab, 1, comma, newline, tab, 2.
void FJsonWriterBase::BeginEntry()
{
	FScope& Scope = Scopes.Last();
	if (Scope.bHasEntries)
	{
		Buffer.AppendChar(TEXT(','));
	}
	Scope.bHasEntries = true;
	WriteLineTerminator(Buffer);
	WriteTabs(Buffer, GetIndentLevel());
}

void FJsonWriterBase::OpenScope(EJson Kind)
{
	Buffer.AppendChar(Kind == EJson::Object ? TEXT('{') : TEXT('['));
	Scopes.Add(FScope{Kind, false});
}

void FJsonWriterBase::CloseScope(EJson Kind)
{
	const TCHAR* What = Kind == EJson::Object ? TEXT("the end of an object") : TEXT("the end of an array");
	if (Scopes.IsEmpty() || Scopes.Last().Kind != Kind)
	{
		Refuse(What, Scopes.IsEmpty() ? TEXT("no container is open") : TEXT("the innermost open container is of the other kind"));
		return;
	}
	// Popping before the indentation drops the level by one, lining the closing bracket up with
	// the line that opened it. The copy keeps bHasEntries readable after the pop.
	const FScope Scope = Scopes.Pop(EAllowShrinking::No);
	// An empty container closes at once, as {} or [], even in the pretty layout.
	if (Scope.bHasEntries)
	{
		WriteLineTerminator(Buffer);
		WriteTabs(Buffer, GetIndentLevel());
	}
	Buffer.AppendChar(Kind == EJson::Object ? TEXT('}') : TEXT(']'));
}

// Text goes in unchanged, so it must already be valid JSON. It is built before the gate runs, so a
// misplaced NaN logs both its own warning and the refusal.
void FJsonWriterBase::WriteUnnamed(const FString& Text, const TCHAR* What)
{
	if (BeginValue(What))
	{
		Buffer += Text;
	}
}

void FJsonWriterBase::WriteNamed(const FString& Identifier, const FString& Text, const TCHAR* What)
{
	if (BeginMember(Identifier, What))
	{
		Buffer += Text;
	}
}

void FJsonWriterBase::Refuse(const TCHAR* What, const TCHAR* Why)
{
	bRefused = true;
	UE_LOG(LogJson, Error, TEXT("JSON writer: refused to write %s: %s."), What, Why);
}

FString FJsonWriterBase::QuotedText(const FString& Text)
{
	FString Out;
	Out.Reserve(Text.Len() + 2);
	Out.AppendChar(TEXT('"'));
	for (const TCHAR Char : Text)
	{
		// Short escapes come first because newline, tab and others are also below 0x20 and would
		// otherwise get the longer form.
		if (const TCHAR* Escape = ShortEscape(Char))
		{
			Out += Escape;
		}
		else if (Char < 0x20)
		{
			AppendUnicodeEscape(Out, Char);
		}
		else
		{
			Out.AppendChar(Char);
		}
	}
	Out.AppendChar(TEXT('"'));
	return Out;
}

FString FJsonWriterBase::NumberText(double Value)
{
	if (!std::isfinite(Value))
	{
		WarnNotFinite(Value);
		return TEXT("null");
	}
	return FJsonNumberFormat::ToText(Value);
}

// The value is handed on as a float. Widened first, 0.1f would become the double
// 0.10000000149011612 and bring those extra digits into the text.
FString FJsonWriterBase::NumberText(float Value)
{
	if (!std::isfinite(Value))
	{
		WarnNotFinite(Value);
		return TEXT("null");
	}
	return FJsonNumberFormat::ToText(Value);
}
