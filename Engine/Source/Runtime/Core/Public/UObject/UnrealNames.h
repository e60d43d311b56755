#pragma once

#include "CoreTypes.h"

/** Names with a fixed place in the name table. */
enum EName : uint32
{
	NAME_None = 0,
};
