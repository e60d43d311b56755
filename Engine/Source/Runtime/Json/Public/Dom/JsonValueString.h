#pragma once

#include "Dom/JsonValue.h"

/**
 * A JSON string. It reads as a number when the whole text is a decimal number ("2.5", "-1e3"),
 * and as a boolean when it is "true" or "false" (any case) or a number (non-zero is true).
 */
class JSON_API FJsonValueString : public FJsonValue
{
public:
	explicit FJsonValueString(const FString& InString);
	explicit FJsonValueString(FString&& InString);

	using FJsonValue::TryGetNumber;
	bool TryGetNumber(double& OutNumber) const override;
	bool TryGetString(FString& OutString) const override;
	bool TryGetBool(bool& OutBool) const override;

protected:
	FString Value;
};
