// Written by hand in the form HeaderTool generates from Tests/Engine/CoreUObject/Fixtures/TestObjects.h.

#include "UObject/GeneratedCppIncludes.h"
#include "TestObjects.h"

// Describes the test enum, delegate, struct and classes to the reflection system as constant
// tables, and builds each reflected object from its table on first demand. The static objects at
// the end register the construct functions when the program loads. From then on, a call to such a
// function checks its own static pointer, builds if that is null, and returns the pointer. Tables
// name each other through function addresses, so no fixed build order is needed between types.
// Classes take two steps: StaticClass() makes the class, and the Z_Construct function adds its
// functions and properties. Names, offsets and signatures must follow TestObjects.h.
UPackage* Z_Construct_UPackage__Script_CoreUObjectTests();

// Enum ETestKind

struct Z_Construct_UEnum_CoreUObjectTests_ETestKind_Statics
{
	// The values are read from the enum itself, so they follow a renumbering, but a new enumerator
	// has to be added here by hand. Each name carries the ETestKind:: prefix, in step with the
	// EnumClass form given below. Widening to int64 lets one table type serve enums of different
	// sizes.
	static constexpr UE::CodeGen::FEnumeratorParams Enumerators[] = {
	    {"ETestKind::First", int64(ETestKind::First)},
	    {"ETestKind::Second", int64(ETestKind::Second)},
	    {"ETestKind::Big", int64(ETestKind::Big)},
	};

	// The fields are filled by position, so their order must stay that of FEnumParams. The package
	// is given as the address of its construct function, not as a pointer to a package, because
	// none may exist yet when this table is set up.
	static inline const UE::CodeGen::FEnumParams EnumParams = {
	    &Z_Construct_UPackage__Script_CoreUObjectTests,
	    "ETestKind",
	    "ETestKind",
	    Enumerators,
	    UE_ARRAY_COUNT(Enumerators),
	    UEnumCppForm::EnumClass,
	    int32(sizeof(ETestKind)),
	};
};

// Gives the same UEnum on each call; StaticEnum and the registration table at the end both go
// through here, so there is one object for the enum.
UEnum* Z_Construct_UEnum_CoreUObjectTests_ETestKind()
{
	// A null pointer is a constant initial value, in place before any code runs, so the check
	// below also holds when the call comes from the start-up code of another file.
	static UEnum* Enum = nullptr;
	if (!Enum)
	{
		// Nothing is returned here: the builder fills Enum through its first argument, and the
		// return below relies on that.
		UE::CodeGen::ConstructUEnum(Enum, Z_Construct_UEnum_CoreUObjectTests_ETestKind_Statics::EnumParams);
	}
	return Enum;
}

// Leads from the C++ type to its reflected enum. The KindValue property further down stores the
// address of this specialization as its EnumFunc.
template <>
UEnum* StaticEnum<ETestKind>()
{
	return Z_Construct_UEnum_CoreUObjectTests_ETestKind();
}

// Delegate FTestSingleDelegate

struct Z_Construct_UDelegateFunction_CoreUObjectTests_TestSingleDelegate__DelegateSignature_Statics
{
	using Parms = _Script_CoreUObjectTests_eventTestSingleDelegate_Parms;

	// NewAmount
	static inline const UE::CodeGen::FPropertyParams NewAmount = {
	    .Name = "NewAmount",
	    .Kind = UE::CodeGen::EPropertyKind::Float,
	    .PropertyFlags = CPF_Parm,
	    .Offset = STRUCT_OFFSET(Parms, NewAmount),
	    .Ops = &UE::CodeGen::TypeOps<float>,
	};

	// The addresses of static objects are constants, so this list can be constexpr although the
	// descriptions it points to are only const.
	static constexpr const UE::CodeGen::FPropertyParams* Properties[] = {
	    &NewAmount,
	};

	// The first slot, the owning class, is null and the package is set instead, since the
	// signature belongs to no class; Receive and Scale below do the reverse. Without FUNC_Native
	// there is no exec function to bind: the table only describes the parameter block through the
	// size and alignment of Parms.
	static inline const UE::CodeGen::FFunctionParams FunctionParams = {
	    nullptr,
	    &Z_Construct_UPackage__Script_CoreUObjectTests,
	    "TestSingleDelegate__DelegateSignature",
	    Properties,
	    UE_ARRAY_COUNT(Properties),
	    int32(sizeof(Parms)),
	    int32(alignof(Parms)),
	    FUNC_Public | FUNC_Delegate,
	};
};

// Reached in two ways, through the SignatureFunc of the SingleDelegate property and through the
// package's list of singletons. Whichever comes first builds the signature, and the other gets the
// same object.
UFunction* Z_Construct_UDelegateFunction_CoreUObjectTests_TestSingleDelegate__DelegateSignature()
{
	static UFunction* Function = nullptr;
	if (!Function)
	{
		UE::CodeGen::ConstructUFunction(
		    Function, Z_Construct_UDelegateFunction_CoreUObjectTests_TestSingleDelegate__DelegateSignature_Statics::FunctionParams);
	}
	return Function;
}

// Struct FGcTestHolder

struct Z_Construct_UScriptStruct_FGcTestHolder_Statics
{
	// Ref
	static inline const UE::CodeGen::FPropertyParams Ref = {
	    .Name = "Ref",
	    .Kind = UE::CodeGen::EPropertyKind::Object,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(FGcTestHolder, Ref),
	    .Ops = &UE::CodeGen::TypeOps<TObjectPtr<UObject>>,
	    .ClassFunc = &UObject::StaticClass,
	};
	// Count
	static inline const UE::CodeGen::FPropertyParams Count = {
	    .Name = "Count",
	    .Kind = UE::CodeGen::EPropertyKind::Int,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(FGcTestHolder, Count),
	    .Ops = &UE::CodeGen::TypeOps<int32>,
	};

	// A property counts only once it is listed here: a description defined above but left out
	// would compile and yet stay unknown to the struct. The count in StructParams follows the list
	// by itself.
	static constexpr const UE::CodeGen::FPropertyParams* Properties[] = {
	    &Ref,
	    &Count,
	};

	// The reflected name drops the F of the C++ type and must match the spelling in the struct
	// registration table at the end. The ops come from FGcTestHolder itself, while the members are
	// described only by the Properties list.
	static inline const UE::CodeGen::FStructParams StructParams = {
	    &Z_Construct_UPackage__Script_CoreUObjectTests,
	    nullptr,
	    "GcTestHolder",
	    &UE::CodeGen::TypeOps<FGcTestHolder>,
	    Properties,
	    UE_ARRAY_COUNT(Properties),
	    STRUCT_Native,
	};
};

