#pragma once

#include "CoreMinimal.h"

class FProperty;
class UStruct;

// One parameter of a function: its property and its place in the parameter block.
struct FFunctionParameter
{
	FProperty* Property = nullptr;
	int32 Offset = 0;
	int32 Size = 0;
	// Copied as bytes, never destroyed.
	bool bIsPlainData = false;
};

// A function's parameters, laid out once when the function is linked, so that calls and thunks
// never walk the property list: the arguments in declaration order, the return value, and
// whether the whole block is plain data (no parameter needs a destructor, every one copies as
// bytes; a new block is then a copy of one made at link time). Read-only once built; any thread
// may read it.
class COREUOBJECT_API FParameterTable
{
public:
	FParameterTable() = default;
	~FParameterTable();
	FParameterTable(const FParameterTable&) = delete;
	FParameterTable& operator=(const FParameterTable&) = delete;

	// From the function's own properties; replaces what was there.
	void Build(const UStruct* Function);

	// The parameters but the return value, in declaration order.
	int32 NumArguments() const { return Arguments.Num(); }
	const FFunctionParameter& GetArgument(int32 Index) const { return Arguments[Index]; }
	bool IsValidArgument(int32 Index) const { return Arguments.IsValidIndex(Index); }
	// INDEX_NONE when the function has no such argument.
	int32 FindArgument(FName Name) const;
	// The argument at Index when it is plain data of Size bytes; null otherwise.
	const FFunctionParameter* FindPlainArgument(int32 Index, int32 Size) const
	{
		if (!IsValidArgument(Index))
		{
			return nullptr;
		}
		const FFunctionParameter& Argument = Arguments.GetData()[Index];
		return Argument.bIsPlainData && Argument.Size == Size ? &Argument : nullptr;
	}

	// Null when the function returns nothing.
	FProperty* GetReturnProperty() const { return ReturnValue.Property; }
	const FFunctionParameter& GetReturnValue() const { return ReturnValue; }

	bool IsPlainData() const { return bPlainData; }

	// Constructs, or destroys, every property of the function in Parms.
	void InitializeBlock(void* Parms) const;
	void DestroyBlock(void* Parms) const;

private:
	TArray<FFunctionParameter> Arguments;
	FFunctionParameter ReturnValue;
	// Parameters and locals alike: what a block holds.
	TArray<FProperty*> Properties;
	bool bPlainData = true;
	// A block with every parameter constructed, for plain data.
	uint8* DefaultBlock = nullptr;
	int32 BlockSize = 0;
	int32 BlockAlignment = 1;
};
