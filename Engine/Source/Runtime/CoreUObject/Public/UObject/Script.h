#pragma once

// Script calls of native functions: ProcessEvent hands a function's parameter block to its
// native entry point through an FFrame, and the entry point reads the parameters in order.

#include "CoreTypes.h"
#include "UObject/ParameterTable.h"

#ifndef COREUOBJECT_API
#define COREUOBJECT_API
#endif

class UObject;
class UClass;
class UFunction;
class FProperty;
struct FFrame;

using FNativeFuncPtr = void (*)(UObject* Context, FFrame& Stack, void* const Z_Param__Result);

#define DECLARE_FUNCTION(func) static void func(UObject* Context, FFrame& Stack, void* const Z_Param__Result)
#define DEFINE_FUNCTION(func) void func(UObject* Context, FFrame& Stack, void* const Z_Param__Result)

struct FNameNativePtrPair
{
	const char* NameUTF8;
	FNativeFuncPtr Pointer;
};

struct COREUOBJECT_API FNativeFunctionRegistrar
{
	// Adds the pairs, in the order given, to the class's native-function table.
	static void RegisterFunctions(UClass* Class, const FNameNativePtrPair* Pairs, int32 NumPairs);
};

// The parameters of one call as the native entry point reads them: in declaration order, from
// the function's parameter table.
struct COREUOBJECT_API FFrame
{
	UFunction* Node;
	UObject* Object;
	uint8* Locals; // the parameter block

	FFrame(UObject* InObject, UFunction* InNode, void* InLocals);
	// The same, with InNode's parameter table given, for callers that have it at hand.
	FFrame(UObject* InObject, UFunction* InNode, void* InLocals, const FParameterTable& Parameters)
	    : Node(InNode), Object(InObject), Locals(static_cast<uint8*>(InLocals)),
	      NextArgument(Parameters.NumArguments() > 0 ? &Parameters.GetArgument(0) : nullptr),
	      EndArgument(NextArgument + Parameters.NumArguments())
	{
	}

	// Copies the next parameter into Dest, which must be of the parameter's C++ type.
	void StepCompiledIn(void* Dest);

	// The next parameter, in place in the parameter block (reference and out parameters).
	void* StepCompiledInRef()
	{
		if (NextArgument == EndArgument) [[unlikely]]
		{
			ReadPastLastParameter();
		}
		return Locals + (NextArgument++)->Offset;
	}

	// Every parameter but the return value has been read.
	void Finish()
	{
		if (NextArgument != EndArgument) [[unlikely]]
		{
			LeftParameterUnread();
		}
	}

private:
	[[noreturn]] void ReadPastLastParameter() const;
	[[noreturn]] void LeftParameterUnread() const;

	// A pointer rather than an index: reading an offset through it cannot be taken for a write to
	// it, so a thunk keeps its place in a register.
	const FFunctionParameter* NextArgument;
	const FFunctionParameter* EndArgument;
};