// Both StaticStruct forms below forward to this function, so whether a caller starts from the
// member, the template or the registration table, it gets the same UScriptStruct.
UScriptStruct* Z_Construct_UScriptStruct_FGcTestHolder()
{
	static UScriptStruct* Struct = nullptr;
	if (!Struct)
	{
		UE::CodeGen::ConstructUScriptStruct(Struct, Z_Construct_UScriptStruct_FGcTestHolder_Statics::StructParams);
	}
	return Struct;
}

UScriptStruct* FGcTestHolder::StaticStruct()
{
	return Z_Construct_UScriptStruct_FGcTestHolder();
}

// The form that other tables use: the Holder property of UGcTestNode takes the address of this
// specialization, which builds the struct only when it is called.
template <>
UScriptStruct* StaticStruct<FGcTestHolder>()
{
	return Z_Construct_UScriptStruct_FGcTestHolder();
}

// Class UGcTestNode

DEFINE_FUNCTION(UGcTestNode::execReceive)
{
	// Takes the argument from the calling frame. P_FINISH has to come after the last argument is
	// read and before the native call, so that the frame has moved past the whole argument list.
	P_GET_VALUE(float, Z_Param_NewAmount);
	P_FINISH;
	P_NATIVE_BEGIN;
	// The call goes to the C++ method on the object the function was invoked on. Receive gives
	// nothing back, so no result is written, unlike in execScale.
	P_THIS->Receive(Z_Param_NewAmount);
	P_NATIVE_END;
}

// Ties the name of a function to its exec function. StaticClass() hands over this method as a
// callback and is called again in here, so its static pointer must be set by the time the callback
// runs; otherwise the null check there would start a second build.
void UGcTestNode::StaticRegisterNativesUGcTestNode()
{
	// The spelling "Receive" must agree with the one in FunctionParams and in the class's
	// Functions list, since the name is all that links the three.
	static const FNameNativePtrPair Functions[] = {
	    {"Receive", &UGcTestNode::execReceive},
	};
	FNativeFunctionRegistrar::RegisterFunctions(StaticClass(), Functions, UE_ARRAY_COUNT(Functions));
}

// First of the two steps for a class: it yields a UClass that knows its size, parent and construct
// functions but has not been given the property and function tables. Parent and property links
// elsewhere use this function, which lets classes refer to each other before either one is
// complete.
UClass* UGcTestNode::StaticClass()
{
	static UClass* Class = nullptr;
	if (!Class)
	{
		// Filled by position. The size and alignment describe the memory an object needs, and the
		// two template instances are the ways to construct one there, so all four must name the
		// same C++ type. A block copied for another class has to change each of them. The slot
		// after the parent is null here; UWithinTestObject is the class that fills it.
		static const UE::CodeGen::FClassIntrinsics Intrinsics = {
		    TEXT("/Script/CoreUObjectTests"),
		    TEXT("GcTestNode"),
		    uint32(sizeof(UGcTestNode)),
		    uint32(alignof(UGcTestNode)),
		    CLASS_Native,
		    nullptr,
		    &UE::CodeGen::ConstructObject<UGcTestNode>,
		    &UE::CodeGen::ConstructForVTable<UGcTestNode>,
		    &UGcTestNode::AddReferencedObjects,
		    &UObject::StaticClass,
		    nullptr,
		    &UGcTestNode::StaticRegisterNativesUGcTestNode,
		};
		UE::CodeGen::GetPrivateStaticClass(Class, Intrinsics);
	}
	return Class;
}

// Defaulted here and not in the class body, so the code that destroys the members is generated in
// this one place.
UGcTestNode::~UGcTestNode() = default;

struct Z_Construct_UFunction_UGcTestNode_Receive_Statics
{
	// Lays out the arguments of Receive as one block. With its single float, NewAmount sits at
	// offset 0 and the block is 4 bytes long and 4-aligned. The member type has to follow the C++
	// signature, because offset, size and alignment in the tables below are all taken from this
	// struct.
	struct Parms
	{
		float NewAmount;
	};

	// NewAmount
	static inline const UE::CodeGen::FPropertyParams NewAmount = {
	    .Name = "NewAmount",
	    .Kind = UE::CodeGen::EPropertyKind::Float,
	    .PropertyFlags = CPF_Parm,
	    .Offset = STRUCT_OFFSET(Parms, NewAmount),
	    .Ops = &UE::CodeGen::TypeOps<float>,
	};

	static constexpr const UE::CodeGen::FPropertyParams* Properties[] = {
	    &NewAmount,
	};

	// Owned by the class, so the package slot is null. FUNC_Native goes together with the exec
	// function registered under the same name above.
	static inline const UE::CodeGen::FFunctionParams FunctionParams = {
	    &UGcTestNode::StaticClass,
	    nullptr,
	    "Receive",
	    Properties,
	    UE_ARRAY_COUNT(Properties),
	    int32(sizeof(Parms)),
	    int32(alignof(Parms)),
	    FUNC_Final | FUNC_Native | FUNC_Public,
	};
};

// Its address stands in the class's Functions list, so the function object is made when the class
// is completed or when someone asks for it earlier, and only once.
UFunction* Z_Construct_UFunction_UGcTestNode_Receive()
{
	static UFunction* Function = nullptr;
	if (!Function)
	{
		UE::CodeGen::ConstructUFunction(Function, Z_Construct_UFunction_UGcTestNode_Receive_Statics::FunctionParams);
	}
	return Function;
}

