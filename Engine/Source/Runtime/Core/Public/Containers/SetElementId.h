#pragma once

#include "CoreTypes.h"

/** Names an element of a set by its position; invalid once the set changes. */
class FSetElementId
{
public:
	FSetElementId() = default;

	static FSetElementId FromInteger(int32 Integer)
	{
		FSetElementId Id;
		Id.Index = Integer;
		return Id;
	}

	bool IsValidId() const { return Index != INDEX_NONE; }
	int32 AsInteger() const { return Index; }
	bool operator==(const FSetElementId& Other) const { return Index == Other.Index; }
	bool operator!=(const FSetElementId& Other) const { return Index != Other.Index; }

private:
	int32 Index = INDEX_NONE;
};
