/*
 * Gives reflected code its shared vocabulary: annotation macros that expand to nothing, a macro
 * that pastes a generated body into a class, and sets of bit flags for objects, classes,
 * properties, functions, packages and structures. The flag enumerations are unscoped with a fixed
 * underlying type, so a value turns into an integer by itself but an integer does not turn back.
 * The inline operators after each enumeration make that cast, which keeps combined masks in the
 * flag type. The set of operators differs from one enumeration to the next, so code that clears
 * bits may have to go through the integer type.
 */
#pragma once

#include "CoreTypes.h"

// Annotations read by the header tool; the compiler sees nothing of them.
#define UCLASS(...)
#define USTRUCT(...)
#define UENUM(...)
#define UPROPERTY(...)
#define UFUNCTION(...)
#define UMETA(...)
#define UPARAM(...)
#define UDELEGATE(...)

// The generated header of each annotated header defines CURRENT_FILE_ID and one
// <FileId>_<Line>_GENERATED_BODY macro per reflected class or structure.
#define BODY_MACRO_COMBINE_INNER(A, B, C, D) A##B##C##D
// The extra level lets CURRENT_FILE_ID and __LINE__ expand before ## joins them; calling the inner
// macro directly would paste those two names themselves.
#define BODY_MACRO_COMBINE(A, B, C, D) BODY_MACRO_COMBINE_INNER(A, B, C, D)
#define GENERATED_BODY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY)
#define GENERATED_USTRUCT_BODY(...) GENERATED_BODY()

// For a type that is not standard-layout, such as a class with virtual functions, C++ leaves
// support for offsetof to the compiler.
#define STRUCT_OFFSET(Struct, Member) offsetof(Struct, Member)

enum EObjectFlags : uint32
{
	// Zero has no bit to test: Flags & RF_NoFlags is zero for every value, so an empty set is
	// found by comparing with ==.
	RF_NoFlags = 0x00000000,
	RF_Public = 0x00000001,
	RF_Standalone = 0x00000002,
	RF_MarkAsNative = 0x00000004,
	RF_Transactional = 0x00000008,
	RF_ClassDefaultObject = 0x00000010,
	RF_ArchetypeObject = 0x00000020,
	RF_Transient = 0x00000040,
	RF_MarkAsRootSet = 0x00000080,
	RF_TagGarbageTemp = 0x00000100,
	RF_NeedInitialization = 0x00000200,
	RF_NeedLoad = 0x00000400,
	RF_BeginDestroyed = 0x00008000,
	RF_FinishDestroyed = 0x00010000,
	RF_DefaultSubObject = 0x00040000,
	RF_WasLoaded = 0x00080000,
	RF_LoadCompleted = 0x00200000,
};
// Without this overload RF_Public | RF_Standalone would be a plain uint32 and could not be passed
// as EObjectFlags.
inline EObjectFlags operator|(EObjectFlags A, EObjectFlags B) { return EObjectFlags(uint32(A) | uint32(B)); }
inline EObjectFlags operator&(EObjectFlags A, EObjectFlags B) { return EObjectFlags(uint32(A) & uint32(B)); }
// Sets the unnamed bits too, so the result is a mask for & rather than a set of flags. Clearing
// RF_NeedLoad from 0x401 computes 0x401 & 0xFFFFFBFF and leaves 0x1, RF_Public.
inline EObjectFlags operator~(EObjectFlags A) { return EObjectFlags(~uint32(A)); }
// A plain read followed by a write, so threads that change the same flags must synchronise
// themselves.
inline EObjectFlags& operator|=(EObjectFlags& A, EObjectFlags B) { return A = A | B; }
inline EObjectFlags& operator&=(EObjectFlags& A, EObjectFlags B) { return A = A & B; }