// Each description gives the byte offset of a member inside UGcTestNode, so the reflection system
// can reach it in an object without knowing the C++ type. The offsets are worked out from the
// class, so moving a member needs no change here, while renaming or retyping one does.
struct Z_Construct_UClass_UGcTestNode_Statics
{
	// Next
	static inline const UE::CodeGen::FPropertyParams Next = {
	    .Name = "Next",
	    .Kind = UE::CodeGen::EPropertyKind::Object,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UGcTestNode, Next),
	    .Ops = &UE::CodeGen::TypeOps<TObjectPtr<UObject>>,
	    .ClassFunc = &UObject::StaticClass,
	};

	// Items
	static inline const UE::CodeGen::FPropertyParams Items_Inner = {
	    .Name = "Items",
	    .Kind = UE::CodeGen::EPropertyKind::Object,
	    .PropertyFlags = CPF_None,
	    .Offset = 0,
	    .Ops = &UE::CodeGen::TypeOps<TObjectPtr<UObject>>,
	    .ClassFunc = &UObject::StaticClass,
	};
	// An array needs two descriptions. Items_Inner describes one element; its offset is 0 because
	// an element is reached through the array's own storage, not at a fixed place in the object.
	// This outer one gives the place of the TArray itself and points to the inner one.
	static inline const UE::CodeGen::FPropertyParams Items = {
	    .Name = "Items",
	    .Kind = UE::CodeGen::EPropertyKind::Array,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UGcTestNode, Items),
	    .Ops = &UE::CodeGen::TypeOps<TArray<TObjectPtr<UObject>>>,
	    .Inner = &Items_Inner,
	};

	// Holder
	static inline const UE::CodeGen::FPropertyParams Holder = {
	    .Name = "Holder",
	    .Kind = UE::CodeGen::EPropertyKind::Struct,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UGcTestNode, Holder),
	    .Ops = &UE::CodeGen::TypeOps<FGcTestHolder>,
	    .StructFunc = &StaticStruct<FGcTestHolder>,
	};

	// Weak
	static inline const UE::CodeGen::FPropertyParams Weak = {
	    .Name = "Weak",
	    .Kind = UE::CodeGen::EPropertyKind::WeakObject,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UGcTestNode, Weak),
	    .Ops = &UE::CodeGen::TypeOps<TWeakObjectPtr<UObject>>,
	    .ClassFunc = &UObject::StaticClass,
	};

	// OnPing
	static inline const UE::CodeGen::FPropertyParams OnPing = {
	    .Name = "OnPing",
	    .Kind = UE::CodeGen::EPropertyKind::MulticastDelegate,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UGcTestNode, OnPing),
	    .Ops = &UE::CodeGen::TypeOps<FOnExampleChanged>,
	    .SignatureFunc = &Z_Construct_UDelegateFunction_Example_OnExampleChanged__DelegateSignature,
	};

	// Items_Inner is left out on purpose: it is no member of the class and is reached through
	// Items.Inner. Listing it would describe a further member at offset 0 of the object.
	static constexpr const UE::CodeGen::FPropertyParams* Properties[] = {
	    &Next, &Items, &Holder, &Weak, &OnPing,
	};

	// Pairs the construct function with the name of the function it makes, so the name is known
	// without building the function first.
	static constexpr UE::CodeGen::FClassFunctionLinkInfo Functions[] = {
	    {&Z_Construct_UFunction_UGcTestNode_Receive, "Receive"},
	};

	// Starts from StaticClass, the first step, and not from the Z_Construct function below, which
	// reads this very table and would call itself.
	static inline const UE::CodeGen::FClassParams ClassParams = {
	    &UGcTestNode::StaticClass, Functions, UE_ARRAY_COUNT(Functions), Properties, UE_ARRAY_COUNT(Properties),
	};
};

// Second step for the class. Its static pointer is separate from the one in StaticClass(): that
// one says the class exists, this one that its functions and properties have been handed over too.
// Calling StaticClass() alone does not bring this about.
UClass* Z_Construct_UClass_UGcTestNode()
{
	static UClass* Class = nullptr;
	if (!Class)
	{
		UE::CodeGen::ConstructUClass(Class, Z_Construct_UClass_UGcTestNode_Statics::ClassParams);
	}
	return Class;
}

// Class UPropertyTestObject

DEFINE_FUNCTION(UPropertyTestObject::execScale)
{
	// The three reads must keep the parameter order of Scale, because each one takes the next
	// argument from the frame. Swapping the first two would read the bytes of a vector as a float.
	P_GET_VALUE(FVector, Z_Param_Value);
	P_GET_VALUE(float, Z_Param_Factor);
	// Taken by reference, so that what Scale writes reaches the caller's variable and not a local
	// copy.
	P_GET_REF(int32, Z_Param_Out_OutCalls);
	P_FINISH;
	P_NATIVE_BEGIN;
	// The result is stored as an FVector in the place the caller provides for it; the type named
	// here must be the return type of Scale.
	P_RESULT(FVector) = P_THIS->Scale(Z_Param_Value, Z_Param_Factor, Z_Param_Out_OutCalls);
	P_NATIVE_END;
}

// One entry is enough, as Scale is the only function of the class with an exec function. The count
// passed below grows with the table.
void UPropertyTestObject::StaticRegisterNativesUPropertyTestObject()
{
	static const FNameNativePtrPair Functions[] = {
	    {"Scale", &UPropertyTestObject::execScale},
	};
	FNativeFunctionRegistrar::RegisterFunctions(StaticClass(), Functions, UE_ARRAY_COUNT(Functions));
}

// Makes the class without its long property list, so tables that need only the class do not depend
// on the types of its thirty properties.
UClass* UPropertyTestObject::StaticClass()
{
	static UClass* Class = nullptr;
	if (!Class)
	{
		static const UE::CodeGen::FClassIntrinsics Intrinsics = {
		    TEXT("/Script/CoreUObjectTests"),
		    TEXT("PropertyTestObject"),
		    uint32(sizeof(UPropertyTestObject)),
		    uint32(alignof(UPropertyTestObject)),
		    CLASS_Native,
		    nullptr,
		    &UE::CodeGen::ConstructObject<UPropertyTestObject>,
		    &UE::CodeGen::ConstructForVTable<UPropertyTestObject>,
		    &UPropertyTestObject::AddReferencedObjects,
		    &UObject::StaticClass,
		    nullptr,
		    &UPropertyTestObject::StaticRegisterNativesUPropertyTestObject,
		};
		UE::CodeGen::GetPrivateStaticClass(Class, Intrinsics);
	}
	return Class;
}

UPropertyTestObject::~UPropertyTestObject() = default;

struct Z_Construct_UFunction_UPropertyTestObject_Scale_Statics
{
	// Arguments and result share one block: the inputs come first, then the output, then the
	// return value. Whoever calls Scale through reflection fills this layout, so the members must
	// keep the order and types of the C++ signature.
	struct Parms
	{
		FVector Value;
		float Factor;
		// Scale takes this parameter by reference, but the block holds the number itself.
		// CPF_OutParm in the description below marks it as a value to be read back after the call.
		int32 OutCalls;
		// Described with CPF_ReturnParm as well as CPF_OutParm, which tells it apart from
		// OutCalls.
		FVector ReturnValue;
	};

	// Value
	static inline const UE::CodeGen::FPropertyParams Value = {
	    .Name = "Value",
	    .Kind = UE::CodeGen::EPropertyKind::Struct,
	    .PropertyFlags = CPF_Parm,
	    .Offset = STRUCT_OFFSET(Parms, Value),
	    .Ops = &UE::CodeGen::TypeOps<FVector>,
	    .StructFunc = &StaticStruct<FVector>,
	};

