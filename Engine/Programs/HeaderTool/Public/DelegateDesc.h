#pragma once

#include "PropertyDesc.h"
#include "ReflectionFlags.h"
#include "SourceLocation.h"

#include <string>
#include <vector>

// A DECLARE_DYNAMIC_(MULTICAST_)DELEGATE_* declaration at file scope.
struct FDelegateDesc
{
	std::string Name; // the C++ type: "FOnExampleChanged"
	bool bMulticast = false;
	std::vector<FPropertyDesc> Parameters;
	FSourceLocation Location; // of the DECLARE_DYNAMIC_ token, whose line names the generated macro

	// Filled by the checking pass.
	FFunctionFlags Flags;
};
