#pragma once

#include "Dom/JsonValue.h"

/** A JSON boolean. It reads as the number 1 or 0 and as the text "true" or "false". */
class JSON_API FJsonValueBoolean : public FJsonValue
{
public:
	explicit FJsonValueBoolean(bool bInBool);

	using FJsonValue::TryGetNumber;
	bool TryGetNumber(double& OutNumber) const override;
	bool TryGetString(FString& OutString) const override;
	bool TryGetBool(bool& OutBool) const override;

protected:
	bool bValue;
};
