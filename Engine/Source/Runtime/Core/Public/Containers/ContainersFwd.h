#pragma once

// Forward declarations of Core's containers, for headers that only name them.

#include "CoreTypes.h"

class FDefaultAllocator;
class FDefaultSetAllocator;
class FString;

template <typename InElementType, typename InAllocator>
class TArray;
template <typename ElementType>
class TArrayView;
template <typename InElementType, typename KeyFuncs, typename Allocator>
class TSet;
template <typename InKeyType, typename InValueType, typename SetAllocator, typename KeyFuncs>
class TMap;
template <typename... Types>
struct TTuple;