	// Factor
	static inline const UE::CodeGen::FPropertyParams Factor = {
	    .Name = "Factor",
	    .Kind = UE::CodeGen::EPropertyKind::Float,
	    .PropertyFlags = CPF_Parm,
	    .Offset = STRUCT_OFFSET(Parms, Factor),
	    .Ops = &UE::CodeGen::TypeOps<float>,
	};

	// OutCalls
	static inline const UE::CodeGen::FPropertyParams OutCalls = {
	    .Name = "OutCalls",
	    .Kind = UE::CodeGen::EPropertyKind::Int,
	    .PropertyFlags = CPF_Parm | CPF_OutParm,
	    .Offset = STRUCT_OFFSET(Parms, OutCalls),
	    .Ops = &UE::CodeGen::TypeOps<int32>,
	};

	// ReturnValue
	static inline const UE::CodeGen::FPropertyParams ReturnValue = {
	    .Name = "ReturnValue",
	    .Kind = UE::CodeGen::EPropertyKind::Struct,
	    .PropertyFlags = CPF_Parm | CPF_OutParm | CPF_ReturnParm,
	    .Offset = STRUCT_OFFSET(Parms, ReturnValue),
	    .Ops = &UE::CodeGen::TypeOps<FVector>,
	    .StructFunc = &StaticStruct<FVector>,
	};

	// Listed in the order of the block, with the return value last, which is also the order in
	// which execScale reads the arguments.
	static constexpr const UE::CodeGen::FPropertyParams* Properties[] = {
	    &Value,
	    &Factor,
	    &OutCalls,
	    &ReturnValue,
	};

	// FUNC_HasOutParms is needed because OutCalls and ReturnValue carry CPF_OutParm. Receive has
	// no such parameter and does without the flag, so adding an output there would mean changing
	// its flags too.
	static inline const UE::CodeGen::FFunctionParams FunctionParams = {
	    &UPropertyTestObject::StaticClass,
	    nullptr,
	    "Scale",
	    Properties,
	    UE_ARRAY_COUNT(Properties),
	    int32(sizeof(Parms)),
	    int32(alignof(Parms)),
	    FUNC_Final | FUNC_Native | FUNC_Public | FUNC_HasOutParms,
	};
};

// The function object keeps the parameter descriptions, while the code to run is bound separately
// by StaticRegisterNativesUPropertyTestObject; both halves are needed before Scale can be called
// by name.
UFunction* Z_Construct_UFunction_UPropertyTestObject_Scale()
{
	static UFunction* Function = nullptr;
	if (!Function)
	{
		UE::CodeGen::ConstructUFunction(Function, Z_Construct_UFunction_UPropertyTestObject_Scale_Statics::FunctionParams);
	}
	return Function;
}

