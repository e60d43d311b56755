#include "Content/ContentTokenizer.h"

namespace
{
	bool IsBlank(TCHAR Character)
	{
		return Character == TEXT(' ') || Character == TEXT('\t');
	}

	bool IsAsciiLetter(TCHAR Character)
	{
		return (Character >= TEXT('a') && Character <= TEXT('z')) || (Character >= TEXT('A') && Character <= TEXT('Z'));
	}

	bool IsAsciiDigit(TCHAR Character)
	{
		return Character >= TEXT('0') && Character <= TEXT('9');
	}

	// Follows quotes (with backslash escapes) and parenthesis depth through a text.
	struct FNestingState
	{
		bool bInQuotes = false;
		bool bEscaped = false;
		int32 Depth = 0;
		bool bClosedUnopened = false;

		// True when the character lies outside quotes and parentheses, before it changes the state.
		bool Step(TCHAR Character)
		{
			const bool bOutside = !bInQuotes && Depth == 0;
			if (bInQuotes)
			{
				if (bEscaped)
				{
					bEscaped = false;
				}
				else if (Character == TEXT('\\'))
				{
					bEscaped = true;
				}
				else if (Character == TEXT('"'))
				{
					bInQuotes = false;
				}
				return false;
			}
			if (Character == TEXT('"'))
			{
				bInQuotes = true;
			}
			else if (Character == TEXT('('))
			{
				++Depth;
			}
			else if (Character == TEXT(')'))
			{
				if (Depth == 0)
				{
					bClosedUnopened = true;
				}
				else
				{
					--Depth;
				}
			}
			return bOutside && Character != TEXT('"') && Character != TEXT('(') && Character != TEXT(')');
		}

		bool Problem(FString& OutProblem) const
		{
			if (bClosedUnopened)
			{
				OutProblem = TEXT("')' without a matching '('");
				return true;
			}
			if (bInQuotes)
			{
				OutProblem = TEXT("a quote is not closed");
				return true;
			}
			if (Depth > 0)
			{
				OutProblem = TEXT("'(' without a matching ')'");
				return true;
			}
			return false;
		}
	};

	FString Trimmed(const FString& Text, int32 Start, int32 End)
	{
		while (Start < End && IsBlank(Text[Start]))
		{
			++Start;
		}
		while (End > Start && IsBlank(Text[End - 1]))
		{
			--End;
		}
		return Text.Mid(Start, End - Start);
	}

	void AddStatement(const FString& Text, int32 Start, int32 End, int32 Line, TArray<FContentStatement>& OutStatements)
	{
		const FString Content = Trimmed(Text, Start, End);
		if (Content.IsEmpty() || Content[0] == TEXT('#'))
		{
			return;
		}
		FContentStatement Statement;
		Statement.Line = Line;
		FContentTokenizer::SplitFirstWord(Content, Statement.Keyword, Statement.Rest);
		OutStatements.Add(Statement);
	}
}

TArray<FContentStatement> FContentTokenizer::SplitStatements(const FString& Text)
{
	TArray<FContentStatement> Statements;
	int32 LineStart = 0;
	int32 Line = 1;
	for (int32 Index = 0; Index <= Text.Len(); ++Index)
	{
		const bool bEnd = Index == Text.Len();
		if (bEnd || Text[Index] == TEXT('\n'))
		{
			int32 LineEnd = Index;
			if (LineEnd > LineStart && Text[LineEnd - 1] == TEXT('\r'))
			{
				--LineEnd;
			}
			AddStatement(Text, LineStart, LineEnd, Line, Statements);
			LineStart = Index + 1;
			++Line;
		}
	}
	return Statements;
}

bool FContentTokenizer::SplitWords(const FString& Text, TArray<FString>& OutWords, FString& OutProblem)
{
	OutWords.Reset();
	FNestingState State;
	FString Word;
	for (int32 Index = 0; Index < Text.Len(); ++Index)
	{
		const TCHAR Character = Text[Index];
		const bool bOutside = State.Step(Character);
		if (bOutside && IsBlank(Character))
		{
			if (!Word.IsEmpty())
			{
				OutWords.Add(Word);
				Word.Reset();
			}
			continue;
		}
		Word.AppendChar(Character);
	}
	if (!Word.IsEmpty())
	{
		OutWords.Add(Word);
	}
	return !State.Problem(OutProblem);
}

bool FContentTokenizer::SplitOutside(const FString& Text, TCHAR Separator, TArray<FString>& OutParts, FString& OutProblem)
{
	OutParts.Reset();
	FNestingState State;
	int32 PartStart = 0;
	for (int32 Index = 0; Index < Text.Len(); ++Index)
	{
		if (State.Step(Text[Index]) && Text[Index] == Separator)
		{
			OutParts.Add(Trimmed(Text, PartStart, Index));
			PartStart = Index + 1;
		}
	}
	OutParts.Add(Trimmed(Text, PartStart, Text.Len()));
	return !State.Problem(OutProblem);
}

int32 FContentTokenizer::FindOutside(const FString& Text, TCHAR Separator)
{
	FNestingState State;
	for (int32 Index = 0; Index < Text.Len(); ++Index)
	{
		if (State.Step(Text[Index]) && Text[Index] == Separator)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

void FContentTokenizer::SplitFirstWord(const FString& Text, FString& OutWord, FString& OutRest)
{
	int32 WordEnd = 0;
	while (WordEnd < Text.Len() && !IsBlank(Text[WordEnd]))
	{
		++WordEnd;
	}
	OutWord = Text.Mid(0, WordEnd);
	OutRest = Trimmed(Text, WordEnd, Text.Len());
}

bool FContentTokenizer::SplitAssignment(const FString& Text, FString& OutName, FString& OutValue)
{
	for (int32 Index = 0; Index < Text.Len(); ++Index)
	{
		if (Text[Index] == TEXT('='))
		{
			OutName = Trimmed(Text, 0, Index);
			OutValue = Trimmed(Text, Index + 1, Text.Len());
			return true;
		}
	}
	return false;
}

bool FContentTokenizer::IsIdentifier(const FString& Text)
{
	if (Text.IsEmpty() || IsAsciiDigit(Text[0]))
	{
		return false;
	}
	for (int32 Index = 0; Index < Text.Len(); ++Index)
	{
		const TCHAR Character = Text[Index];
		if (!IsAsciiLetter(Character) && !IsAsciiDigit(Character) && Character != TEXT('_'))
		{
			return false;
		}
	}
	return true;
}

bool FContentTokenizer::ParseCount(const FString& Text, int32& OutValue)
{
	constexpr int64 Largest = 2147483647;
	if (Text.IsEmpty() || Text.Len() > 10)
	{
		return false;
	}
	int64 Value = 0;
	for (int32 Index = 0; Index < Text.Len(); ++Index)
	{
		if (!IsAsciiDigit(Text[Index]))
		{
			return false;
		}
		Value = Value * 10 + (Text[Index] - TEXT('0'));
	}
	if (Value > Largest)
	{
		return false;
	}
	OutValue = int32(Value);
	return true;
}
