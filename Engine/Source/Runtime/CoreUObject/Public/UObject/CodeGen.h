#pragma once

// What the header tool's generated code calls. The tool writes tables of these
// parameter blocks; the functions below turn them into classes, structures,
// enumerations, functions and packages. Nothing here is for hand-written code.

#include "CoreTypes.h"
#include "UObject/ObjectMacros.h"
#include "Containers/Array.h"
#include "UObject/Script.h"

#include <concepts>
#include <new>
#include <type_traits>

class UObject;
class UField;
class UClass;
class UScriptStruct;
class UEnum;
class UFunction;
class UPackage;
class FObjectInitializer;
class FVTableHelper;
class FReferenceCollector;
class FOutputDevice;

namespace UE::CodeGen
{
	// Type-erased operations on one C++ type, made by TypeOpsOf<T>(). Container entries are
	// null for types that are not TArray.
	struct FTypeOps
	{
		int32 Size;
		int32 Alignment;
		void (*Construct)(void* Address);
		void (*Destruct)(void* Address);
		void (*Copy)(void* Dest, const void* Src);
		bool (*Identical)(const void* A, const void* B); // null where T has no operator==
		int32 (*ArrayNum)(const void* Array);
		void* (*ArrayElement)(void* Array, int32 Index);
		void (*ArrayResize)(void* Array, int32 NewNum); // new elements are value-initialised
		bool bIsPlainData;                              // trivially copyable and destructible
		// Where T reads its own text form, as the engine's ImportTextItem: null otherwise.
		bool (*ImportTextItem)(const TCHAR*& Buffer, void* Data, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText);
	};

	// TypeOps<T>: the operations of T, usable in constant tables.
	template <typename T>
	struct TTypeOpsImpl
	{
		static void Construct(void* Address) { ::new (Address) T(); }
		static void Destruct(void* Address) { static_cast<T*>(Address)->~T(); }
		static void Copy(void* Dest, const void* Src) { *static_cast<T*>(Dest) = *static_cast<const T*>(Src); }
		static bool Identical(const void* A, const void* B)
		{
			if constexpr (bComparable)
			{
				return *static_cast<const T*>(A) == *static_cast<const T*>(B);
			}
			return false;
		}
		static constexpr bool bComparable = requires(const T& Value) { Value == Value; };
		static constexpr bool bImportsText = requires(T & Value, const TCHAR*& Buffer, UObject* Parent, FOutputDevice* ErrorText)
		{
			{
				Value.ImportTextItem(Buffer, int32(0), Parent, ErrorText)
				} -> std::same_as<bool>;
		};
		static bool ImportTextItem(const TCHAR*& Buffer, void* Data, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText)
		{
			if constexpr (bImportsText)
			{
				return static_cast<T*>(Data)->ImportTextItem(Buffer, PortFlags, Parent, ErrorText);
			}
			return false;
		}
		static constexpr bool bIsArray = false;
		static constexpr int32 (*ArrayNum)(const void*) = nullptr;
		static constexpr void* (*ArrayElement)(void*, int32) = nullptr;
		static constexpr void (*ArrayResize)(void*, int32) = nullptr;
	};

	template <typename E>
	struct TTypeOpsImpl<TArray<E>>
	{
		using T = TArray<E>;
		static void Construct(void* Address) { ::new (Address) T(); }
		static void Destruct(void* Address) { static_cast<T*>(Address)->~T(); }
		static void Copy(void* Dest, const void* Src) { *static_cast<T*>(Dest) = *static_cast<const T*>(Src); }
		static bool Identical(const void* A, const void* B)
		{
			if constexpr (bComparable)
			{
				return *static_cast<const T*>(A) == *static_cast<const T*>(B);
			}
			return false;
		}
		static constexpr bool bComparable = requires(const E& Value) { Value == Value; };
		static constexpr bool bImportsText = false;
		static bool ImportTextItem(const TCHAR*&, void*, int32, UObject*, FOutputDevice*) { return false; }
		static int32 Num(const void* Array) { return static_cast<const T*>(Array)->Num(); }
		static void* Element(void* Array, int32 Index) { return &(*static_cast<T*>(Array))[Index]; }
		static void Resize(void* Array, int32 NewNum) { static_cast<T*>(Array)->SetNum(NewNum); }
		static constexpr int32 (*ArrayNum)(const void*) = &Num;
		static constexpr void* (*ArrayElement)(void*, int32) = &Element;
		static constexpr void (*ArrayResize)(void*, int32) = &Resize;
	};