// Covers the property kinds one by one. Kind decides which further field is set: StructFunc for
// structs, ClassFunc for object references, MetaClassFunc for class references, Inner for arrays,
// SignatureFunc for delegates, and none for plain numbers and text. The enum EExampleMood appears
// in both storage forms: MoodByte is of kind Byte and has an EnumFunc, Mood is of kind Enum.
// ByteValue, also of kind Byte, has no EnumFunc and is a bare number.
struct Z_Construct_UClass_UPropertyTestObject_Statics
{
	// bFlag
	static inline const UE::CodeGen::FPropertyParams bFlag = {
	    .Name = "bFlag",
	    .Kind = UE::CodeGen::EPropertyKind::Bool,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UPropertyTestObject, bFlag),
	    .Ops = &UE::CodeGen::TypeOps<bool>,
	};

	// Int8Value
	static inline const UE::CodeGen::FPropertyParams Int8Value = {
	    .Name = "Int8Value",
	    .Kind = UE::CodeGen::EPropertyKind::Int8,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UPropertyTestObject, Int8Value),
	    .Ops = &UE::CodeGen::TypeOps<int8>,
	};

	// ByteValue
	static inline const UE::CodeGen::FPropertyParams ByteValue = {
	    .Name = "ByteValue",
	    .Kind = UE::CodeGen::EPropertyKind::Byte,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UPropertyTestObject, ByteValue),
	    .Ops = &UE::CodeGen::TypeOps<uint8>,
	};

	// MoodByte
	static inline const UE::CodeGen::FPropertyParams MoodByte = {
	    .Name = "MoodByte",
	    .Kind = UE::CodeGen::EPropertyKind::Byte,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UPropertyTestObject, MoodByte),
	    .Ops = &UE::CodeGen::TypeOps<TEnumAsByte<EExampleMood>>,
	    .EnumFunc = &StaticEnum<EExampleMood>,
	};

	// Int16Value
	static inline const UE::CodeGen::FPropertyParams Int16Value = {
	    .Name = "Int16Value",
	    .Kind = UE::CodeGen::EPropertyKind::Int16,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UPropertyTestObject, Int16Value),
	    .Ops = &UE::CodeGen::TypeOps<int16>,
	};

	// UInt16Value
	static inline const UE::CodeGen::FPropertyParams UInt16Value = {
	    .Name = "UInt16Value",
	    .Kind = UE::CodeGen::EPropertyKind::UInt16,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UPropertyTestObject, UInt16Value),
	    .Ops = &UE::CodeGen::TypeOps<uint16>,
	};

	// IntValue
	static inline const UE::CodeGen::FPropertyParams IntValue = {
	    .Name = "IntValue",
	    .Kind = UE::CodeGen::EPropertyKind::Int,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UPropertyTestObject, IntValue),
	    .Ops = &UE::CodeGen::TypeOps<int32>,
	};

	// UInt32Value
	static inline const UE::CodeGen::FPropertyParams UInt32Value = {
	    .Name = "UInt32Value",
	    .Kind = UE::CodeGen::EPropertyKind::UInt32,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UPropertyTestObject, UInt32Value),
	    .Ops = &UE::CodeGen::TypeOps<uint32>,
	};

	// Int64Value
	static inline const UE::CodeGen::FPropertyParams Int64Value = {
	    .Name = "Int64Value",
	    .Kind = UE::CodeGen::EPropertyKind::Int64,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UPropertyTestObject, Int64Value),
	    .Ops = &UE::CodeGen::TypeOps<int64>,
	};

	// UInt64Value
	static inline const UE::CodeGen::FPropertyParams UInt64Value = {
	    .Name = "UInt64Value",
	    .Kind = UE::CodeGen::EPropertyKind::UInt64,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UPropertyTestObject, UInt64Value),
	    .Ops = &UE::CodeGen::TypeOps<uint64>,
	};

	// FloatValue
	static inline const UE::CodeGen::FPropertyParams FloatValue = {
	    .Name = "FloatValue",
	    .Kind = UE::CodeGen::EPropertyKind::Float,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UPropertyTestObject, FloatValue),
	    .Ops = &UE::CodeGen::TypeOps<float>,
	};

	// DoubleValue
	static inline const UE::CodeGen::FPropertyParams DoubleValue = {
	    .Name = "DoubleValue",
	    .Kind = UE::CodeGen::EPropertyKind::Double,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UPropertyTestObject, DoubleValue),
	    .Ops = &UE::CodeGen::TypeOps<double>,
	};

	// StrValue
	static inline const UE::CodeGen::FPropertyParams StrValue = {
	    .Name = "StrValue",
	    .Kind = UE::CodeGen::EPropertyKind::Str,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UPropertyTestObject, StrValue),
	    .Ops = &UE::CodeGen::TypeOps<FString>,
	};

	// NameValue
	static inline const UE::CodeGen::FPropertyParams NameValue = {
	    .Name = "NameValue",
	    .Kind = UE::CodeGen::EPropertyKind::Name,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UPropertyTestObject, NameValue),
	    .Ops = &UE::CodeGen::TypeOps<FName>,
	};

	// TextValue
	static inline const UE::CodeGen::FPropertyParams TextValue = {
	    .Name = "TextValue",
	    .Kind = UE::CodeGen::EPropertyKind::Text,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UPropertyTestObject, TextValue),
	    .Ops = &UE::CodeGen::TypeOps<FText>,
	};

	// KindValue
	static inline const UE::CodeGen::FPropertyParams KindValue = {
	    .Name = "KindValue",
	    .Kind = UE::CodeGen::EPropertyKind::Enum,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UPropertyTestObject, KindValue),
	    .Ops = &UE::CodeGen::TypeOps<ETestKind>,
	    .EnumFunc = &StaticEnum<ETestKind>,
	};

	// Mood
	static inline const UE::CodeGen::FPropertyParams Mood = {
	    .Name = "Mood",
	    .Kind = UE::CodeGen::EPropertyKind::Enum,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UPropertyTestObject, Mood),
	    .Ops = &UE::CodeGen::TypeOps<EExampleMood>,
	    .EnumFunc = &StaticEnum<EExampleMood>,
	};

	// Location
	static inline const UE::CodeGen::FPropertyParams Location = {
	    .Name = "Location",
	    .Kind = UE::CodeGen::EPropertyKind::Struct,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UPropertyTestObject, Location),
	    .Ops = &UE::CodeGen::TypeOps<FVector>,
	    .StructFunc = &StaticStruct<FVector>,
	};

	// Record
	static inline const UE::CodeGen::FPropertyParams Record = {
	    .Name = "Record",
	    .Kind = UE::CodeGen::EPropertyKind::Struct,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UPropertyTestObject, Record),
	    .Ops = &UE::CodeGen::TypeOps<FExampleRecord>,
	    .StructFunc = &StaticStruct<FExampleRecord>,
	};

	// ObjectValue
	static inline const UE::CodeGen::FPropertyParams ObjectValue = {
	    .Name = "ObjectValue",
	    .Kind = UE::CodeGen::EPropertyKind::Object,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UPropertyTestObject, ObjectValue),
	    .Ops = &UE::CodeGen::TypeOps<TObjectPtr<UObject>>,
	    .ClassFunc = &UObject::StaticClass,
	};

	// NodeValue
	static inline const UE::CodeGen::FPropertyParams NodeValue = {
	    .Name = "NodeValue",
	    .Kind = UE::CodeGen::EPropertyKind::Object,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UPropertyTestObject, NodeValue),
	    .Ops = &UE::CodeGen::TypeOps<TObjectPtr<UGcTestNode>>,
	    .ClassFunc = &UGcTestNode::StaticClass,
	};

	// WeakValue
	static inline const UE::CodeGen::FPropertyParams WeakValue = {
	    .Name = "WeakValue",
	    .Kind = UE::CodeGen::EPropertyKind::WeakObject,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UPropertyTestObject, WeakValue),
	    .Ops = &UE::CodeGen::TypeOps<TWeakObjectPtr<UObject>>,
	    .ClassFunc = &UObject::StaticClass,
	};

	// SoftValue
	static inline const UE::CodeGen::FPropertyParams SoftValue = {
	    .Name = "SoftValue",
	    .Kind = UE::CodeGen::EPropertyKind::SoftObject,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UPropertyTestObject, SoftValue),
	    .Ops = &UE::CodeGen::TypeOps<TSoftObjectPtr<UObject>>,
	    .ClassFunc = &UObject::StaticClass,
	};

	// ClassValue
	static inline const UE::CodeGen::FPropertyParams ClassValue = {
	    .Name = "ClassValue",
	    .Kind = UE::CodeGen::EPropertyKind::Class,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UPropertyTestObject, ClassValue),
	    .Ops = &UE::CodeGen::TypeOps<TSubclassOf<UGcTestNode>>,
	    .MetaClassFunc = &UGcTestNode::StaticClass,
	};

	// SoftClassValue
	static inline const UE::CodeGen::FPropertyParams SoftClassValue = {
	    .Name = "SoftClassValue",
	    .Kind = UE::CodeGen::EPropertyKind::SoftClass,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UPropertyTestObject, SoftClassValue),
	    .Ops = &UE::CodeGen::TypeOps<TSoftClassPtr<UObject>>,
	    .MetaClassFunc = &UObject::StaticClass,
	};

	// IntArray
	static inline const UE::CodeGen::FPropertyParams IntArray_Inner = {
	    .Name = "IntArray",
	    .Kind = UE::CodeGen::EPropertyKind::Int,
	    .PropertyFlags = CPF_None,
	    .Offset = 0,
	    .Ops = &UE::CodeGen::TypeOps<int32>,
	};
	// The element type is written twice, in the inner ops as int32 and in the outer ops as
	// TArray<int32>, and the two must agree. With 4-byte elements, element 3 lies 12 bytes into
	// the array's storage, to which the inner offset adds 0.
	static inline const UE::CodeGen::FPropertyParams IntArray = {
	    .Name = "IntArray",
	    .Kind = UE::CodeGen::EPropertyKind::Array,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UPropertyTestObject, IntArray),
	    .Ops = &UE::CodeGen::TypeOps<TArray<int32>>,
	    .Inner = &IntArray_Inner,
	};

	// StrArray
	static inline const UE::CodeGen::FPropertyParams StrArray_Inner = {
	    .Name = "StrArray",
	    .Kind = UE::CodeGen::EPropertyKind::Str,
	    .PropertyFlags = CPF_None,
	    .Offset = 0,
	    .Ops = &UE::CodeGen::TypeOps<FString>,
	};
	// Same pairing with an element that owns memory: the inner ops must be those of FString, since
	// strings cannot be handled as raw bytes the way the integers above could.
	static inline const UE::CodeGen::FPropertyParams StrArray = {
	    .Name = "StrArray",
	    .Kind = UE::CodeGen::EPropertyKind::Array,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UPropertyTestObject, StrArray),
	    .Ops = &UE::CodeGen::TypeOps<TArray<FString>>,
	    .Inner = &StrArray_Inner,
	};

	// VectorArray
	static inline const UE::CodeGen::FPropertyParams VectorArray_Inner = {
	    .Name = "VectorArray",
	    .Kind = UE::CodeGen::EPropertyKind::Struct,
	    .PropertyFlags = CPF_None,
	    .Offset = 0,
	    .Ops = &UE::CodeGen::TypeOps<FVector>,
	    .StructFunc = &StaticStruct<FVector>,
	};
	// Here the inner description needs a further link of its own: its kind is Struct, so it
	// carries the StructFunc, and the outer one carries only the ops of the whole array.
	static inline const UE::CodeGen::FPropertyParams VectorArray = {
	    .Name = "VectorArray",
	    .Kind = UE::CodeGen::EPropertyKind::Array,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UPropertyTestObject, VectorArray),
	    .Ops = &UE::CodeGen::TypeOps<TArray<FVector>>,
	    .Inner = &VectorArray_Inner,
	};

	// SingleDelegate
	static inline const UE::CodeGen::FPropertyParams SingleDelegate = {
	    .Name = "SingleDelegate",
	    .Kind = UE::CodeGen::EPropertyKind::Delegate,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UPropertyTestObject, SingleDelegate),
	    .Ops = &UE::CodeGen::TypeOps<FTestSingleDelegate>,
	    .SignatureFunc = &Z_Construct_UDelegateFunction_CoreUObjectTests_TestSingleDelegate__DelegateSignature,
	};

	// MultiDelegate
	static inline const UE::CodeGen::FPropertyParams MultiDelegate = {
	    .Name = "MultiDelegate",
	    .Kind = UE::CodeGen::EPropertyKind::MulticastDelegate,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UPropertyTestObject, MultiDelegate),
	    .Ops = &UE::CodeGen::TypeOps<FOnExampleChanged>,
	    .SignatureFunc = &Z_Construct_UDelegateFunction_Example_OnExampleChanged__DelegateSignature,
	};

	// Thirty entries, one for each member described above. The three _Inner descriptions are
	// missing because their arrays lead to them. A new property needs both its description and its
	// place in this list.
	static constexpr const UE::CodeGen::FPropertyParams* Properties[] = {
	    &bFlag,          &Int8Value,   &ByteValue,  &MoodByte,    &Int16Value,     &UInt16Value,   &IntValue,  &UInt32Value,
	    &Int64Value,     &UInt64Value, &FloatValue, &DoubleValue, &StrValue,       &NameValue,     &TextValue, &KindValue,
	    &Mood,           &Location,    &Record,     &ObjectValue, &NodeValue,      &WeakValue,     &SoftValue, &ClassValue,
	    &SoftClassValue, &IntArray,    &StrArray,   &VectorArray, &SingleDelegate, &MultiDelegate,
	};

	// The quoted name must be the one in the FunctionParams of Scale.
	static constexpr UE::CodeGen::FClassFunctionLinkInfo Functions[] = {
	    {&Z_Construct_UFunction_UPropertyTestObject_Scale, "Scale"},
	};

	// Each list is followed by its own count, so the two pairs must not be mixed up: the functions
	// come first, then the properties, here 1 and 30.
	static inline const UE::CodeGen::FClassParams ClassParams = {
	    &UPropertyTestObject::StaticClass, Functions, UE_ARRAY_COUNT(Functions), Properties, UE_ARRAY_COUNT(Properties),
	};
};

