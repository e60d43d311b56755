#pragma once

#include "CoreTypes.h"

/**
 * Allocator tags that game code names as container parameters. The containers here always use the
 * heap; the tags only keep the spellings of the types valid.
 */
class FDefaultAllocator
{
};

template <int32 NumInlineElements, typename SecondaryAllocator = FDefaultAllocator>
class TInlineAllocator
{
};

template <uint32 NumInlineElements>
class TFixedAllocator
{
};

class FDefaultSetAllocator
{
};
