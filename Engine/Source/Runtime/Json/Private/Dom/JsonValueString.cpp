/*
 * Holds the text of a JSON string and converts it on request, using the shared number parser for
 * both the number and the boolean reading.
 */
#include "Dom/JsonValueString.h"

#include "JsonNumberFormat.h"

FJsonValueString::FJsonValueString(const FString& InString) : Value(InString)
{
	Type = EJson::String;
}

FJsonValueString::FJsonValueString(FString&& InString) : Value(MoveTemp(InString))
{
	Type = EJson::String;
}

bool FJsonValueString::TryGetNumber(double& OutNumber) const
{
	return FJsonNumberFormat::TryParse(Value, OutNumber);
}

bool FJsonValueString::TryGetString(FString& OutString) const
{
	OutString = Value;
	return true;
}

bool FJsonValueString::TryGetBool(bool& OutBool) const
{
	if (Value.Equals(TEXT("true"), ESearchCase::IgnoreCase))
	{
		OutBool = true;
		return true;
	}
	if (Value.Equals(TEXT("false"), ESearchCase::IgnoreCase))
	{
		OutBool = false;
		return true;
	}
	// Other text is a boolean only if all of it is a number: "0.0" gives false, "2" gives true,
	// and "yes" fails with OutBool untouched.
	double Number = 0.0;
	if (!FJsonNumberFormat::TryParse(Value, Number))
	{
		return false;
	}
	OutBool = Number != 0.0;
	return true;
}
