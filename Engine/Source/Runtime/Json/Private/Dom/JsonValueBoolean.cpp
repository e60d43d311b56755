/*
 * Holds a JSON true or false, and also reads it as the number 1 or 0 or as the text "true" or
 * "false".
 */
#include "Dom/JsonValueBoolean.h"

FJsonValueBoolean::FJsonValueBoolean(bool bInBool) : bValue(bInBool)
{
	Type = EJson::Boolean;
}

bool FJsonValueBoolean::TryGetNumber(double& OutNumber) const
{
	OutNumber = bValue ? 1.0 : 0.0;
	return true;
}

bool FJsonValueBoolean::TryGetString(FString& OutString) const
{
	OutString = bValue ? TEXT("true") : TEXT("false");
	return true;
}

bool FJsonValueBoolean::TryGetBool(bool& OutBool) const
{
	OutBool = bValue;
	return true;
}
