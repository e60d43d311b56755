#pragma once

#include "CoreMinimal.h"

class UFunction;
class FScriptDelegate;

namespace UE::PropertyText
{
	// "FOnExampleChanged" for the signature "OnExampleChanged__DelegateSignature".
	FString DelegateTypeName(const UFunction* SignatureFunction);
	// Binds "<ObjectPath>.<FunctionName>" when the object exists and its function matches the signature.
	bool ParseDelegateBinding(const FString& Text, const UFunction* SignatureFunction, FScriptDelegate& OutDelegate, FString& OutProblem);
}