// Single-bit flags, followed by two masks built from them. Masking a base's flags with
// CLASS_Inherit drops what belongs to that class alone: CLASS_Abstract | CLASS_Native |
// CLASS_Config is 0x85, and only CLASS_Config, 0x4, passes.
enum EClassFlags : uint32
{
	CLASS_None = 0x00000000u,
	CLASS_Abstract = 0x00000001u,
	CLASS_DefaultConfig = 0x00000002u,
	CLASS_Config = 0x00000004u,
	CLASS_Transient = 0x00000008u,
	CLASS_Optional = 0x00000010u,
	CLASS_ProjectUserConfig = 0x00000040u,
	CLASS_Native = 0x00000080u,
	CLASS_NotPlaceable = 0x00000200u,
	CLASS_PerObjectConfig = 0x00000400u,
	CLASS_EditInlineNew = 0x00001000u,
	CLASS_CollapseCategories = 0x00002000u,
	CLASS_Interface = 0x00004000u,
	CLASS_Const = 0x00010000u,
	CLASS_MinimalAPI = 0x00080000u,
	CLASS_RequiredAPI = 0x00100000u,
	CLASS_DefaultToInstanced = 0x00200000u,
	CLASS_HasInstancedReference = 0x00800000u,
	CLASS_Hidden = 0x01000000u,
	CLASS_Deprecated = 0x02000000u,
	CLASS_HideDropDown = 0x04000000u,
	CLASS_GlobalUserConfig = 0x08000000u,
	CLASS_Intrinsic = 0x10000000u,
	CLASS_Constructed = 0x20000000u,
	CLASS_ConfigDoNotCheckDefaults = 0x40000000u,

	// Flags a class takes from its base when it is constructed.
	CLASS_Inherit = CLASS_Transient | CLASS_Optional | CLASS_DefaultConfig | CLASS_Config | CLASS_PerObjectConfig
		| CLASS_ConfigDoNotCheckDefaults | CLASS_NotPlaceable | CLASS_Const | CLASS_HasInstancedReference | CLASS_Deprecated
		| CLASS_DefaultToInstanced | CLASS_GlobalUserConfig | CLASS_ProjectUserConfig,
	// Lets two more flags through than CLASS_Inherit does. Inside the braces the enumerators still
	// have type uint32, so | here is the built-in operator and not the overload declared below.
	CLASS_ScriptInherit = CLASS_Inherit | CLASS_EditInlineNew | CLASS_CollapseCategories,
};
inline EClassFlags operator|(EClassFlags A, EClassFlags B) { return EClassFlags(uint32(A) | uint32(B)); }
inline EClassFlags operator&(EClassFlags A, EClassFlags B) { return EClassFlags(uint32(A) & uint32(B)); }
inline EClassFlags operator~(EClassFlags A) { return EClassFlags(~uint32(A)); }
// There is no &= for class flags; a bit is cleared with A = A & ~B.
inline EClassFlags& operator|=(EClassFlags& A, EClassFlags B) { return A = A | B; }

// Needs 64 bits: from CPF_RepNotify (0x100000000) on, a flag cast to uint32 becomes 0, so masks
// must stay uint64 throughout.
enum EPropertyFlags : uint64
{
	CPF_None = 0,
	CPF_Edit = 0x0000000000000001ull,
	CPF_ConstParm = 0x0000000000000002ull,
	CPF_BlueprintVisible = 0x0000000000000004ull,
	CPF_ExportObject = 0x0000000000000008ull,
	CPF_BlueprintReadOnly = 0x0000000000000010ull,
	CPF_Net = 0x0000000000000020ull,
	CPF_EditFixedSize = 0x0000000000000040ull,
	CPF_Parm = 0x0000000000000080ull,
	CPF_OutParm = 0x0000000000000100ull,
	CPF_ZeroConstructor = 0x0000000000000200ull,
	CPF_ReturnParm = 0x0000000000000400ull,
	CPF_DisableEditOnTemplate = 0x0000000000000800ull,
	CPF_NonNullable = 0x0000000000001000ull,
	CPF_Transient = 0x0000000000002000ull,
	CPF_Config = 0x0000000000004000ull,
	CPF_RequiredParm = 0x0000000000008000ull,
	CPF_DisableEditOnInstance = 0x0000000000010000ull,
	CPF_EditConst = 0x0000000000020000ull,
	CPF_GlobalConfig = 0x0000000000040000ull,
	CPF_InstancedReference = 0x0000000000080000ull,
	CPF_DuplicateTransient = 0x0000000000200000ull,
	CPF_SaveGame = 0x0000000001000000ull,
	CPF_NoClear = 0x0000000002000000ull,
	CPF_ReferenceParm = 0x0000000008000000ull,
	CPF_BlueprintAssignable = 0x0000000010000000ull,
	CPF_Deprecated = 0x0000000020000000ull,
	CPF_IsPlainOldData = 0x0000000040000000ull,
	CPF_RepSkip = 0x0000000080000000ull,
	CPF_RepNotify = 0x0000000100000000ull,
	CPF_Interp = 0x0000000200000000ull,
	CPF_NonTransactional = 0x0000000400000000ull,
	CPF_EditorOnly = 0x0000000800000000ull,
	CPF_NoDestructor = 0x0000001000000000ull,
	CPF_AutoWeak = 0x0000004000000000ull,
	CPF_ContainsInstancedReference = 0x0000008000000000ull,
	CPF_AssetRegistrySearchable = 0x0000010000000000ull,
	CPF_SimpleDisplay = 0x0000020000000000ull,
	CPF_AdvancedDisplay = 0x0000040000000000ull,
	CPF_Protected = 0x0000080000000000ull,
	CPF_BlueprintCallable = 0x0000100000000000ull,
	CPF_BlueprintAuthorityOnly = 0x0000200000000000ull,
	CPF_TextExportTransient = 0x0000400000000000ull,
	CPF_NonPIEDuplicateTransient = 0x0000800000000000ull,
	CPF_ExposeOnSpawn = 0x0001000000000000ull,
	CPF_PersistentInstance = 0x0002000000000000ull,
	CPF_UObjectWrapper = 0x0004000000000000ull,
	CPF_HasGetValueTypeHash = 0x0008000000000000ull,
	CPF_NativeAccessSpecifierPublic = 0x0010000000000000ull,
	CPF_NativeAccessSpecifierProtected = 0x0020000000000000ull,
	CPF_NativeAccessSpecifierPrivate = 0x0040000000000000ull,
	CPF_SkipSerialization = 0x0080000000000000ull,
};
inline EPropertyFlags operator|(EPropertyFlags A, EPropertyFlags B) { return EPropertyFlags(uint64(A) | uint64(B)); }
inline EPropertyFlags operator&(EPropertyFlags A, EPropertyFlags B) { return EPropertyFlags(uint64(A) & uint64(B)); }
inline EPropertyFlags operator~(EPropertyFlags A) { return EPropertyFlags(~uint64(A)); }
inline EPropertyFlags& operator|=(EPropertyFlags& A, EPropertyFlags B) { return A = A | B; }

