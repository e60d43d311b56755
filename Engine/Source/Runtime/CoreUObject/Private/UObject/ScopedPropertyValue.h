#pragma once

#include "UObject/Property.h"

// Storage for one value of a property, constructed as a copy of another and destroyed with the scope.
class FScopedPropertyValue
{
public:
	FScopedPropertyValue(const FProperty* InProperty, const void* CopyFrom);
	~FScopedPropertyValue();
	FScopedPropertyValue(const FScopedPropertyValue&) = delete;
	FScopedPropertyValue& operator=(const FScopedPropertyValue&) = delete;

	void* Get() const { return Memory; }

private:
	const FProperty* Property;
	void* Memory;
};
