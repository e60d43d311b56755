#pragma once

#include "CoreMinimal.h"
#include "UObject/Field.h"
#include "UObject/ObjectMacros.h"
#include "UObject/CodeGen.h"

class UObject;
class FOutputDevice;
class FReferenceCollector;

// A reflected member variable or parameter: where it lives in its container and how its values
// are made, copied, compared and written as text. Each value has the C++ type the generated
// tables name, handled through that type's own operations.
//
// Text forms: numbers in C form, bools True/False, strings and names in double quotes with \" and
// \\ escapes, enumerators by short name, structures "(X=1.0,Y=2.0)", arrays "(1,2,3)", object and
// class references by path or None.
class COREUOBJECT_API FProperty : public FField
{
	DECLARE_FIELD(FProperty, FField, CASTCLASS_FProperty)

	FProperty(FFieldVariant InOwner, const UE::CodeGen::FPropertyParams& Params);

	EPropertyFlags GetPropertyFlags() const { return PropertyFlags; }
	bool HasAnyPropertyFlags(EPropertyFlags Flags) const { return (uint64(PropertyFlags) & uint64(Flags)) != 0; }
	bool HasAllPropertyFlags(EPropertyFlags Flags) const { return (uint64(PropertyFlags) & uint64(Flags)) == uint64(Flags); }
	void SetPropertyFlags(EPropertyFlags Flags) { PropertyFlags |= Flags; }
	int32 GetOffset_ForInternal() const { return Offset_Internal; }
	int32 GetOffset_ForUFunction() const { return Offset_Internal; }
	int32 GetSize() const { return ElementSize * ArrayDim; }
	int32 GetMinAlignment() const { return Ops->Alignment; }
	const UE::CodeGen::FTypeOps* GetTypeOps() const { return Ops; }
	// Values are trivially copyable and destructible: copied as bytes, never destroyed.
	bool IsPlainData() const { return Ops->bIsPlainData; }

	template <typename T = void>
	T* ContainerPtrToValuePtr(void* Container, int32 ArrayIndex = 0) const
	{
		return reinterpret_cast<T*>(static_cast<uint8*>(Container) + Offset_Internal + ArrayIndex * ElementSize);
	}
	template <typename T = void>
	const T* ContainerPtrToValuePtr(const void* Container, int32 ArrayIndex = 0) const
	{
		return reinterpret_cast<const T*>(static_cast<const uint8*>(Container) + Offset_Internal + ArrayIndex * ElementSize);
	}

	// The C++ type of a value: "int32", "FString", "TArray<float>", "UObject*".
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const = 0;

	void InitializeValue(void* Dest) const;
	void DestroyValue(void* Dest) const;
	void CopyCompleteValue(void* Dest, const void* Src) const;
	void CopySingleValue(void* Dest, const void* Src) const { CopyCompleteValue(Dest, Src); }
	void InitializeValue_InContainer(void* Container) const { InitializeValue(ContainerPtrToValuePtr<void>(Container)); }
	void DestroyValue_InContainer(void* Container) const { DestroyValue(ContainerPtrToValuePtr<void>(Container)); }
	void CopyCompleteValue_InContainer(void* Dest, const void* Src) const;
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const;
	bool Identical_InContainer(const void* A, const void* B, uint32 PortFlags = 0) const;

	// Appends the text form of the value at PropertyValue.
	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags,
	                           UObject* ExportRootScope = nullptr) const;
	// Reads a value from Buffer into Data. Returns where the text of the value ends, or null with
	// the reason written to ErrorText (logged when ErrorText is null); on failure Data is unchanged.
	const TCHAR* ImportText_Direct(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags,
	                               FOutputDevice* ErrorText = nullptr) const;

	// Whether values may hold references that keep objects alive.
	virtual bool ContainsObjectReference() const { return false; }
	// Reports those references; the collector may clear them.
	virtual void CollectObjectReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const;

	EPropertyFlags PropertyFlags;
	int32 ArrayDim = 1;
	int32 ElementSize;

protected:
	virtual void ExportText_Internal(FString& ValueStr, const void* PropertyValue, int32 PortFlags) const = 0;
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags,
	                                         FOutputDevice* ErrorText) const = 0;
	// Reports why the text at At is not a value of this property and returns null.
	const TCHAR* ImportError(FOutputDevice* ErrorText, const TCHAR* Expected, const TCHAR* At) const;
	const TCHAR* ImportError(FOutputDevice* ErrorText, const FString& Message) const;

	const UE::CodeGen::FTypeOps* Ops;

private:
	int32 Offset_Internal;
};

// Typed access to the values of a property whose C++ type is InTCppType.
template <typename InTCppType, class TInPropertyBaseClass>
class TProperty : public TInPropertyBaseClass
{
public:
	using TCppType = InTCppType;
	using TInPropertyBaseClass::TInPropertyBaseClass;

	static const TCppType& GetPropertyValue(const void* A) { return *static_cast<const TCppType*>(A); }
	static void SetPropertyValue(void* A, const TCppType& Value) { *static_cast<TCppType*>(A) = Value; }
	static TCppType* GetPropertyValuePtr(void* A) { return static_cast<TCppType*>(A); }

	const TCppType& GetPropertyValue_InContainer(const void* Container, int32 ArrayIndex = 0) const
	{
		return GetPropertyValue(this->template ContainerPtrToValuePtr<void>(Container, ArrayIndex));
	}
	void SetPropertyValue_InContainer(void* Container, const TCppType& Value, int32 ArrayIndex = 0) const
	{
		SetPropertyValue(this->template ContainerPtrToValuePtr<void>(Container, ArrayIndex), Value);
	}
	TCppType* GetPropertyValuePtr_InContainer(void* Container, int32 ArrayIndex = 0) const
	{
		return GetPropertyValuePtr(this->template ContainerPtrToValuePtr<void>(Container, ArrayIndex));
	}
};
