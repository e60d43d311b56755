#pragma once

#include "Delegates/Delegate.h"

#include <gtest/gtest.h>

#include <set>

// Stand-ins for objects of the object system: a fixture that installs the delegate hooks over a
// set of live addresses, so tests can "destroy" an object without freeing it.

struct FFakeObject : TSharedFromThis<FFakeObject>
{
	int32 Total = 0;
	int32 Calls = 0;

	void Add(int32 Value)
	{
		Total += Value;
		++Calls;
	}

	void AddTwo(int32 Value, int32 Payload)
	{
		Total += Value * Payload;
		++Calls;
	}

	int32 Doubled(int32 Value) const { return Value * 2; }
};

class FDelegateHooksFixture : public ::testing::Test
{
protected:
	static inline std::set<const void*> LiveObjects;

	void SetUp() override
	{
		LiveObjects.clear();
		FDelegateObjectHooks::IsObjectAlive = [](const void* Object) { return LiveObjects.count(Object) > 0; };
	}

	void TearDown() override
	{
		FDelegateObjectHooks::Reset();
		LiveObjects.clear();
	}

	static void Spawn(const void* Object) { LiveObjects.insert(Object); }
	static void Destroy(const void* Object) { LiveObjects.erase(Object); }
};
