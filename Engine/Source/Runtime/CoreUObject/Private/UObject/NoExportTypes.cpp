// The engine's vectors, rotations and transform as reflected structures of /Script/CoreUObject.

#include "CoreMinimal.h"
#include "ObjectSystemAccess.h"
#include "UObject/Class.h"
#include "UObject/CodeGen.h"
#include "UObject/NoExportTypes.h"

// Builds the reflection data for seven math structs, so that StaticStruct<T>() can return a
// UScriptStruct for each of them. Every struct has a table of property descriptors and one struct
// descriptor; its construct function passes that descriptor to the UE::CodeGen runtime on the
// first call and returns the stored pointer from then on. The registration object at the end gives
// the same construct functions to the runtime, so both routes lead to one object per struct. The
// descriptors hold the address of this package function, not its result, so setting up the tables
// does not look up the package.
static UPackage* CoreUObjectPackage()
{
	return FindOrCreateScriptPackage(TEXT("/Script/CoreUObject"));
}

// FVector

struct Z_Construct_UScriptStruct_FVector_Statics
{
	// Kind, Ops and Offset must all describe the same C++ member. Here that is a double, so
	// EPropertyKind::Double goes with TypeOps<double>. A mismatched pair would still compile, and
	// code working through the descriptor would then treat the bytes as the wrong type.
	static inline const UE::CodeGen::FPropertyParams X = {
	    .Name = "X",
	    .Kind = UE::CodeGen::EPropertyKind::Double,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FVector, X),
	    .Ops = &UE::CodeGen::TypeOps<double>,
	};
	static inline const UE::CodeGen::FPropertyParams Y = {
	    .Name = "Y",
	    .Kind = UE::CodeGen::EPropertyKind::Double,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FVector, Y),
	    .Ops = &UE::CodeGen::TypeOps<double>,
	};
	// STRUCT_OFFSET takes the position from the compiler's layout, so it follows a reordering of
	// FVector's members. The Name string does not follow a rename and has to be edited by hand.
	static inline const UE::CodeGen::FPropertyParams Z = {
	    .Name = "Z",
	    .Kind = UE::CodeGen::EPropertyKind::Double,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FVector, Z),
	    .Ops = &UE::CodeGen::TypeOps<double>,
	};
	// The array can be constexpr although the descriptors are not, because it stores only their
	// addresses, and the address of a static object is a constant.
	static constexpr const UE::CodeGen::FPropertyParams* Properties[] = {
	    &X,
	    &Y,
	    &Z,
	};
	// These initialisers are positional and must keep the order of the fields in FStructParams.
	// The count comes from the array, 3 here, so a property added to Properties is counted without
	// a second edit.
	static inline const UE::CodeGen::FStructParams StructParams = {
	    &CoreUObjectPackage,
	    nullptr,
	    "Vector",
	    &UE::CodeGen::TypeOps<FVector>,
	    Properties,
	    UE_ARRAY_COUNT(Properties),
	    STRUCT_Native | STRUCT_Atomic | STRUCT_Immutable,
	};
};

// The first call finds Struct null and constructs it; later calls skip straight to the return.
// StaticStruct<FVector>() and the registration table both come through here and so share one
// UScriptStruct.
static UScriptStruct* Z_Construct_UScriptStruct_FVector()
{
	static UScriptStruct* Struct = nullptr;
	if (!Struct)
	{
		// No other statement assigns Struct, so this call has to fill it in for the test above to
		// stop a second construction.
		UE::CodeGen::ConstructUScriptStruct(Struct, Z_Construct_UScriptStruct_FVector_Statics::StructParams);
	}
	return Struct;
}

// An explicit specialisation is an ordinary function with external linkage, so it may be defined
// in one source file only. It is the way in for other files, since the construct function is
// static to this one.
template <>
UScriptStruct* StaticStruct<FVector>()
{
	return Z_Construct_UScriptStruct_FVector();
}

// FVector2D

struct Z_Construct_UScriptStruct_FVector2D_Statics
{
	// The names match those in FVector, but the offset belongs to one owner type, so these
	// descriptors cannot be shared between the structs.
	static inline const UE::CodeGen::FPropertyParams X = {
	    .Name = "X",
	    .Kind = UE::CodeGen::EPropertyKind::Double,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FVector2D, X),
	    .Ops = &UE::CodeGen::TypeOps<double>,
	};
	static inline const UE::CodeGen::FPropertyParams Y = {
	    .Name = "Y",
	    .Kind = UE::CodeGen::EPropertyKind::Double,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FVector2D, Y),
	    .Ops = &UE::CodeGen::TypeOps<double>,
	};
	static constexpr const UE::CodeGen::FPropertyParams* Properties[] = {
	    &X,
	    &Y,
	};
	// TypeOps must name the struct being described, as the offsets above do. When a block is
	// copied for a new struct, the name string, the TypeOps argument and each STRUCT_OFFSET have
	// to change together.
	static inline const UE::CodeGen::FStructParams StructParams = {
	    &CoreUObjectPackage,
	    nullptr,
	    "Vector2D",
	    &UE::CodeGen::TypeOps<FVector2D>,
	    Properties,
	    UE_ARRAY_COUNT(Properties),
	    STRUCT_Native | STRUCT_Atomic | STRUCT_Immutable,
	};
};

