#pragma once

#include "UObject/Function.h"

// The signature of a dynamic delegate: a function that is never called, only matched.
class COREUOBJECT_API UDelegateFunction : public UFunction
{
	DECLARE_INTRINSIC_CLASS(UDelegateFunction, UFunction)

public:
	UDelegateFunction() = default;
};
