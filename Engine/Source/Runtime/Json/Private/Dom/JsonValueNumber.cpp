#include "Dom/JsonValueNumber.h"

#include "JsonNumberFormat.h"

#include <cmath>

FJsonValueNumber::FJsonValueNumber(double InNumber) : Value(InNumber)
{
	Type = EJson::Number;
}

bool FJsonValueNumber::TryGetNumber(double& OutNumber) const
{
	OutNumber = Value;
	return true;
}

bool FJsonValueNumber::TryGetString(FString& OutString) const
{
	// Infinities and NaN have no JSON text, so no string reading either.
	if (!std::isfinite(Value))
	{
		return false;
	}
	OutString = FJsonNumberFormat::ToText(Value);
	return true;
}

bool FJsonValueNumber::TryGetBool(bool& OutBool) const
{
	OutBool = Value != 0.0;
	return true;
}
