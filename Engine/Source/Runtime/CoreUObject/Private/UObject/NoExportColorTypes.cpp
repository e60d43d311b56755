// The engine's colours and integer points, rectangles and vectors as reflected structures of /Script/CoreUObject.

#include "CoreMinimal.h"
#include "ObjectSystemAccess.h"
#include "UObject/Class.h"
#include "UObject/CodeGen.h"
#include "UObject/NoExportTypes.h"

// The struct tables store this function's address, so filling them in neither looks up nor creates
// the package.
static UPackage* CoreUObjectPackage()
{
	return FindOrCreateScriptPackage(TEXT("/Script/CoreUObject"));
}

// FColor

struct Z_Construct_UScriptStruct_FColor_Statics
{
	// STRUCT_OFFSET takes the position from the compiler, so the entry stays right if the layout
	// of FColor changes. Kind and Ops are written by hand and must both agree with the member's
	// type; here Byte goes with uint8.
	static inline const UE::CodeGen::FPropertyParams B = {
	    .Name = "B",
	    .Kind = UE::CodeGen::EPropertyKind::Byte,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FColor, B),
	    .Ops = &UE::CodeGen::TypeOps<uint8>,
	};
	static inline const UE::CodeGen::FPropertyParams G = {
	    .Name = "G",
	    .Kind = UE::CodeGen::EPropertyKind::Byte,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FColor, G),
	    .Ops = &UE::CodeGen::TypeOps<uint8>,
	};
	static inline const UE::CodeGen::FPropertyParams R = {
	    .Name = "R",
	    .Kind = UE::CodeGen::EPropertyKind::Byte,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FColor, R),
	    .Ops = &UE::CodeGen::TypeOps<uint8>,
	};
	static inline const UE::CodeGen::FPropertyParams A = {
	    .Name = "A",
	    .Kind = UE::CodeGen::EPropertyKind::Byte,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FColor, A),
	    .Ops = &UE::CodeGen::TypeOps<uint8>,
	};
	// The array holds only addresses of the static entries above, which are constant expressions,
	// so it can be constexpr although the entries themselves are merely const. An entry describes
	// a property of the struct only if it is listed here.
	static constexpr const UE::CodeGen::FPropertyParams* Properties[] = {
	    &B,
	    &G,
	    &R,
	    &A,
	};
	// These initialisers are positional, so their order must follow the members of FStructParams.
	// The name drops the C++ prefix, FColor becoming "Color". Pointer and count come from the same
	// array, so an entry added to Properties is counted without a change here; for this struct the
	// count is 4.
	static inline const UE::CodeGen::FStructParams StructParams = {
	    &CoreUObjectPackage,
	    nullptr,
	    "Color",
	    &UE::CodeGen::TypeOps<FColor>,
	    Properties,
	    UE_ARRAY_COUNT(Properties),
	    STRUCT_Native | STRUCT_Atomic | STRUCT_Immutable,
	};
};

static UScriptStruct* Z_Construct_UScriptStruct_FColor()
{
	static UScriptStruct* Struct = nullptr;
	if (!Struct)
	{
		// Struct is handed over for the call to fill in. Being static, it keeps its value, so
		// later calls skip construction and return the same pointer.
		UE::CodeGen::ConstructUScriptStruct(Struct, Z_Construct_UScriptStruct_FColor_Statics::StructParams);
	}
	return Struct;
}

// Ties the C++ type to its reflected struct. It goes through the same function that the
// registration array lists, so both routes end at one UScriptStruct.
template <>
UScriptStruct* StaticStruct<FColor>()
{
	return Z_Construct_UScriptStruct_FColor();
}

// FLinearColor

