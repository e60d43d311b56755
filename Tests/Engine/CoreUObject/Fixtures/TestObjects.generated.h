// Written by hand in the form HeaderTool generates from Tests/Engine/CoreUObject/Fixtures/TestObjects.h.

#ifdef COREUOBJECTTESTS_TestObjects_generated_h
#error "TestObjects.generated.h is included twice: TestObjects.h needs #pragma once"
#endif
#define COREUOBJECTTESTS_TestObjects_generated_h

#include "UObject/ObjectMacros.h"
#include "UObject/ScriptMacros.h"

#undef CURRENT_FILE_ID
#define CURRENT_FILE_ID FID_Tests_Engine_CoreUObject_Fixtures_TestObjects_h

// The declarations in this header use these types only through pointers and references, so their
// names are enough here. The macro bodies are different: they are compiled where they are
// expanded, and by then UObject must be a complete type because classes derive from it.
class UObject;
class UClass;
class UScriptStruct;
class UEnum;
class UFunction;
// Serves only to select a constructor. The class macros take it by reference and hand it up
// through Super(Helper), so every base class in the chain needs a constructor that accepts it.
class FVTableHelper;
// A name is enough for the reference parameter of the delegate wrapper, but the wrapper also calls
// a member template on it. The full definition must therefore be visible where the delegate macro
// is expanded.
class FScriptDelegate;

// Enum ETestKind
enum class ETestKind : int32;
// The primary template is declared without a body, so StaticEnum for a type that has no
// specialization compiles but fails at link time. Repeating this declaration in several headers is
// legal. The enum above can be declared ahead of its definition because its underlying type is
// fixed; the real definition must also use int32, or the two declarations conflict.
template <typename T>
UEnum* StaticEnum();
// The specialization must be declared before anything uses StaticEnum<ETestKind>, since a use that
// comes first would instantiate the primary template instead. A full specialization is an ordinary
// function, so its definition belongs in exactly one source file.
template <>
UEnum* StaticEnum<ETestKind>();

// Delegate FTestSingleDelegate
UFunction* Z_Construct_UDelegateFunction_CoreUObjectTests_TestSingleDelegate__DelegateSignature();
#define FID_Tests_Engine_CoreUObject_Fixtures_TestObjects_h_20_DELEGATE                                                                    \
	struct _Script_CoreUObjectTests_eventTestSingleDelegate_Parms                                                                          \
	{                                                                                                                                      \
		float NewAmount;                                                                                                                   \
	};                                                                                                                                     \
	static inline void FTestSingleDelegate_DelegateWrapper(const FScriptDelegate& TestSingleDelegate, float NewAmount)                     \
	{                                                                                                                                      \
		_Script_CoreUObjectTests_eventTestSingleDelegate_Parms Parms;                                                                      \
		Parms.NewAmount = NewAmount;                                                                                                       \
		TestSingleDelegate.ProcessDelegate<UObject>(&Parms);                                                                               \
	}

// Struct FGcTestHolder
#define FID_Tests_Engine_CoreUObject_Fixtures_TestObjects_h_25_GENERATED_BODY                                                              \
	friend struct Z_Construct_UScriptStruct_FGcTestHolder_Statics;                                                                         \
	static UScriptStruct* StaticStruct();

// The struct is named ahead of its definition so that the specialization below can use it as a
// template argument, which does not need a complete type. The macro above contains no access
// specifier, so it leaves the access level of the members that follow it unchanged. Its friend
// declaration lets the Statics struct reach private members.
struct FGcTestHolder;
// This free template is separate from the static member StaticStruct that the macro declares
// inside the struct. Generic code that knows only a type T can call the free form, while the
// member is reached through the struct's own name.
template <typename T>
UScriptStruct* StaticStruct();
// As with the enum, this must be seen before the first use of StaticStruct<FGcTestHolder>, and it
// needs a single definition outside the header.
template <>
UScriptStruct* StaticStruct<FGcTestHolder>();

// Class UGcTestNode
#define FID_Tests_Engine_CoreUObject_Fixtures_TestObjects_h_38_GENERATED_BODY                                                              \
public:                                                                                                                                    \
	using ThisClass = UGcTestNode;                                                                                                         \
	using Super = UObject;                                                                                                                 \
	static UClass* StaticClass();                                                                                                          \
	UGcTestNode() = default;                                                                                                               \
	UGcTestNode(FVTableHelper& Helper) : Super(Helper) {}                                                                                  \
	virtual ~UGcTestNode();                                                                                                                \
	DECLARE_FUNCTION(execReceive);                                                                                                         \
                                                                                                                                           \
private:                                                                                                                                   \
	friend struct Z_Construct_UClass_UGcTestNode_Statics;                                                                                  \
	static void StaticRegisterNativesUGcTestNode();

// The macro above ends in a private section, so members written after GENERATED_BODY() are private
// until the class states another access level. It already defaults the default constructor, so
// declaring another in the class body is a redefinition error. The destructor and execReceive are
// only declared here and need definitions in a source file. The friend struct is what lets the
// registration code reach the private StaticRegisterNativesUGcTestNode.
class UGcTestNode;

// Class UPropertyTestObject
#define FID_Tests_Engine_CoreUObject_Fixtures_TestObjects_h_81_GENERATED_BODY                                                              \
public:                                                                                                                                    \
	using ThisClass = UPropertyTestObject;                                                                                                 \
	using Super = UObject;                                                                                                                 \
	static UClass* StaticClass();                                                                                                          \
	UPropertyTestObject() = default;                                                                                                       \
	UPropertyTestObject(FVTableHelper& Helper) : Super(Helper) {}                                                                          \
	virtual ~UPropertyTestObject();                                                                                                        \
	DECLARE_FUNCTION(execScale);                                                                                                           \
                                                                                                                                           \