// Has no ~ or &= overload, so removing a flag means masking as uint32 and casting back.
enum EFunctionFlags : uint32
{
	FUNC_None = 0x00000000u,
	FUNC_Final = 0x00000001u,
	FUNC_RequiredAPI = 0x00000002u,
	FUNC_BlueprintAuthorityOnly = 0x00000004u,
	FUNC_BlueprintCosmetic = 0x00000008u,
	FUNC_Net = 0x00000040u,
	FUNC_NetReliable = 0x00000080u,
	FUNC_NetRequest = 0x00000100u,
	FUNC_Exec = 0x00000200u,
	FUNC_Native = 0x00000400u,
	FUNC_Event = 0x00000800u,
	FUNC_NetResponse = 0x00001000u,
	FUNC_Static = 0x00002000u,
	FUNC_NetMulticast = 0x00004000u,
	FUNC_UbergraphFunction = 0x00008000u,
	FUNC_MulticastDelegate = 0x00010000u,
	FUNC_Public = 0x00020000u,
	FUNC_Private = 0x00040000u,
	FUNC_Protected = 0x00080000u,
	FUNC_Delegate = 0x00100000u,
	FUNC_NetServer = 0x00200000u,
	FUNC_HasOutParms = 0x00400000u,
	FUNC_HasDefaults = 0x00800000u,
	FUNC_NetClient = 0x01000000u,
	FUNC_DLLImport = 0x02000000u,
	FUNC_BlueprintCallable = 0x04000000u,
	FUNC_BlueprintEvent = 0x08000000u,
	FUNC_BlueprintPure = 0x10000000u,
	FUNC_EditorOnly = 0x20000000u,
	FUNC_Const = 0x40000000u,
	// The top bit of the 32; it would not fit if the underlying type were int32.
	FUNC_NetValidate = 0x80000000u,
};
inline EFunctionFlags operator|(EFunctionFlags A, EFunctionFlags B) { return EFunctionFlags(uint32(A) | uint32(B)); }
inline EFunctionFlags operator&(EFunctionFlags A, EFunctionFlags B) { return EFunctionFlags(uint32(A) & uint32(B)); }
inline EFunctionFlags& operator|=(EFunctionFlags& A, EFunctionFlags B) { return A = A | B; }