struct Z_Construct_UScriptStruct_FLinearColor_Statics
{
	// The channels are floats here and bytes in FColor, so Kind and Ops change together. A pair
	// that disagreed would declare one type and supply the operations of another.
	static inline const UE::CodeGen::FPropertyParams R = {
	    .Name = "R",
	    .Kind = UE::CodeGen::EPropertyKind::Float,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FLinearColor, R),
	    .Ops = &UE::CodeGen::TypeOps<float>,
	};
	static inline const UE::CodeGen::FPropertyParams G = {
	    .Name = "G",
	    .Kind = UE::CodeGen::EPropertyKind::Float,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FLinearColor, G),
	    .Ops = &UE::CodeGen::TypeOps<float>,
	};
	static inline const UE::CodeGen::FPropertyParams B = {
	    .Name = "B",
	    .Kind = UE::CodeGen::EPropertyKind::Float,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FLinearColor, B),
	    .Ops = &UE::CodeGen::TypeOps<float>,
	};
	static inline const UE::CodeGen::FPropertyParams A = {
	    .Name = "A",
	    .Kind = UE::CodeGen::EPropertyKind::Float,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FLinearColor, A),
	    .Ops = &UE::CodeGen::TypeOps<float>,
	};
	// Red comes first here, whereas the FColor list starts with blue.
	static constexpr const UE::CodeGen::FPropertyParams* Properties[] = {
	    &R,
	    &G,
	    &B,
	    &A,
	};
	static inline const UE::CodeGen::FStructParams StructParams = {
	    &CoreUObjectPackage,
	    nullptr,
	    "LinearColor",
	    &UE::CodeGen::TypeOps<FLinearColor>,
	    Properties,
	    UE_ARRAY_COUNT(Properties),
	    STRUCT_Native | STRUCT_Atomic | STRUCT_Immutable,
	};
};

static UScriptStruct* Z_Construct_UScriptStruct_FLinearColor()
{
	// Each construct function has its own static pointer, so asking for one struct does not by
	// itself build the rest of the file's structs.
	static UScriptStruct* Struct = nullptr;
	if (!Struct)
	{
		UE::CodeGen::ConstructUScriptStruct(Struct, Z_Construct_UScriptStruct_FLinearColor_Statics::StructParams);
	}
	return Struct;
}

template <>
UScriptStruct* StaticStruct<FLinearColor>()
{
	return Z_Construct_UScriptStruct_FLinearColor();
}

// FIntPoint

struct Z_Construct_UScriptStruct_FIntPoint_Statics
{
	// Int goes with the operations of int32, the type that all the integer members in these tables
	// use.
	static inline const UE::CodeGen::FPropertyParams X = {
	    .Name = "X",
	    .Kind = UE::CodeGen::EPropertyKind::Int,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FIntPoint, X),
	    .Ops = &UE::CodeGen::TypeOps<int32>,
	};
	static inline const UE::CodeGen::FPropertyParams Y = {
	    .Name = "Y",
	    .Kind = UE::CodeGen::EPropertyKind::Int,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FIntPoint, Y),
	    .Ops = &UE::CodeGen::TypeOps<int32>,
	};
	static constexpr const UE::CodeGen::FPropertyParams* Properties[] = {
	    &X,
	    &Y,
	};
	static inline const UE::CodeGen::FStructParams StructParams = {
	    &CoreUObjectPackage,
	    nullptr,
	    "IntPoint",
	    &UE::CodeGen::TypeOps<FIntPoint>,
	    Properties,
	    UE_ARRAY_COUNT(Properties),
	    STRUCT_Native | STRUCT_Atomic | STRUCT_Immutable,
	};
};

// Reached through the registration array and through StaticStruct<FIntPoint>, which the corners of
// FIntRect refer to. Whichever caller comes first builds the struct, so the order in which the two
// are used does not matter.
static UScriptStruct* Z_Construct_UScriptStruct_FIntPoint()
{
	static UScriptStruct* Struct = nullptr;
	if (!Struct)
	{
		UE::CodeGen::ConstructUScriptStruct(Struct, Z_Construct_UScriptStruct_FIntPoint_Statics::StructParams);
	}
	return Struct;
}

// The FIntRect entries below take this function's address, so the specialisation has to be
// declared before them.
template <>
UScriptStruct* StaticStruct<FIntPoint>()
{
	return Z_Construct_UScriptStruct_FIntPoint();
}

// FIntRect

struct Z_Construct_UScriptStruct_FIntRect_Statics
{
	// A struct member needs StructFunc as well, to say which struct it holds. The entry stores the
	// function's address, not its result, so the reflected FIntPoint need not exist when this
	// table is filled in.
	static inline const UE::CodeGen::FPropertyParams Min = {
	    .Name = "Min",
	    .Kind = UE::CodeGen::EPropertyKind::Struct,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FIntRect, Min),
	    .Ops = &UE::CodeGen::TypeOps<FIntPoint>,
	    .StructFunc = &StaticStruct<FIntPoint>,
	};
	static inline const UE::CodeGen::FPropertyParams Max = {
	    .Name = "Max",
	    .Kind = UE::CodeGen::EPropertyKind::Struct,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FIntRect, Max),
	    .Ops = &UE::CodeGen::TypeOps<FIntPoint>,
	    .StructFunc = &StaticStruct<FIntPoint>,
	};
	// The rectangle has two properties, not four: its integers are described by FIntPoint's own
	// table, one level down.
	static constexpr const UE::CodeGen::FPropertyParams* Properties[] = {
	    &Min,
	    &Max,
	};
	static inline const UE::CodeGen::FStructParams StructParams = {
	    &CoreUObjectPackage,
	    nullptr,
	    "IntRect",
	    &UE::CodeGen::TypeOps<FIntRect>,
	    Properties,
	    UE_ARRAY_COUNT(Properties),
	    STRUCT_Native | STRUCT_Atomic | STRUCT_Immutable,
	};
};