private:                                                                                                                                   \
	friend struct Z_Construct_UClass_UPropertyTestObject_Statics;                                                                          \
	static void StaticRegisterNativesUPropertyTestObject();

// Same shape as the node class, with execScale as the declared native entry point.
// DECLARE_FUNCTION gives only the declaration of a static function with the script calling
// signature, so a matching definition must exist, and renaming the function means changing both
// places.
class UPropertyTestObject;

// Class UOwnerTestObject
#define FID_Tests_Engine_CoreUObject_Fixtures_TestObjects_h_153_GENERATED_BODY                                                             \
public:                                                                                                                                    \
	using ThisClass = UOwnerTestObject;                                                                                                    \
	using Super = UObject;                                                                                                                 \
	static UClass* StaticClass();                                                                                                          \
	UOwnerTestObject(FVTableHelper& Helper) : Super(Helper) {}                                                                             \
	virtual ~UOwnerTestObject();                                                                                                           \
                                                                                                                                           \
private:                                                                                                                                   \
	friend struct Z_Construct_UClass_UOwnerTestObject_Statics;                                                                             \
	static void StaticRegisterNativesUOwnerTestObject();

// This macro, unlike the other class macros here, supplies no default constructor. Declaring the
// FVTableHelper constructor also stops the compiler from generating one, so a default constructor
// has to be written in the class body. Adding the defaulted line used elsewhere would clash with
// it.
class UOwnerTestObject;

// Class UAbstractTestObject
#define FID_Tests_Engine_CoreUObject_Fixtures_TestObjects_h_172_GENERATED_BODY                                                             \
public:                                                                                                                                    \
	using ThisClass = UAbstractTestObject;                                                                                                 \
	using Super = UObject;                                                                                                                 \
	static UClass* StaticClass();                                                                                                          \
	UAbstractTestObject() = default;                                                                                                       \
	UAbstractTestObject(FVTableHelper& Helper) : Super(Helper) {}                                                                          \
	virtual ~UAbstractTestObject();                                                                                                        \
                                                                                                                                           \
private:                                                                                                                                   \
	friend struct Z_Construct_UClass_UAbstractTestObject_Statics;                                                                          \
	static void StaticRegisterNativesUAbstractTestObject();

// The macro contains nothing that makes the C++ type abstract: it has a public defaulted
// constructor and no pure virtual function. Any such restriction has to come from the class
// declaration or its registration data.
class UAbstractTestObject;

// Class UWithinTestObject
#define FID_Tests_Engine_CoreUObject_Fixtures_TestObjects_h_179_GENERATED_BODY                                                             \
public:                                                                                                                                    \
	using ThisClass = UWithinTestObject;                                                                                                   \
	using Super = UObject;                                                                                                                 \
	static UClass* StaticClass();                                                                                                          \
	UWithinTestObject() = default;                                                                                                         \
	UWithinTestObject(FVTableHelper& Helper) : Super(Helper) {}                                                                            \
	virtual ~UWithinTestObject();                                                                                                          \
                                                                                                                                           \
private:                                                                                                                                   \
	friend struct Z_Construct_UClass_UWithinTestObject_Statics;                                                                            \
	static void StaticRegisterNativesUWithinTestObject();

// The macro carries no information about an owning class; it has the same members as the one
// before it, with the names changed. No native function is declared, so there is no exec
// definition to supply.
class UWithinTestObject;

// Class UDerivedExampleObject
#define FID_Tests_Engine_CoreUObject_Fixtures_TestObjects_h_186_GENERATED_BODY                                                             \
public:                                                                                                                                    \
	using ThisClass = UDerivedExampleObject;                                                                                               \
	using Super = UExampleObject;                                                                                                          \
	static UClass* StaticClass();                                                                                                          \
	UDerivedExampleObject() = default;                                                                                                     \
	UDerivedExampleObject(FVTableHelper& Helper) : Super(Helper) {}                                                                        \
	virtual ~UDerivedExampleObject();                                                                                                      \
                                                                                                                                           \
private:                                                                                                                                   \
	friend struct Z_Construct_UClass_UDerivedExampleObject_Statics;                                                                        \
	static void StaticRegisterNativesUDerivedExampleObject();

// Super is UExampleObject here rather than UObject, so the helper constructor runs through
// UExampleObject first, and that class must be complete before this one is defined. Declaring
// StaticClass again matters: without it, UDerivedExampleObject::StaticClass() would find the
// inherited function and return the parent's class. ThisClass and Super hide the inherited aliases
// in the same way.
class UDerivedExampleObject;

// Class UForgetfulObject
#define FID_Tests_Engine_CoreUObject_Fixtures_TestObjects_h_193_GENERATED_BODY                                                             \
public:                                                                                                                                    \
	using ThisClass = UForgetfulObject;                                                                                                    \
	using Super = UObject;                                                                                                                 \
	static UClass* StaticClass();                                                                                                          \
	UForgetfulObject() = default;                                                                                                          \
	UForgetfulObject(FVTableHelper& Helper) : Super(Helper) {}                                                                             \
	virtual ~UForgetfulObject();                                                                                                           \
                                                                                                                                           \
private:                                                                                                                                   \
	friend struct Z_Construct_UClass_UForgetfulObject_Statics;                                                                             \
	static void StaticRegisterNativesUForgetfulObject();

// The numbers in the macro names follow the layout of TestObjects.h. Inserting two lines there
// between the bodies at 179 and 186 would require renaming 186 to 188 and 193 to 195, while the
// lower numbers stay as they are. A missed rename shows up as a compile error, because the pasted
// name no longer matches a macro.
class UForgetfulObject;
