#pragma once

#include "CoreMinimal.h"

class UObject;
class UClass;
class UFunction;
class FProperty;

// One call of a reflected function by name, for content, tests and tools: owns a parameter block
// laid out and aligned as the function's, with every parameter constructed, and destroys it after.
// Arguments are set from text (as content writes them) or from C++ values; every problem is an
// error message for the caller, never a crash.
class COREUOBJECT_API FScriptCall
{
public:
	explicit FScriptCall(UFunction* InFunction);
	// The function of that name of Class or its bases; a missing one leaves the call invalid.
	FScriptCall(const UClass* Class, FName FunctionName);
	~FScriptCall();
	FScriptCall(const FScriptCall&) = delete;
	FScriptCall& operator=(const FScriptCall&) = delete;

	bool IsValid() const { return Function != nullptr; }
	UFunction* GetFunction() const { return Function; }
	void* GetParms() const { return Parms; }
	// The parameters but the return value, in declaration order.
	int32 NumArguments() const;
	FProperty* FindArgument(FName ParameterName) const;
	FProperty* GetArgument(int32 Index) const;
	FProperty* GetReturnProperty() const;

	bool SetArgument(FName ParameterName, const TCHAR* Text);
	// Copies Value into the argument at Index; its size must be the parameter's.
	template <typename T>
	bool SetArgumentValue(int32 Index, const T& Value)
	{
		return SetArgumentRaw(Index, &Value, int32(sizeof(T)));
	}
	// Calls the function on Object, which must be of the function's class or a child of it.
	bool Invoke(UObject* Object);

	// Fatal unless the function returns a value of T's size.
	template <typename T>
	const T& GetReturnValue() const
	{
		return *static_cast<const T*>(GetReturnValueRaw(int32(sizeof(T))));
	}
	template <typename T>
	const T& GetArgumentValue(int32 Index) const
	{
		return *static_cast<const T*>(GetArgumentRaw(Index, int32(sizeof(T))));
	}
	FString ExportReturnValue() const;
	// The text of a parameter after the call: out parameters, or the return value by its name.
	FString ExportProperty(FName ParameterName) const;

	// What went wrong last, with the function's and parameter's names; empty when nothing did.
	const FString& GetError() const { return Error; }

private:
	void AllocateParms();
	bool Fail(const FString& Message);
	bool SetArgumentRaw(int32 Index, const void* Value, int32 Size);
	const void* GetReturnValueRaw(int32 Size) const;
	const void* GetArgumentRaw(int32 Index, int32 Size) const;
	FString Describe() const;

	UFunction* Function = nullptr;
	uint8* Parms = nullptr;
	FString Error;
};
