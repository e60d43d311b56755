/*
 * Turns config lines into ini text that FConfigLayer::Parse reads back to the same operator, key
 * and value. Names and keys have no quoting, so the WhyNot checks give a reason for those that
 * would not survive, and an empty reason means the name is fine. Values can hold any text, because
 * they are quoted and escaped where plain text would be read differently.
 */
#include "Misc/ConfigWriter.h"

#include "Misc/ConfigLayer.h"

namespace
{
	bool IsWhitespace(TCHAR Char)
	{
		return Char == TEXT(' ') || Char == TEXT('\t');
	}

	bool HasLineBreak(const FString& Text)
	{
		return Text.Contains(TEXT("\n"), ESearchCase::CaseSensitive) || Text.Contains(TEXT("\r"), ESearchCase::CaseSensitive);
	}

	bool HasNul(const FString& Text)
	{
		for (int32 Index = 0; Index < Text.Len(); ++Index)
		{
			if (Text[Index] == 0)
			{
				return true;
			}
		}
		return false;
	}

	/** Problems that section names and keys share; empty when there is none. */
	FString WhyNotName(const FString& Name)
	{
		if (Name.IsEmpty())
		{
			return TEXT("it is empty");
		}
		if (HasNul(Name))
		{
			return TEXT("it holds a NUL character");
		}
		if (HasLineBreak(Name))
		{
			return TEXT("it holds a line break");
		}
		if (IsWhitespace(Name[0]) || IsWhitespace(Name[Name.Len() - 1]))
		{
			return TEXT("it begins or ends with a space or tab, which reading drops");
		}
		return FString();
	}

	// Quotes are used just where reading would alter the plain text: trimming would drop outer
	// blanks, and a leading quote could be taken for quoting. C:\Dir stays bare, since escapes are
	// not read outside quotes. An empty value is written as nothing after the '='.
	bool NeedsQuotes(const FString& Value)
	{
		if (Value.IsEmpty())
		{
			return false;
		}
		if (IsWhitespace(Value[0]) || IsWhitespace(Value[Value.Len() - 1]) || Value[0] == TEXT('"'))
		{
			return true;
		}
		return HasLineBreak(Value) || HasNul(Value);
	}

	/** The escape of a character inside quotes, or 0 when it stands as it is. */
	TCHAR EscapeOf(TCHAR Char)
	{
		switch (Char)
		{
			case TEXT('"'):
				return TEXT('"');
			case TEXT('\\'):
				return TEXT('\\');
			case TEXT('\n'):
				return TEXT('n');
			case TEXT('\r'):
				return TEXT('r');
			case 0:
				return TEXT('0');
			default:
				return 0;
		}
	}

	// Without bQuotesAndBackslashes just NUL and line breaks are escaped, which suits log text.
	// With it, a"b becomes a\"b, as Unquote expects.
	FString Escaped(const FString& Text, bool bQuotesAndBackslashes)
	{
		FString Result;
		for (int32 Index = 0; Index < Text.Len(); ++Index)
		{
			const TCHAR Char = Text[Index];
			const TCHAR Escape = EscapeOf(Char);
			const bool bEscape = Escape != 0 && (bQuotesAndBackslashes || (Char != TEXT('"') && Char != TEXT('\\')));
			if (bEscape)
			{
				Result.AppendChar(TEXT('\\'));
				Result.AppendChar(Escape);
			}
			else
			{
				Result.AppendChar(Char);
			}
		}
		return Result;
	}

	// Must match the characters that ReadOp recognises.
	const TCHAR* GetOpPrefix(EConfigLineOp Op)
	{
		switch (Op)
		{
			case EConfigLineOp::AddUnique:
				return TEXT("+");
			case EConfigLineOp::Add:
				return TEXT(".");
			case EConfigLineOp::RemoveValue:
				return TEXT("-");
			case EConfigLineOp::Clear:
				return TEXT("!");
			case EConfigLineOp::Set:
				break;
		}
		return TEXT("");
	}
}

// A ']' inside a name is allowed, since Parse takes the last character of the line as the closing
// one: [a]b] reads back as a]b.
FString FConfigWriter::WhyNotSectionName(const FString& Name)
{
	return WhyNotName(Name);
}

FString FConfigWriter::WhyNotKey(const FName& Key)
{
	const FString Name = Key.ToString();
	const FString Problem = WhyNotName(Name);
	// A none key prints as ordinary text, so it has to be tested on the key itself.
	if (!Problem.IsEmpty() || Key.IsNone())
	{
		return Key.IsNone() ? FString(TEXT("it is empty")) : Problem;
	}
	// Reading splits at the first '=', so key a=b with value c would come back as key a with value
	// b=c.
	if (Name.Contains(TEXT("="), ESearchCase::CaseSensitive))
	{
		return TEXT("it holds '=', which ends a key");
	}
	const TCHAR First = Name[0];
	if (First == TEXT('+') || First == TEXT('.') || First == TEXT('-') || First == TEXT('!'))
	{
		return TEXT("it begins with an array operator (+ . - !)");
	}
	if (First == TEXT(';') || First == TEXT('#') || First == TEXT('['))
	{
		return TEXT("it begins with ';', '#' or '[', which start a comment or a section");
	}
	return FString();
}

FString FConfigWriter::FormatSectionHeader(const FString& Name)
{
	return TEXT("[") + Name + TEXT("]\n");
}

FString FConfigWriter::FormatLine(const FConfigLine& Line)
{
	FString Text = GetOpPrefix(Line.Op);
	Text += Line.Key.ToString();
	// The word after '=' on a clear line is filler that ParseKeyLine discards.
	Text += Line.Op == EConfigLineOp::Clear ? FString(TEXT("=ClearArray")) : TEXT("=") + FormatValue(Line.Value);
	Text += TEXT("\n");
	return Text;
}

FString FConfigWriter::FormatValue(const FString& Value)
{
	return NeedsQuotes(Value) ? TEXT("\"") + Escaped(Value, true) + TEXT("\"") : Value;
}

FString FConfigWriter::Printable(const FString& Text)
{
	return Escaped(Text, false);
}
