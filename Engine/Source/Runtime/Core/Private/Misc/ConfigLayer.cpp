/*
 * Holds one ini file as sections of operator lines, in file order, without working out their final
 * values. Parse builds a layer from text, ApplyTo replays a section's lines onto an
 * FConfigSection, and ToText writes the lines back through FConfigWriter. Keeping operators rather
 * than results is what lets one layer add to, clear or override what earlier layers left. Section
 * names are matched without regard to case, and a repeated header continues the first section of
 * that name. Comments and blank lines are skipped on reading, so they do not come back in the
 * written text.
 */
#include "Misc/ConfigLayer.h"

#include "Logging/LogMacros.h"
#include "Misc/ConfigWriter.h"

DEFINE_LOG_CATEGORY_STATIC(LogConfig, Log, All);

namespace
{
	// Undoes FConfigWriter::FormatValue. Only a value with a quote at both ends is touched, so
	// C:\new keeps its backslash, while "a\nb" in quotes becomes a, a line break and b.
	FString Unquote(const FString& Value)
	{
		const bool bQuoted = Value.Len() >= 2 && Value[0] == TEXT('"') && Value[Value.Len() - 1] == TEXT('"');
		if (!bQuoted)
		{
			return Value;
		}
		FString Result;
		for (int32 Index = 1; Index < Value.Len() - 1; ++Index)
		{
			const TCHAR Char = Value[Index];
			// A backslash right before the closing quote has nothing to escape and is kept as it
			// is.
			const bool bEscape = Char == TEXT('\\') && Index + 1 < Value.Len() - 1;
			if (!bEscape)
			{
				Result.AppendChar(Char);
				continue;
			}
			const TCHAR Next = Value[++Index];
			// Any other escaped character stands for itself, which covers the quote and the
			// backslash.
			Result.AppendChar(Next == TEXT('n') ? TEXT('\n') : Next == TEXT('r') ? TEXT('\r') : Next == TEXT('0') ? TCHAR(0) : Next);
		}
		return Result;
	}

	// Removes the operator from Body, so the caller sees just the key and value. Without an
	// operator the line is a Set and Body is unchanged.
	EConfigLineOp ReadOp(FString& Body)
	{
		const TCHAR First = Body.IsEmpty() ? 0 : Body[0];
		const EConfigLineOp Op = First == TEXT('+')   ? EConfigLineOp::AddUnique
		                         : First == TEXT('.') ? EConfigLineOp::Add
		                         : First == TEXT('-') ? EConfigLineOp::RemoveValue
		                         : First == TEXT('!') ? EConfigLineOp::Clear
		                                              : EConfigLineOp::Set;
		if (Op != EConfigLineOp::Set)
		{
			Body = Body.RightChop(1);
		}
		return Op;
	}

	/** Reads "[op]Key=Value"; false with a reason when the line is not one. */
	bool ParseKeyLine(const FString& Text, FConfigLine& OutLine, const TCHAR*& OutProblem)
	{
		FString Body = Text;
		OutLine.Op = ReadOp(Body);
		// Key starts as the whole body because Split leaves it alone when there is no '='; that is
		// how a bare !Key is read.
		FString Key = Body;
		FString Value;
		// The split is at the first '=', so Url=a=b gives the key Url and the value a=b.
		const bool bHasEquals = Body.Split(TEXT("="), &Key, &Value, ESearchCase::CaseSensitive);
		if (!bHasEquals && OutLine.Op != EConfigLineOp::Clear)
		{
			OutProblem = TEXT("expected Key=Value");
			return false;
		}
		Key.TrimStartAndEndInline();
		if (Key.IsEmpty())
		{
			OutProblem = TEXT("the key is empty");
			return false;
		}
		OutLine.Key = FName(*Key);
		// Trimming comes before unquoting, so spaces inside quotes survive. Text after '=' on a
		// clear line is dropped.
		OutLine.Value = OutLine.Op == EConfigLineOp::Clear ? FString() : Unquote(Value.TrimStartAndEnd());
		return true;
	}

	void ApplyLine(const FConfigLine& Line, FConfigSection& Section)
	{
		switch (Line.Op)
		{
			case EConfigLineOp::Set:
				Section.Set(Line.Key, Line.Value);
				break;
			case EConfigLineOp::AddUnique:
				Section.AddUnique(Line.Key, Line.Value);
				break;
			case EConfigLineOp::Add:
				Section.Add(Line.Key, Line.Value);
				break;
			case EConfigLineOp::RemoveValue:
				Section.RemoveValue(Line.Key, Line.Value);
				break;
			case EConfigLineOp::Clear:
				Section.Remove(Line.Key);
				break;
		}
	}
}