static UScriptStruct* Z_Construct_UScriptStruct_FIntRect()
{
	static UScriptStruct* Struct = nullptr;
	if (!Struct)
	{
		UE::CodeGen::ConstructUScriptStruct(Struct, Z_Construct_UScriptStruct_FIntRect_Statics::StructParams);
	}
	return Struct;
}

template <>
UScriptStruct* StaticStruct<FIntRect>()
{
	return Z_Construct_UScriptStruct_FIntRect();
}

// FIntVector

struct Z_Construct_UScriptStruct_FIntVector_Statics
{
	// The vector lists its integers directly instead of nesting a struct as FIntRect does, so its
	// entries have no StructFunc.
	static inline const UE::CodeGen::FPropertyParams X = {
	    .Name = "X",
	    .Kind = UE::CodeGen::EPropertyKind::Int,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FIntVector, X),
	    .Ops = &UE::CodeGen::TypeOps<int32>,
	};
	static inline const UE::CodeGen::FPropertyParams Y = {
	    .Name = "Y",
	    .Kind = UE::CodeGen::EPropertyKind::Int,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FIntVector, Y),
	    .Ops = &UE::CodeGen::TypeOps<int32>,
	};
	static inline const UE::CodeGen::FPropertyParams Z = {
	    .Name = "Z",
	    .Kind = UE::CodeGen::EPropertyKind::Int,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FIntVector, Z),
	    .Ops = &UE::CodeGen::TypeOps<int32>,
	};
	static constexpr const UE::CodeGen::FPropertyParams* Properties[] = {
	    &X,
	    &Y,
	    &Z,
	};
	// With three entries in Properties the count comes to 3, against 2 for FIntPoint.
	static inline const UE::CodeGen::FStructParams StructParams = {
	    &CoreUObjectPackage,
	    nullptr,
	    "IntVector",
	    &UE::CodeGen::TypeOps<FIntVector>,
	    Properties,
	    UE_ARRAY_COUNT(Properties),
	    STRUCT_Native | STRUCT_Atomic | STRUCT_Immutable,
	};
};

static UScriptStruct* Z_Construct_UScriptStruct_FIntVector()
{
	static UScriptStruct* Struct = nullptr;
	if (!Struct)
	{
		UE::CodeGen::ConstructUScriptStruct(Struct, Z_Construct_UScriptStruct_FIntVector_Statics::StructParams);
	}
	return Struct;
}

template <>
UScriptStruct* StaticStruct<FIntVector>()
{
	return Z_Construct_UScriptStruct_FIntVector();
}

// Pairs each construct function with its struct's name. The name repeats the one in StructParams,
// "IntRect" in both places for example, and the two have to be kept the same. A struct added to
// this file needs a line here too, or the registration below does not cover it.
static constexpr UE::CodeGen::FStructRegistration GCoreColorAndIntStructs[] = {
    {&Z_Construct_UScriptStruct_FColor, TEXT("Color")},         {&Z_Construct_UScriptStruct_FLinearColor, TEXT("LinearColor")},
    {&Z_Construct_UScriptStruct_FIntPoint, TEXT("IntPoint")},   {&Z_Construct_UScriptStruct_FIntRect, TEXT("IntRect")},
    {&Z_Construct_UScriptStruct_FIntVector, TEXT("IntVector")},
};

// The constructor of this static object runs during static initialisation and hands over the
// array. Only function addresses and names are passed, so the structs need not be built at that
// point. The array has static storage, so a pointer to it stays valid after the constructor
// returns.
static const UE::CodeGen::FRegisterCompiledInInfo GCoreColorAndIntStructsRegistration({
    TEXT("/Script/CoreUObject"),
    TEXT("NoExportTypes.h"),
    nullptr,
    0,
    GCoreColorAndIntStructs,
    UE_ARRAY_COUNT(GCoreColorAndIntStructs),
    nullptr,
    0,
});