	template <typename T>
	inline constexpr FTypeOps TypeOps = {
	    int32(sizeof(T)),
	    int32(alignof(T)),
	    &TTypeOpsImpl<T>::Construct,
	    &TTypeOpsImpl<T>::Destruct,
	    &TTypeOpsImpl<T>::Copy,
	    TTypeOpsImpl<T>::bComparable ? &TTypeOpsImpl<T>::Identical : nullptr,
	    TTypeOpsImpl<T>::ArrayNum,
	    TTypeOpsImpl<T>::ArrayElement,
	    TTypeOpsImpl<T>::ArrayResize,
	    std::is_trivially_copyable_v<T>&& std::is_trivially_destructible_v<T>,
	    TTypeOpsImpl<T>::bImportsText ? &TTypeOpsImpl<T>::ImportTextItem : nullptr,
	};

	enum class EPropertyKind : uint8
	{
		Bool,
		Int8,
		Byte,
		Int16,
		UInt16,
		Int,
		UInt32,
		Int64,
		UInt64,
		Float,
		Double,
		Str,
		Name,
		Text,
		Enum,              // EnumFunc; the size of the underlying type is Ops->Size
		Struct,            // StructFunc
		Object,            // ClassFunc: the pointee's class; a raw pointer or a TObjectPtr
		WeakObject,        // ClassFunc
		SoftObject,        // ClassFunc
		Class,             // MetaClassFunc: the TSubclassOf base (UObject for a plain UClass*)
		SoftClass,         // MetaClassFunc
		Array,             // Inner: the element
		Delegate,          // SignatureFunc
		MulticastDelegate, // SignatureFunc
	};

	// One property, in a table written with designated initialisers; unused fields stay null.
	struct FPropertyParams
	{
		const char* Name = nullptr;
		EPropertyKind Kind = EPropertyKind::Int;
		EPropertyFlags PropertyFlags = CPF_None;
		int32 Offset = 0;              // in the owning class, structure or parameter block
		const FTypeOps* Ops = nullptr; // the property's own C++ type
		UClass* (*ClassFunc)() = nullptr;
		UClass* (*MetaClassFunc)() = nullptr;
		UScriptStruct* (*StructFunc)() = nullptr;
		UEnum* (*EnumFunc)() = nullptr;
		UFunction* (*SignatureFunc)() = nullptr;
		const FPropertyParams* Inner = nullptr;
	};

	struct FFunctionParams
	{
		UClass* (*OwnerClassFunc)();              // the owning class; null for a delegate signature
		UPackage* (*PackageFunc)();               // the package of a delegate signature declared at file scope; else null
		const char* Name;                         // "OnFoo__DelegateSignature" for signatures
		const FPropertyParams* const* Properties; // parameters in declaration order, return value last
		int32 NumProperties;
		int32 ParmsSize;
		int32 ParmsAlignment;
		EFunctionFlags FunctionFlags;
	};

	struct FClassFunctionLinkInfo
	{
		UFunction* (*CreateFunc)();
		const char* Name;
	};

	struct FClassParams
	{
		UClass* (*ClassNoRegisterFunc)();
		const FClassFunctionLinkInfo* Functions; // alphabetical by name
		int32 NumFunctions;
		const FPropertyParams* const* Properties; // declaration order
		int32 NumProperties;
	};

	struct FStructParams
	{
		UPackage* (*PackageFunc)();
		UScriptStruct* (*SuperFunc)();
		const char* Name; // reflected name, without the F prefix
		const FTypeOps* Ops;
		const FPropertyParams* const* Properties;
		int32 NumProperties;
		EStructFlags StructFlags;
	};

	struct FEnumeratorParams
	{
		const char* Name; // as scripts see it: "EWeatherCondition::Clear" for enum classes
		int64 Value;
	};

