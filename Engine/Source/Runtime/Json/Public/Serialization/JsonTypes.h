#pragma once

#include "CoreMinimal.h"

/** The kind of a JSON value. None is a value that was never given one. */
enum class EJson
{
	None,
	Null,
	String,
	Number,
	Boolean,
	Array,
	Object
};