// The local static is separate from the ones of the same name in the other construct functions, so
// each struct is cached on its own.
static UScriptStruct* Z_Construct_UScriptStruct_FVector2D()
{
	static UScriptStruct* Struct = nullptr;
	if (!Struct)
	{
		UE::CodeGen::ConstructUScriptStruct(Struct, Z_Construct_UScriptStruct_FVector2D_Statics::StructParams);
	}
	return Struct;
}

template <>
UScriptStruct* StaticStruct<FVector2D>()
{
	return Z_Construct_UScriptStruct_FVector2D();
}

// FVector3f

struct Z_Construct_UScriptStruct_FVector3f_Statics
{
	// This struct holds floats, so both Kind and Ops differ from FVector's. A Double descriptor
	// copied from there would make a reader take eight bytes where a float has four.
	static inline const UE::CodeGen::FPropertyParams X = {
	    .Name = "X",
	    .Kind = UE::CodeGen::EPropertyKind::Float,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FVector3f, X),
	    .Ops = &UE::CodeGen::TypeOps<float>,
	};
	static inline const UE::CodeGen::FPropertyParams Y = {
	    .Name = "Y",
	    .Kind = UE::CodeGen::EPropertyKind::Float,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FVector3f, Y),
	    .Ops = &UE::CodeGen::TypeOps<float>,
	};
	static inline const UE::CodeGen::FPropertyParams Z = {
	    .Name = "Z",
	    .Kind = UE::CodeGen::EPropertyKind::Float,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FVector3f, Z),
	    .Ops = &UE::CodeGen::TypeOps<float>,
	};
	static constexpr const UE::CodeGen::FPropertyParams* Properties[] = {
	    &X,
	    &Y,
	    &Z,
	};
	// The name is the C++ name without its F prefix. It must differ from "Vector", because both
	// structs go into the same package.
	static inline const UE::CodeGen::FStructParams StructParams = {
	    &CoreUObjectPackage,
	    nullptr,
	    "Vector3f",
	    &UE::CodeGen::TypeOps<FVector3f>,
	    Properties,
	    UE_ARRAY_COUNT(Properties),
	    STRUCT_Native | STRUCT_Atomic | STRUCT_Immutable,
	};
};

static UScriptStruct* Z_Construct_UScriptStruct_FVector3f()
{
	static UScriptStruct* Struct = nullptr;
	if (!Struct)
	{
		UE::CodeGen::ConstructUScriptStruct(Struct, Z_Construct_UScriptStruct_FVector3f_Statics::StructParams);
	}
	return Struct;
}

// The template argument picks the precision: StaticStruct<FVector3f>() and StaticStruct<FVector>()
// return different structs, with no conversion between them.
template <>
UScriptStruct* StaticStruct<FVector3f>()
{
	return Z_Construct_UScriptStruct_FVector3f();
}

// FVector4

struct Z_Construct_UScriptStruct_FVector4_Statics
{
	static inline const UE::CodeGen::FPropertyParams X = {
	    .Name = "X",
	    .Kind = UE::CodeGen::EPropertyKind::Double,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FVector4, X),
	    .Ops = &UE::CodeGen::TypeOps<double>,
	};
	static inline const UE::CodeGen::FPropertyParams Y = {
	    .Name = "Y",
	    .Kind = UE::CodeGen::EPropertyKind::Double,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FVector4, Y),
	    .Ops = &UE::CodeGen::TypeOps<double>,
	};
	static inline const UE::CodeGen::FPropertyParams Z = {
	    .Name = "Z",
	    .Kind = UE::CodeGen::EPropertyKind::Double,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FVector4, Z),
	    .Ops = &UE::CodeGen::TypeOps<double>,
	};
	// Declaring a descriptor is not enough: W becomes part of the struct only through its entry in
	// Properties below.
	static inline const UE::CodeGen::FPropertyParams W = {
	    .Name = "W",
	    .Kind = UE::CodeGen::EPropertyKind::Double,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FVector4, W),
	    .Ops = &UE::CodeGen::TypeOps<double>,
	};
	static constexpr const UE::CodeGen::FPropertyParams* Properties[] = {
	    &X,
	    &Y,
	    &Z,
	    &W,
	};
	// UE_ARRAY_COUNT works here because Properties is still a real array and yields 4. A plain
	// pointer would have lost the length, which is why pointer and count are passed as a pair.
	static inline const UE::CodeGen::FStructParams StructParams = {
	    &CoreUObjectPackage,
	    nullptr,
	    "Vector4",
	    &UE::CodeGen::TypeOps<FVector4>,
	    Properties,
	    UE_ARRAY_COUNT(Properties),
	    STRUCT_Native | STRUCT_Atomic | STRUCT_Immutable,
	};
};