enum EPackageFlags : uint32
{
	PKG_None = 0x00000000u,
	PKG_CompiledIn = 0x00000010u,
	PKG_ContainsScript = 0x00200000u,
	PKG_RuntimeGenerated = 0x00008000u,
};
// The only operator for package flags; UPackage tests and clears its bits by casting to uint32.
inline EPackageFlags operator|(EPackageFlags A, EPackageFlags B) { return EPackageFlags(uint32(A) | uint32(B)); }

enum EStructFlags : uint32
{
	STRUCT_NoFlags = 0x00000000u,
	STRUCT_Native = 0x00000001u,
	STRUCT_Atomic = 0x00000010u,
	STRUCT_Immutable = 0x00000020u,
	STRUCT_ZeroConstructor = 0x00000200u,
	STRUCT_NoDestructor = 0x00000400u,
	STRUCT_IsPlainOldData = 0x00000800u,
};
// Combining is overloaded but & is not: A & B gives a uint32, good for a test but needing a cast
// before it is stored as EStructFlags.
inline EStructFlags operator|(EStructFlags A, EStructFlags B) { return EStructFlags(uint32(A) | uint32(B)); }

// How an enumeration is written in C++; scripts see the same names either way.
namespace UEnumCppForm
{
	// A plain enum in a namespace, so a value is written UEnumCppForm::EnumClass yet still
	// converts to an integer. Values count up from 0 in this order, so a new form put in the
	// middle renumbers those after it.
	enum Type : uint8
	{
		Regular,
		Namespaced,
		EnumClass,
	};
}

// One bit per field class. A field class's cast flags are its own bit and its bases' bits, so a
// cast is one bit test.
enum EClassCastFlags : uint64
{
	CASTCLASS_None = 0,
	CASTCLASS_FProperty = 1ull << 0,
	CASTCLASS_FNumericProperty = 1ull << 1,
	CASTCLASS_FInt8Property = 1ull << 2,
	CASTCLASS_FByteProperty = 1ull << 3,
	CASTCLASS_FInt16Property = 1ull << 4,
	CASTCLASS_FUInt16Property = 1ull << 5,
	CASTCLASS_FIntProperty = 1ull << 6,
	CASTCLASS_FUInt32Property = 1ull << 7,
	CASTCLASS_FInt64Property = 1ull << 8,
	CASTCLASS_FUInt64Property = 1ull << 9,
	CASTCLASS_FFloatProperty = 1ull << 10,
	CASTCLASS_FDoubleProperty = 1ull << 11,
	CASTCLASS_FBoolProperty = 1ull << 12,
	CASTCLASS_FStrProperty = 1ull << 13,
	CASTCLASS_FNameProperty = 1ull << 14,
	CASTCLASS_FTextProperty = 1ull << 15,
	CASTCLASS_FEnumProperty = 1ull << 16,
	CASTCLASS_FStructProperty = 1ull << 17,
	CASTCLASS_FArrayProperty = 1ull << 18,
	CASTCLASS_FObjectPropertyBase = 1ull << 19,
	// An FObjectProperty carries this bit with those of FObjectPropertyBase and FProperty:
	// 0x100000 | 0x80000 | 0x1 = 0x180001. Testing it for FObjectPropertyBase therefore succeeds,
	// while testing for FWeakObjectProperty (0x400000) gives zero.
	CASTCLASS_FObjectProperty = 1ull << 20,
	CASTCLASS_FClassProperty = 1ull << 21,
	CASTCLASS_FWeakObjectProperty = 1ull << 22,
	CASTCLASS_FSoftObjectProperty = 1ull << 23,
	CASTCLASS_FSoftClassProperty = 1ull << 24,
	CASTCLASS_FDelegateProperty = 1ull << 25,
	// A new field class needs a bit of its own; sharing one would let a cast to either class
	// accept the other.
	CASTCLASS_FMulticastDelegateProperty = 1ull << 26,
};
// Being constexpr, a combined mask can be used in constant expressions, which the other flag
// operators here do not allow.
constexpr EClassCastFlags operator|(EClassCastFlags A, EClassCastFlags B) { return EClassCastFlags(uint64(A) | uint64(B)); }
constexpr EClassCastFlags operator&(EClassCastFlags A, EClassCastFlags B) { return EClassCastFlags(uint64(A) & uint64(B)); }

// How UObject::Rename goes about it.
using ERenameFlags = uint32;
// These are plain uint32 constants, so they combine with the built-in | and need no overloads, but
// the compiler accepts other integers in their place.
constexpr ERenameFlags REN_None = 0x0000;
// Only says whether the rename would succeed.
constexpr ERenameFlags REN_Test = 0x0001;
