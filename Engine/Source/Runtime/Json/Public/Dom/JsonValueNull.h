#pragma once

#include "Dom/JsonValue.h"

/** JSON null. It has no reading as any other kind. */
class JSON_API FJsonValueNull : public FJsonValue
{
public:
	FJsonValueNull();
};