	struct FEnumParams
	{
		UPackage* (*PackageFunc)();
		const char* Name;
		const char* CppType;
		const FEnumeratorParams* Enumerators;
		int32 NumEnumerators;
		UEnumCppForm::Type CppForm;
		int32 UnderlyingSize;
	};

	struct FPackageParams
	{
		const char* Name;                  // "/Script/Kelvoda"
		UFunction* (*const* Singletons)(); // delegate signatures declared at file scope
		int32 NumSingletons;
		EPackageFlags PackageFlags;
	};

	// Everything of a class that exists before its properties and functions: enough to
	// construct objects of it. Filled by the generated StaticClass().
	struct FClassIntrinsics
	{
		const TCHAR* PackageName;
		const TCHAR* Name; // reflected name, without the U or A prefix
		uint32 Size;
		uint32 Alignment;
		EClassFlags OwnClassFlags; // declared specifiers and CLASS_Native; the base's are added on construction
		const TCHAR* ConfigName;   // null: the base's
		void (*ClassConstructor)(const FObjectInitializer& Initializer);
		UObject* (*VTableHelperConstructor)(FVTableHelper& Helper);
		void (*AddReferencedObjects)(UObject* Object, FReferenceCollector& Collector);
		UClass* (*SuperClassFunc)();  // null for UObject
		UClass* (*WithinClassFunc)(); // null: the base's (UObject for UObject)
		void (*RegisterNativeFunc)();
	};

	COREUOBJECT_API UClass* GetPrivateStaticClass(UClass*& Storage, const FClassIntrinsics& Intrinsics);
	COREUOBJECT_API void ConstructUClass(UClass*& OutClass, const FClassParams& Params);
	COREUOBJECT_API void ConstructUFunction(UFunction*& OutFunction, const FFunctionParams& Params);
	COREUOBJECT_API void ConstructUScriptStruct(UScriptStruct*& OutStruct, const FStructParams& Params);
	COREUOBJECT_API void ConstructUEnum(UEnum*& OutEnum, const FEnumParams& Params);
	COREUOBJECT_API void ConstructUPackage(UPackage*& OutPackage, const FPackageParams& Params);

	struct FClassRegistration
	{
		UClass* (*Register)(); // full construction: Z_Construct_UClass_X
		const TCHAR* Name;
	};
	struct FStructRegistration
	{
		UScriptStruct* (*Register)();
		const TCHAR* Name;
	};
	struct FEnumRegistration
	{
		UEnum* (*Register)();
		const TCHAR* Name;
	};

	// One per annotated header, made by a static object in its .gen.cpp.
	struct FCompiledInRegistration
	{
		const TCHAR* PackageName;
		const TCHAR* HeaderName; // "KelWeatherPredictor.h"
		const FClassRegistration* Classes;
		int32 NumClasses;
		const FStructRegistration* Structs;
		int32 NumStructs;
		const FEnumRegistration* Enums;
		int32 NumEnums;
	};

	struct FPackageRegistration
	{
		UPackage* (*Register)();
		const TCHAR* Name;
	};

	// Static-initialisation entry points; nothing is constructed until the engine processes them.
	struct COREUOBJECT_API FRegisterCompiledInInfo
	{
		explicit FRegisterCompiledInInfo(const FCompiledInRegistration& Registration);
	};
	struct COREUOBJECT_API FRegisterCompiledInPackage
	{
		explicit FRegisterCompiledInPackage(const FPackageRegistration& Registration);
	};

	// Every registration made so far, in registration order (static-initialisation order).
	COREUOBJECT_API const TArray<FCompiledInRegistration>& GetCompiledInRegistrations();
	COREUOBJECT_API const TArray<FPackageRegistration>& GetCompiledInPackages();

	// Picks the constructor the class declares: (const FObjectInitializer&) or the default one.
	template <typename T>
	void ConstructObject(const FObjectInitializer& Initializer);

	template <typename T>
	UObject* ConstructForVTable(FVTableHelper& Helper)
	{
		return new T(Helper);
	}
}

// Processes every compiled-in registration not yet processed: packages first, then enums,
// structures and classes, each class with its native functions. The engine calls it at start-up
// and after loading a module.
COREUOBJECT_API void ProcessNewlyLoadedUObjects();