FConfigLayer FConfigLayer::Parse(const FString& Text, const FString& SourceName)
{
	FConfigLayer Layer;
	TArray<FString> Lines;
	// Empty lines are kept in the array so that Index + 1 is the true line number in warnings.
	Text.ParseIntoArrayLines(Lines, false);
	// Points into Layer's section array, which may move when a section is added; each good header
	// therefore sets it anew.
	FConfigLayerSection* Current = nullptr;
	for (int32 Index = 0; Index < Lines.Num(); ++Index)
	{
		const FString Line = Lines[Index].TrimStartAndEnd();
		const int32 LineNumber = Index + 1;
		if (Line.IsEmpty() || Line[0] == TEXT(';') || Line[0] == TEXT('#'))
		{
			continue;
		}
		if (Line[0] == TEXT('['))
		{
			const FString Name = Line.Mid(1, Line.Len() - 2).TrimStartAndEnd();
			if (Line[Line.Len() - 1] != TEXT(']') || Name.IsEmpty())
			{
				UE_LOG(LogConfig, Warning, TEXT("%s:%d: malformed section header '%s'; its lines are ignored"), *SourceName, LineNumber,
				       *Line);
				// Without a current section, the lines up to the next good header are skipped
				// instead of landing in the previous section.
				Current = nullptr;
				continue;
			}
			Current = &Layer.FindOrAddSection(Name);
			continue;
		}
		if (!Current)
		{
			UE_LOG(LogConfig, Warning, TEXT("%s:%d: '%s' is outside any section; ignored"), *SourceName, LineNumber, *Line);
			continue;
		}
		FConfigLine Parsed;
		const TCHAR* Problem = TEXT("");
		if (!ParseKeyLine(Line, Parsed, Problem))
		{
			UE_LOG(LogConfig, Warning, TEXT("%s:%d: %s in '%s'; ignored"), *SourceName, LineNumber, Problem, *Line);
			continue;
		}
		Current->Lines.Add(Parsed);
	}
	return Layer;
}

FString FConfigLayer::ToText() const
{
	FString Text;
	for (const FConfigLayerSection& Section : Sections)
	{
		if (!Text.IsEmpty())
		{
			Text += TEXT("\n");
		}
		Text += FConfigWriter::FormatSectionHeader(Section.Name);
		for (const FConfigLine& Line : Section.Lines)
		{
			Text += FConfigWriter::FormatLine(Line);
		}
	}
	return Text;
}

// Checks the section name first and the key second, and logs just the first problem found. The
// names are made printable so that a line break in them cannot split the log message.
bool FConfigLayer::CanHold(const FString& SectionName, const FName& Key)
{
	FString Problem = FConfigWriter::WhyNotSectionName(SectionName);
	const TCHAR* What = TEXT("section name");
	if (Problem.IsEmpty())
	{
		Problem = FConfigWriter::WhyNotKey(Key);
		What = TEXT("key");
	}
	if (Problem.IsEmpty())
	{
		return true;
	}
	UE_LOG(LogConfig, Error,
	       TEXT("Cannot store key \"%s\" of section [%s]: the %s cannot be written to an ini file because %s; use another"),
	       *FConfigWriter::Printable(Key.ToString()), *FConfigWriter::Printable(SectionName), What, *Problem);
	return false;
}

void FConfigLayer::ApplyTo(const FString& SectionName, FConfigSection& Section) const
{
	if (const FConfigLayerSection* LayerSection = FindSection(SectionName))
	{
		// Order matters: a clear followed by +Key=a leaves a, while the reverse leaves nothing.
		for (const FConfigLine& Line : LayerSection->Lines)
		{
			ApplyLine(Line, Section);
		}
	}
}

const TArray<FConfigLayerSection>& FConfigLayer::GetSections() const
{
	return Sections;
}

const FConfigLayerSection* FConfigLayer::FindSection(const FString& SectionName) const
{
	for (const FConfigLayerSection& Section : Sections)
	{
		if (Section.Name.Equals(SectionName, ESearchCase::IgnoreCase))
		{
			return &Section;
		}
	}
	return nullptr;
}

bool FConfigLayer::AddLine(const FString& SectionName, const FConfigLine& Line)
{
	if (!CanHold(SectionName, Line.Key))
	{
		return false;
	}
	FindOrAddSection(SectionName).Lines.Add(Line);
	return true;
}

// Overwrites the whole list instead of merging, so lines that were removed from the new list
// disappear here too. A section not yet present is added at the end.
void FConfigLayer::ReplaceSection(const FString& SectionName, const TArray<FConfigLine>& Lines)
{
	FindOrAddSection(SectionName).Lines = Lines;
}

int32 FConfigLayer::RemoveKeyLines(const FString& SectionName, const FName& Key)
{
	for (FConfigLayerSection& Section : Sections)
	{
		if (Section.Name.Equals(SectionName, ESearchCase::IgnoreCase))
		{
			// Stopping at the first match is enough, since FindOrAddSection does not add a second
			// section of the same name.
			return Section.Lines.RemoveAll([&Key](const FConfigLine& Line) { return Line.Key == Key; });
		}
	}
	return 0;
}

bool FConfigLayer::IsEmpty() const
{
	return Sections.Num() == 0;
}

FConfigLayerSection& FConfigLayer::FindOrAddSection(const FString& SectionName)
{
	for (FConfigLayerSection& Section : Sections)
	{
		if (Section.Name.Equals(SectionName, ESearchCase::IgnoreCase))
		{
			return Section;
		}
	}
	return Sections.Add_GetRef(FConfigLayerSection{SectionName, {}});
}