// Completing this class draws on types from other tables: FVector, FExampleRecord, EExampleMood,
// UGcTestNode and both delegate signatures. They are reached through function addresses, so none
// of them has to be built beforehand.
UClass* Z_Construct_UClass_UPropertyTestObject()
{
	static UClass* Class = nullptr;
	if (!Class)
	{
		UE::CodeGen::ConstructUClass(Class, Z_Construct_UClass_UPropertyTestObject_Statics::ClassParams);
	}
	return Class;
}

// Class UOwnerTestObject

void UOwnerTestObject::StaticRegisterNativesUOwnerTestObject() {}

// Can run before UGcTestNode exists, although the class has a Component of that type: the property
// list is not touched in this step.
UClass* UOwnerTestObject::StaticClass()
{
	static UClass* Class = nullptr;
	if (!Class)
	{
		// The class has no native functions, but the callback slot is still filled, with the empty
		// method above. If a class declares no AddReferencedObjects of its own, the name in the
		// table finds the inherited one by ordinary C++ lookup.
		static const UE::CodeGen::FClassIntrinsics Intrinsics = {
		    TEXT("/Script/CoreUObjectTests"),
		    TEXT("OwnerTestObject"),
		    uint32(sizeof(UOwnerTestObject)),
		    uint32(alignof(UOwnerTestObject)),
		    CLASS_Native,
		    nullptr,
		    &UE::CodeGen::ConstructObject<UOwnerTestObject>,
		    &UE::CodeGen::ConstructForVTable<UOwnerTestObject>,
		    &UOwnerTestObject::AddReferencedObjects,
		    &UObject::StaticClass,
		    nullptr,
		    &UOwnerTestObject::StaticRegisterNativesUOwnerTestObject,
		};
		UE::CodeGen::GetPrivateStaticClass(Class, Intrinsics);
	}
	return Class;
}

UOwnerTestObject::~UOwnerTestObject() = default;

struct Z_Construct_UClass_UOwnerTestObject_Statics
{
	// Value
	static inline const UE::CodeGen::FPropertyParams Value = {
	    .Name = "Value",
	    .Kind = UE::CodeGen::EPropertyKind::Int,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UOwnerTestObject, Value),
	    .Ops = &UE::CodeGen::TypeOps<int32>,
	};

	// Component
	static inline const UE::CodeGen::FPropertyParams Component = {
	    .Name = "Component",
	    .Kind = UE::CodeGen::EPropertyKind::Object,
	    .PropertyFlags = CPF_None,
	    .Offset = STRUCT_OFFSET(UOwnerTestObject, Component),
	    .Ops = &UE::CodeGen::TypeOps<TObjectPtr<UGcTestNode>>,
	    .ClassFunc = &UGcTestNode::StaticClass,
	};

	// Component is described with UGcTestNode as its class, both in the ops and in ClassFunc; the
	// two must name the same type.
	static constexpr const UE::CodeGen::FPropertyParams* Properties[] = {
	    &Value,
	    &Component,
	};

	// Without functions, the table is given as null with a count of 0. C++ has no arrays of length
	// zero, so an empty Functions list could not be written in its place.
	static inline const UE::CodeGen::FClassParams ClassParams = {
	    &UOwnerTestObject::StaticClass, nullptr, 0, Properties, UE_ARRAY_COUNT(Properties),
	};
};

