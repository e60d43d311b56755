#pragma once

#include "Dom/JsonValue.h"

/** A JSON number, held as a double. It also reads as its text and as a boolean (non-zero is true). */
class JSON_API FJsonValueNumber : public FJsonValue
{
public:
	explicit FJsonValueNumber(double InNumber);

	using FJsonValue::TryGetNumber;
	bool TryGetNumber(double& OutNumber) const override;
	bool TryGetString(FString& OutString) const override;
	bool TryGetBool(bool& OutBool) const override;

protected:
	double Value;
};
