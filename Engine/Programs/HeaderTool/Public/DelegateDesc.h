#pragma once

#include "FlagSet.h"
#include "PropertyDesc.h"

#include <string>
#include <vector>

// A DECLARE_DYNAMIC_(MULTICAST_)DELEGATE_* declaration at file scope.
struct FDelegateDesc
{
	std::string Name; // the C++ type: "FOnExampleChanged"
	bool bMulticast = false;
	std::vector<FPropertyDesc> Parameters;
	int Line = 0; // of the DECLARE_DYNAMIC_ token; names the generated macro
	int Column = 0;

	// Filled by the checking pass.
	FFlagSet Flags{EFlagFamily::Function};
};
