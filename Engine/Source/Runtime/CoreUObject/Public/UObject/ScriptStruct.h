#pragma once

#include "UObject/Struct.h"
#include "UObject/CodeGen.h"

// A reflected C++ structure. Its values are made, copied and compared through the C++ type's own
// operations, so a structure's constructor and default member values apply wherever it is created.
class COREUOBJECT_API UScriptStruct : public UStruct
{
	DECLARE_INTRINSIC_CLASS(UScriptStruct, UStruct)

public:
	UScriptStruct() = default;

	const UE::CodeGen::FTypeOps* GetCppStructOps() const { return CppStructOps; }
	void SetCppStructOps(const UE::CodeGen::FTypeOps* InOps);

	void InitializeStruct(void* Dest, int32 ArrayDim = 1) const;
	void DestroyStruct(void* Dest, int32 ArrayDim = 1) const;
	void CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim = 1) const;
	// The type's operator== where it has one, else property by property.
	bool CompareScriptStruct(const void* A, const void* B, uint32 PortFlags = 0) const;

	// "FVector": the C++ name.
	FString GetStructCPPName() const;
	bool HasAnyStructFlags(EStructFlags Flags) const { return (uint32(StructFlags) & uint32(Flags)) != 0; }

	EStructFlags StructFlags = STRUCT_NoFlags;

private:
	const UE::CodeGen::FTypeOps* CppStructOps = nullptr;
};

// The engine's name for the reflected structure of a native type.
template <typename T>
UScriptStruct* StaticStruct();

template <typename T>
struct TBaseStructure
{
	static UScriptStruct* Get() { return StaticStruct<T>(); }
};
