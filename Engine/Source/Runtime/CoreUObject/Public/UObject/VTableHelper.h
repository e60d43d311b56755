#pragma once

// Marks the constructor that only builds a vtable: the object it makes is never registered.
class FVTableHelper
{
public:
	FVTableHelper() = default;
};
