/*
 * Turns field lists such as "(X=1,Y=2,Z=3)" into vectors and rotators. The three public forms
 * differ only in their table of field names: each hands it to ParseFields, which splits the text,
 * matches each name to a slot and reads the value with ParseNumber. Values come back in the order
 * of the table, whatever the order in the text. The caller's vector or rotator is assigned only
 * once the whole text has been accepted.
 */
#include "Content/ContentTransformText.h"

#include "Content/ContentTokenizer.h"

#include <charconv>
#include <string>

namespace
{
	// The vector, rotator and scale forms have three fields each.
	constexpr int32 MaxFields = 3;

	FString ExampleOf(const TCHAR* FirstField)
	{
		return FString::Printf(TEXT("write it as (%s=...,...)"), FirstField);
	}

	// Reads "(A=1,B=2,...)" where the names are exactly FieldNames, each once, into OutValues.
	bool ParseFields(const FString& Text, const TCHAR* const* FieldNames, int32 NumFields, double* OutValues, FString& OutProblem)
	{
		// Seen has MaxFields slots, so a longer name table would index past its end.
		check(NumFields <= MaxFields);
		// The length test comes first: a lone "(" has no closing partner, and Mid below needs both
		// characters to strip.
		if (Text.Len() < 2 || Text[0] != TEXT('(') || Text[Text.Len() - 1] != TEXT(')'))
		{
			OutProblem = FString::Printf(TEXT("'%s' is not in parentheses; %s"), *Text, *ExampleOf(FieldNames[0]));
			return false;
		}
		TArray<FString> Parts;
		if (!FContentTokenizer::SplitOutside(Text.Mid(1, Text.Len() - 2), TEXT(','), Parts, OutProblem))
		{
			return false;
		}
		bool Seen[MaxFields] = {};
		for (const FString& Part : Parts)
		{
			FString Name;
			FString Value;
			if (!FContentTokenizer::SplitAssignment(Part, Name, Value))
			{
				OutProblem = FString::Printf(TEXT("'%s' is not Field=Value; %s"), *Part, *ExampleOf(FieldNames[0]));
				return false;
			}
			int32 Field = INDEX_NONE;
			for (int32 Index = 0; Index < NumFields; ++Index)
			{
				// Equals is case-sensitive, so "x=1" ends as an unknown field.
				if (Name.Equals(FieldNames[Index]))
				{
					Field = Index;
				}
			}
			if (Field == INDEX_NONE)
			{
				OutProblem = FString::Printf(TEXT("unknown field '%s'"), *Name);
				return false;
			}
			if (Seen[Field])
			{
				OutProblem = FString::Printf(TEXT("field '%s' is given twice"), *Name);
				return false;
			}
			if (!FContentTransformText::ParseNumber(Value, OutValues[Field]))
			{
				OutProblem = FString::Printf(TEXT("field '%s': '%s' is not a number"), *Name, *Value);
				return false;
			}
			Seen[Field] = true;
		}
		// For a vector, "(X=1,Y=2)" leaves Seen as true, true, false and reports 'Z'.
		for (int32 Index = 0; Index < NumFields; ++Index)
		{
			if (!Seen[Index])
			{
				OutProblem = FString::Printf(TEXT("field '%s' is missing"), FieldNames[Index]);
				return false;
			}
		}
		return true;
	}
}

bool FContentTransformText::ParseVector(const FString& Text, FVector& OutVector, FString& OutProblem)
{
	static const TCHAR* const Names[] = {TEXT("X"), TEXT("Y"), TEXT("Z")};
	double Values[3] = {};
	if (!ParseFields(Text, Names, 3, Values, OutProblem))
	{
		return false;
	}
	OutVector = FVector(Values[0], Values[1], Values[2]);
	return true;
}

bool FContentTransformText::ParseRotator(const FString& Text, FRotator& OutRotator, FString& OutProblem)
{
	// The order must match the constructor arguments of FRotator: pitch, yaw, roll.
	static const TCHAR* const Names[] = {TEXT("Pitch"), TEXT("Yaw"), TEXT("Roll")};
	double Values[3] = {};
	if (!ParseFields(Text, Names, 3, Values, OutProblem))
	{
		return false;
	}
	OutRotator = FRotator(Values[0], Values[1], Values[2]);
	return true;
}

bool FContentTransformText::ParseVector2D(const FString& Text, FVector2D& OutVector, FString& OutProblem)
{
	static const TCHAR* const Names[] = {TEXT("X"), TEXT("Y")};
	double Values[2] = {};
	if (!ParseFields(Text, Names, 2, Values, OutProblem))
	{
		return false;
	}
	OutVector = FVector2D(Values[0], Values[1]);
	return true;
}

bool FContentTransformText::ParseNumber(const FString& Text, double& OutValue)
{
	std::string Ascii;
	for (int32 Index = 0; Index < Text.Len(); ++Index)
	{
		const TCHAR Character = Text[Index];
		// The cast to char below would drop the high bits: character 0x131 would turn into 0x31,
		// the digit '1'.
		if (Character > 127)
		{
			return false;
		}
		Ascii.push_back(char(Character));
	}
	// from_chars takes no leading '+'; the text form allows one.
	size_t Start = (!Ascii.empty() && Ascii[0] == '+') ? 1 : 0;
	// Rejects empty text and a lone "+", where no digits are left.
	if (Start == Ascii.size())
	{
		return false;
	}
	const char* Begin = Ascii.data() + Start;
	const char* End = Ascii.data() + Ascii.size();
	const std::from_chars_result Result = std::from_chars(Begin, End, OutValue);
	// For "1.5x" the conversion succeeds but stops at 'x', so the end test rejects it. OutValue
	// may already be written then, so use it only on true.
	return Result.ec == std::errc() && Result.ptr == End;
}