static UScriptStruct* Z_Construct_UScriptStruct_FVector4()
{
	static UScriptStruct* Struct = nullptr;
	if (!Struct)
	{
		UE::CodeGen::ConstructUScriptStruct(Struct, Z_Construct_UScriptStruct_FVector4_Statics::StructParams);
	}
	return Struct;
}

template <>
UScriptStruct* StaticStruct<FVector4>()
{
	return Z_Construct_UScriptStruct_FVector4();
}

// FRotator

struct Z_Construct_UScriptStruct_FRotator_Statics
{
	static inline const UE::CodeGen::FPropertyParams Pitch = {
	    .Name = "Pitch",
	    .Kind = UE::CodeGen::EPropertyKind::Double,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FRotator, Pitch),
	    .Ops = &UE::CodeGen::TypeOps<double>,
	};
	static inline const UE::CodeGen::FPropertyParams Yaw = {
	    .Name = "Yaw",
	    .Kind = UE::CodeGen::EPropertyKind::Double,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FRotator, Yaw),
	    .Ops = &UE::CodeGen::TypeOps<double>,
	};
	static inline const UE::CodeGen::FPropertyParams Roll = {
	    .Name = "Roll",
	    .Kind = UE::CodeGen::EPropertyKind::Double,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FRotator, Roll),
	    .Ops = &UE::CodeGen::TypeOps<double>,
	};
	// The components are listed as Pitch, Yaw, Roll, and this is the order in which the runtime
	// receives them.
	static constexpr const UE::CodeGen::FPropertyParams* Properties[] = {
	    &Pitch,
	    &Yaw,
	    &Roll,
	};
	static inline const UE::CodeGen::FStructParams StructParams = {
	    &CoreUObjectPackage,
	    nullptr,
	    "Rotator",
	    &UE::CodeGen::TypeOps<FRotator>,
	    Properties,
	    UE_ARRAY_COUNT(Properties),
	    STRUCT_Native | STRUCT_Atomic | STRUCT_Immutable,
	};
};

// Construction waits for the first caller, so a struct nobody has asked for yet costs only its
// constant tables.
static UScriptStruct* Z_Construct_UScriptStruct_FRotator()
{
	static UScriptStruct* Struct = nullptr;
	if (!Struct)
	{
		UE::CodeGen::ConstructUScriptStruct(Struct, Z_Construct_UScriptStruct_FRotator_Statics::StructParams);
	}
	return Struct;
}

template <>
UScriptStruct* StaticStruct<FRotator>()
{
	return Z_Construct_UScriptStruct_FRotator();
}

// FQuat

struct Z_Construct_UScriptStruct_FQuat_Statics
{
	static inline const UE::CodeGen::FPropertyParams X = {
	    .Name = "X",
	    .Kind = UE::CodeGen::EPropertyKind::Double,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FQuat, X),
	    .Ops = &UE::CodeGen::TypeOps<double>,
	};
	static inline const UE::CodeGen::FPropertyParams Y = {
	    .Name = "Y",
	    .Kind = UE::CodeGen::EPropertyKind::Double,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FQuat, Y),
	    .Ops = &UE::CodeGen::TypeOps<double>,
	};
	static inline const UE::CodeGen::FPropertyParams Z = {
	    .Name = "Z",
	    .Kind = UE::CodeGen::EPropertyKind::Double,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FQuat, Z),
	    .Ops = &UE::CodeGen::TypeOps<double>,
	};
	// FQuat has the same four component names as FVector4, yet it needs its own offsets and
	// TypeOps<FQuat>, as the two are distinct C++ types.
	static inline const UE::CodeGen::FPropertyParams W = {
	    .Name = "W",
	    .Kind = UE::CodeGen::EPropertyKind::Double,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FQuat, W),
	    .Ops = &UE::CodeGen::TypeOps<double>,
	};
	static constexpr const UE::CodeGen::FPropertyParams* Properties[] = {
	    &X,
	    &Y,
	    &Z,
	    &W,
	};
	static inline const UE::CodeGen::FStructParams StructParams = {
	    &CoreUObjectPackage,
	    nullptr,
	    "Quat",
	    &UE::CodeGen::TypeOps<FQuat>,
	    Properties,
	    UE_ARRAY_COUNT(Properties),
	    STRUCT_Native | STRUCT_Atomic | STRUCT_Immutable,
	};
};