// Hands over the two properties; until it has run, the class from StaticClass() has not been given
// Value and Component.
UClass* Z_Construct_UClass_UOwnerTestObject()
{
	static UClass* Class = nullptr;
	if (!Class)
	{
		UE::CodeGen::ConstructUClass(Class, Z_Construct_UClass_UOwnerTestObject_Statics::ClassParams);
	}
	return Class;
}

// Class UAbstractTestObject

void UAbstractTestObject::StaticRegisterNativesUAbstractTestObject() {}

// Abstract or not, the class itself is built like the others; only the flags in the table below
// differ.
UClass* UAbstractTestObject::StaticClass()
{
	static UClass* Class = nullptr;
	if (!Class)
	{
		// CLASS_Abstract alone marks the class as abstract. Both construct functions are still
		// filled in, so the C++ type must remain one that these templates can be instantiated for.
		static const UE::CodeGen::FClassIntrinsics Intrinsics = {
		    TEXT("/Script/CoreUObjectTests"),
		    TEXT("AbstractTestObject"),
		    uint32(sizeof(UAbstractTestObject)),
		    uint32(alignof(UAbstractTestObject)),
		    CLASS_Native | CLASS_Abstract,
		    nullptr,
		    &UE::CodeGen::ConstructObject<UAbstractTestObject>,
		    &UE::CodeGen::ConstructForVTable<UAbstractTestObject>,
		    &UAbstractTestObject::AddReferencedObjects,
		    &UObject::StaticClass,
		    nullptr,
		    &UAbstractTestObject::StaticRegisterNativesUAbstractTestObject,
		};
		UE::CodeGen::GetPrivateStaticClass(Class, Intrinsics);
	}
	return Class;
}

UAbstractTestObject::~UAbstractTestObject() = default;

struct Z_Construct_UClass_UAbstractTestObject_Statics
{
	// Neither functions nor properties, so both pairs are null and 0. The table is still needed,
	// because it tells the builder which class to complete.
	static inline const UE::CodeGen::FClassParams ClassParams = {
	    &UAbstractTestObject::StaticClass, nullptr, 0, nullptr, 0,
	};
};

// Has no members to add, but the registration table needs this function: it lists construct
// functions, not StaticClass.
UClass* Z_Construct_UClass_UAbstractTestObject()
{
	static UClass* Class = nullptr;
	if (!Class)
	{
		UE::CodeGen::ConstructUClass(Class, Z_Construct_UClass_UAbstractTestObject_Statics::ClassParams);
	}
	return Class;
}

// Class UWithinTestObject

void UWithinTestObject::StaticRegisterNativesUWithinTestObject() {}

UClass* UWithinTestObject::StaticClass()
{
	static UClass* Class = nullptr;
	if (!Class)
	{
		// The one table here that fills the slot between the parent and the registration callback.
		// The parent is still UObject; UGcTestNode is named as a separate relation and not as a
		// base class. Since the fields go by position, swapping these two lines would compile and
		// change the meaning.
		static const UE::CodeGen::FClassIntrinsics Intrinsics = {
		    TEXT("/Script/CoreUObjectTests"),
		    TEXT("WithinTestObject"),
		    uint32(sizeof(UWithinTestObject)),
		    uint32(alignof(UWithinTestObject)),
		    CLASS_Native,
		    nullptr,
		    &UE::CodeGen::ConstructObject<UWithinTestObject>,
		    &UE::CodeGen::ConstructForVTable<UWithinTestObject>,
		    &UWithinTestObject::AddReferencedObjects,
		    &UObject::StaticClass,
		    &UGcTestNode::StaticClass,
		    &UWithinTestObject::StaticRegisterNativesUWithinTestObject,
		};
		UE::CodeGen::GetPrivateStaticClass(Class, Intrinsics);
	}
	return Class;
}

UWithinTestObject::~UWithinTestObject() = default;

struct Z_Construct_UClass_UWithinTestObject_Statics
{
	// The link to UGcTestNode is not repeated here; it belongs to the first step and stands in the
	// intrinsics above.
	static inline const UE::CodeGen::FClassParams ClassParams = {
	    &UWithinTestObject::StaticClass, nullptr, 0, nullptr, 0,
	};
};

// Completes the class in the same way as its siblings, whatever its relation to UGcTestNode, which
// was settled when StaticClass() made it.
UClass* Z_Construct_UClass_UWithinTestObject()
{
	static UClass* Class = nullptr;
	if (!Class)
	{
		UE::CodeGen::ConstructUClass(Class, Z_Construct_UClass_UWithinTestObject_Statics::ClassParams);
	}
	return Class;
}

// Class UDerivedExampleObject

void UDerivedExampleObject::StaticRegisterNativesUDerivedExampleObject() {}

UClass* UDerivedExampleObject::StaticClass()
{
	static UClass* Class = nullptr;
	if (!Class)
	{
		// The parent is UExampleObject and not UObject, and it must be the C++ base class, since
		// reflection takes the inheritance from this line. It comes from another header and is
		// given by function address, so either class may be asked for first.
		static const UE::CodeGen::FClassIntrinsics Intrinsics = {
		    TEXT("/Script/CoreUObjectTests"),
		    TEXT("DerivedExampleObject"),
		    uint32(sizeof(UDerivedExampleObject)),
		    uint32(alignof(UDerivedExampleObject)),
		    CLASS_Native,
		    nullptr,
		    &UE::CodeGen::ConstructObject<UDerivedExampleObject>,
		    &UE::CodeGen::ConstructForVTable<UDerivedExampleObject>,
		    &UDerivedExampleObject::AddReferencedObjects,
		    &UExampleObject::StaticClass,
		    nullptr,
		    &UDerivedExampleObject::StaticRegisterNativesUDerivedExampleObject,
		};
		UE::CodeGen::GetPrivateStaticClass(Class, Intrinsics);
	}
	return Class;
}

UDerivedExampleObject::~UDerivedExampleObject() = default;

