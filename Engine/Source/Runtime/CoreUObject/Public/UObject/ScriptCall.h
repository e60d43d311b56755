#pragma once

#include "CoreMinimal.h"
#include "UObject/ParameterTable.h"

#include <cstring>
#include <utility>

class UObject;
class UClass;
class UFunction;
class FProperty;
struct FUObjectItem;

// One call of a reflected function by name, for content, tests and tools: owns a parameter block
// laid out and aligned as the function's, with every parameter constructed, and destroys it after.
// Arguments are set from text (as content writes them) or from C++ values; every problem is an
// error message for the caller, never a crash. A call may be invoked again: the block is reused
// and the arguments keep their values.
//
// Prepare(Object, Name) makes the form for repeated calls: the function is found and checked
// against the object once, and the object is held weakly, so a call after it is gone is an error.
//
// Used by one thread at a time.
class COREUOBJECT_API FScriptCall
{
public:
	explicit FScriptCall(UFunction* InFunction);
	// The function of that name of Class or its bases; a missing one leaves the call invalid.
	FScriptCall(const UClass* Class, FName FunctionName);
	~FScriptCall();
	FScriptCall(const FScriptCall&) = delete;
	FScriptCall& operator=(const FScriptCall&) = delete;

	// The call of Object's function of that name, bound to Object; invalid, with the reason in
	// GetError(), when there is no object or its class has no such function.
	static FScriptCall Prepare(UObject* Object, FName FunctionName);

	bool IsValid() const { return Function != nullptr; }
	UFunction* GetFunction() const { return Function; }
	void* GetParms() const { return Parms; }
	// The parameters but the return value, in declaration order.
	int32 NumArguments() const { return Parameters ? Parameters->NumArguments() : 0; }
	FProperty* FindArgument(FName ParameterName) const;
	FProperty* GetArgument(int32 Index) const;
	FProperty* GetReturnProperty() const { return Parameters ? Parameters->GetReturnProperty() : nullptr; }

	bool SetArgument(FName ParameterName, const TCHAR* Text);
	// Copies Value into the argument at Index; its size must be the parameter's.
	template <typename T>
	bool SetArgumentValue(int32 Index, const T& Value)
	{
		if (const FFunctionParameter* Argument = FindPlainArgument(Index, int32(sizeof(T))))
		{
			std::memcpy(Parms + Argument->Offset, &Value, sizeof(T));
			return Succeed();
		}
		return SetArgumentRaw(Index, &Value, int32(sizeof(T)));
	}
	// Copies Values into the first arguments, in order, as SetArgumentValue does each. The table is
	// read for all of them before the block is written, so a repeated call sets them in one pass.
	template <typename... Ts>
	bool SetArguments(const Ts&... Values)
	{
		return SetArgumentsAt(std::index_sequence_for<Ts...>{}, Values...);
	}
	// Calls the function on Object, which must be of the function's class or a child of it.
	bool Invoke(UObject* Object);
	// Calls the function on the object the call was prepared for.
	bool Invoke();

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
	// Small blocks live in the call itself, so a call by name allocates nothing.
	static constexpr int32 InlineParmsSize = 128;
	static constexpr int32 InlineParmsAlignment = 16;

	FScriptCall(UObject* Object, FName FunctionName);
	void AllocateParms();
	bool Fail(const FString& Message);
	bool Succeed()
	{
		if (!Error.IsEmpty())
		{
			Error.Reset();
		}
		return true;
	}
	const FFunctionParameter* FindPlainArgument(int32 Index, int32 Size) const
	{
		return Parameters ? Parameters->FindPlainArgument(Index, Size) : nullptr;
	}
	bool SetArgumentRaw(int32 Index, const void* Value, int32 Size);
	template <size_t... Indices, typename... Ts>
	bool SetArgumentsAt(std::index_sequence<Indices...>, const Ts&... Values)
	{
		const FFunctionParameter* const Found[] = {FindPlainArgument(int32(Indices), int32(sizeof(Ts)))...};
		if (!(Found[Indices] && ...)) [[unlikely]]
		{
			return (SetArgumentValue(int32(Indices), Values) && ...);
		}
		uint8* const Block = Parms;
		(std::memcpy(Block + Found[Indices]->Offset, &Values, sizeof(Ts)), ...);
		return Succeed();
	}
	const void* GetReturnValueRaw(int32 Size) const
	{
		const FFunctionParameter* Return = Parameters ? &Parameters->GetReturnValue() : nullptr;
		if (!Return || !Return->Property || Return->Size != Size) [[unlikely]]
		{
			ReturnValueMismatch(Size);
		}
		return Parms + Return->Offset;
	}
	void ReturnValueMismatch(int32 Size) const;
	// Why a call has no object to go to.
	bool FailWithoutTarget();
	const void* GetArgumentRaw(int32 Index, int32 Size) const;
	FString Describe() const;

	UFunction* Function = nullptr;
	const FParameterTable* Parameters = nullptr;
	uint8* Parms = nullptr;
	// The slot of the object a prepared call is bound to, and the object's serial number there:
	// slots never move, so each call reads only the slot, never the object array.
	const FUObjectItem* TargetItem = nullptr;
	int32 TargetSerialNumber = 0;
	FString Error;
	alignas(InlineParmsAlignment) uint8 InlineParms[InlineParmsSize];
};