static UScriptStruct* Z_Construct_UScriptStruct_FQuat()
{
	static UScriptStruct* Struct = nullptr;
	if (!Struct)
	{
		UE::CodeGen::ConstructUScriptStruct(Struct, Z_Construct_UScriptStruct_FQuat_Statics::StructParams);
	}
	return Struct;
}

template <>
UScriptStruct* StaticStruct<FQuat>()
{
	return Z_Construct_UScriptStruct_FQuat();
}

// FTransform

struct Z_Construct_UScriptStruct_FTransform_Statics
{
	// A struct member needs two links: Ops for the C++ type and StructFunc for its reflected
	// struct. StructFunc is a function address, so FQuat's UScriptStruct need not exist when this
	// table is set up.
	static inline const UE::CodeGen::FPropertyParams Rotation = {
	    .Name = "Rotation",
	    .Kind = UE::CodeGen::EPropertyKind::Struct,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FTransform, Rotation),
	    .Ops = &UE::CodeGen::TypeOps<FQuat>,
	    .StructFunc = &StaticStruct<FQuat>,
	};
	static inline const UE::CodeGen::FPropertyParams Translation = {
	    .Name = "Translation",
	    .Kind = UE::CodeGen::EPropertyKind::Struct,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FTransform, Translation),
	    .Ops = &UE::CodeGen::TypeOps<FVector>,
	    .StructFunc = &StaticStruct<FVector>,
	};
	// Scale3D and Translation use the same StructFunc and Ops and differ only in name and offset.
	// Since the FVector construct function caches its result, both refer to one UScriptStruct.
	static inline const UE::CodeGen::FPropertyParams Scale3D = {
	    .Name = "Scale3D",
	    .Kind = UE::CodeGen::EPropertyKind::Struct,
	    .PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
	    .Offset = STRUCT_OFFSET(FTransform, Scale3D),
	    .Ops = &UE::CodeGen::TypeOps<FVector>,
	    .StructFunc = &StaticStruct<FVector>,
	};
	static constexpr const UE::CodeGen::FPropertyParams* Properties[] = {
	    &Rotation,
	    &Translation,
	    &Scale3D,
	};
	static inline const UE::CodeGen::FStructParams StructParams = {
	    &CoreUObjectPackage,
	    nullptr,
	    "Transform",
	    &UE::CodeGen::TypeOps<FTransform>,
	    Properties,
	    UE_ARRAY_COUNT(Properties),
	    STRUCT_Native | STRUCT_Atomic | STRUCT_Immutable,
	};
};

// This may run before the construct functions of FQuat and FVector, because calling a StructFunc
// builds the member's struct on demand.
static UScriptStruct* Z_Construct_UScriptStruct_FTransform()
{
	static UScriptStruct* Struct = nullptr;
	if (!Struct)
	{
		UE::CodeGen::ConstructUScriptStruct(Struct, Z_Construct_UScriptStruct_FTransform_Statics::StructParams);
	}
	return Struct;
}

template <>
UScriptStruct* StaticStruct<FTransform>()
{
	return Z_Construct_UScriptStruct_FTransform();
}

// Pairs each construct function with the struct's name; nothing is constructed by the table
// itself. The names repeat those in the StructParams, so a rename has to touch both. The order
// carries no dependency, as FTransform reaches its member structs through StaticStruct.
static constexpr UE::CodeGen::FStructRegistration GCoreMathStructs[] = {
    {&Z_Construct_UScriptStruct_FVector, TEXT("Vector")},       {&Z_Construct_UScriptStruct_FVector2D, TEXT("Vector2D")},
    {&Z_Construct_UScriptStruct_FVector3f, TEXT("Vector3f")},   {&Z_Construct_UScriptStruct_FVector4, TEXT("Vector4")},
    {&Z_Construct_UScriptStruct_FRotator, TEXT("Rotator")},     {&Z_Construct_UScriptStruct_FQuat, TEXT("Quat")},
    {&Z_Construct_UScriptStruct_FTransform, TEXT("Transform")},
};

// The constructor of this static object runs during static initialisation and hands over the
// table. The two null and zero pairs are lists that this file leaves empty. A new struct needs an
// entry in GCoreMathStructs only, as the count follows the array.
static const UE::CodeGen::FRegisterCompiledInInfo GCoreMathStructsRegistration({
    TEXT("/Script/CoreUObject"),
    TEXT("NoExportTypes.h"),
    nullptr,
    0,
    GCoreMathStructs,
    UE_ARRAY_COUNT(GCoreMathStructs),
    nullptr,
    0,
});