struct Z_Construct_UClass_UDerivedExampleObject_Statics
{
	// Lists only what the class itself adds, which is nothing. The members of UExampleObject
	// belong to that class's own tables; repeating them here would describe them twice.
	static inline const UE::CodeGen::FClassParams ClassParams = {
	    &UDerivedExampleObject::StaticClass, nullptr, 0, nullptr, 0,
	};
};

// Needs no call to the construct function of UExampleObject: the parent is named in the intrinsics
// of the first step.
UClass* Z_Construct_UClass_UDerivedExampleObject()
{
	static UClass* Class = nullptr;
	if (!Class)
	{
		UE::CodeGen::ConstructUClass(Class, Z_Construct_UClass_UDerivedExampleObject_Statics::ClassParams);
	}
	return Class;
}

// Class UForgetfulObject

void UForgetfulObject::StaticRegisterNativesUForgetfulObject() {}

UClass* UForgetfulObject::StaticClass()
{
	static UClass* Class = nullptr;
	if (!Class)
	{
		// The size is taken from UForgetfulObject itself even though no properties are described,
		// so C++ members that reflection does not know about still get their memory.
		static const UE::CodeGen::FClassIntrinsics Intrinsics = {
		    TEXT("/Script/CoreUObjectTests"),
		    TEXT("ForgetfulObject"),
		    uint32(sizeof(UForgetfulObject)),
		    uint32(alignof(UForgetfulObject)),
		    CLASS_Native,
		    nullptr,
		    &UE::CodeGen::ConstructObject<UForgetfulObject>,
		    &UE::CodeGen::ConstructForVTable<UForgetfulObject>,
		    &UForgetfulObject::AddReferencedObjects,
		    &UObject::StaticClass,
		    nullptr,
		    &UForgetfulObject::StaticRegisterNativesUForgetfulObject,
		};
		UE::CodeGen::GetPrivateStaticClass(Class, Intrinsics);
	}
	return Class;
}

UForgetfulObject::~UForgetfulObject() = default;

struct Z_Construct_UClass_UForgetfulObject_Statics
{
	// Nothing is described here, so reflection sees no members of this class; whatever it holds
	// must be reported by other means, such as the AddReferencedObjects function named above.
	static inline const UE::CodeGen::FClassParams ClassParams = {
	    &UForgetfulObject::StaticClass, nullptr, 0, nullptr, 0,
	};
};

// As for the other classes, the pointer is set by the builder and not by an assignment here.
UClass* Z_Construct_UClass_UForgetfulObject()
{
	static UClass* Class = nullptr;
	if (!Class)
	{
		UE::CodeGen::ConstructUClass(Class, Z_Construct_UClass_UForgetfulObject_Statics::ClassParams);
	}
	return Class;
}

// Registration of TestObjects.h

static constexpr UE::CodeGen::FClassRegistration Z_CompiledInClasses_TestObjects_h[] = {
    {&Z_Construct_UClass_UGcTestNode, TEXT("GcTestNode")},
    {&Z_Construct_UClass_UPropertyTestObject, TEXT("PropertyTestObject")},
    {&Z_Construct_UClass_UOwnerTestObject, TEXT("OwnerTestObject")},
    {&Z_Construct_UClass_UAbstractTestObject, TEXT("AbstractTestObject")},
    {&Z_Construct_UClass_UWithinTestObject, TEXT("WithinTestObject")},
    {&Z_Construct_UClass_UDerivedExampleObject, TEXT("DerivedExampleObject")},
    {&Z_Construct_UClass_UForgetfulObject, TEXT("ForgetfulObject")},
};
// Classes, structs and enums have separate tables because their construct functions return
// different types. A type added to TestObjects.h needs a line in the matching table, with its name
// spelt as in its parameters.
static constexpr UE::CodeGen::FStructRegistration Z_CompiledInStructs_TestObjects_h[] = {
    {&Z_Construct_UScriptStruct_FGcTestHolder, TEXT("GcTestHolder")},
};
static constexpr UE::CodeGen::FEnumRegistration Z_CompiledInEnums_TestObjects_h[] = {
    {&Z_Construct_UEnum_CoreUObjectTests_ETestKind, TEXT("ETestKind")},
};
// Nothing uses this variable by name; it exists for its constructor, which runs at program start
// and hands over the three tables. They are constexpr, so they are ready before that constructor
// runs. Each count goes along because an array passed as a pointer loses its length.
static const UE::CodeGen::FRegisterCompiledInInfo Z_CompiledInDeferFile_TestObjects_h({
    TEXT("/Script/CoreUObjectTests"),
    TEXT("TestObjects.h"),
    Z_CompiledInClasses_TestObjects_h,
    UE_ARRAY_COUNT(Z_CompiledInClasses_TestObjects_h),
    Z_CompiledInStructs_TestObjects_h,
    UE_ARRAY_COUNT(Z_CompiledInStructs_TestObjects_h),
    Z_CompiledInEnums_TestObjects_h,
    UE_ARRAY_COUNT(Z_CompiledInEnums_TestObjects_h),
});

// Package /Script/CoreUObjectTests

UPackage* Z_Construct_UPackage__Script_CoreUObjectTests()
{
	// Shared by all tables that name the package, so the enum, the struct and the signature end up
	// in the same one, whichever is built first.
	static UPackage* Package = nullptr;
	if (!Package)
	{
		// Holds pointers to functions that take nothing and return a UFunction. Only the delegate
		// signature is listed; enum, struct and classes come in through the registration tables
		// above. The signature names this package as its owner, so Package must be set before the
		// signature is built, or the null check above would pass again and start a second package.
		static UFunction* (*const Singletons[])() = {
		    &Z_Construct_UDelegateFunction_CoreUObjectTests_TestSingleDelegate__DelegateSignature,
		};
		// The name must be the same text as in the class intrinsics and in both registrations, as
		// it is what brings them together under one package.
		static const UE::CodeGen::FPackageParams PackageParams = {
		    "/Script/CoreUObjectTests",
		    Singletons,
		    UE_ARRAY_COUNT(Singletons),
		    PKG_CompiledIn,
		};
		UE::CodeGen::ConstructUPackage(Package, PackageParams);
	}
	return Package;
}

// Registers the package apart from its types, again through a constructor that runs at program
// start. It passes the address of the construct function and not a finished package, so the
// package can be made later or by the first type that asks for it.
static const UE::CodeGen::FRegisterCompiledInPackage Z_CompiledInDeferPackage_CoreUObjectTests({
    &Z_Construct_UPackage__Script_CoreUObjectTests,
    TEXT("/Script/CoreUObjectTests"),
});
