/*
 * Builds the JSON null value by setting its type tag.
 */
#include "Dom/JsonValueNull.h"

FJsonValueNull::FJsonValueNull()
{
	Type = EJson::Null;
}
