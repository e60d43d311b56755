/*
 * Declares the number properties in three layers. FNumericProperty is the abstract interface
 * through which code handles a number without knowing its width, TProperty_Numeric implements it
 * for one arithmetic type, and the small classes at the end give an instantiation its own field
 * class and cast flag. The template's members have no bodies here, so they come from the explicit
 * instantiations announced below.
 */
#pragma once

#include "UObject/Property.h"

class UEnum;

// A number, integer or floating point, read and written through 64-bit forms.
class COREUOBJECT_API FNumericProperty : public FProperty
{
	// The class is abstract but still has a field class, so a field can be tested for being a
	// number before its exact type is known.
	DECLARE_FIELD(FNumericProperty, FProperty, CASTCLASS_FNumericProperty)

	using FProperty::FProperty;

	virtual bool IsFloatingPoint() const = 0;
	virtual bool IsInteger() const = 0;
	// The enumeration a byte property stands for, if any.
	virtual UEnum* GetIntPropertyEnum() const { return nullptr; }
	// Follows the virtual call, so a class that overrides GetIntPropertyEnum needs no override
	// here; the default null makes this false.
	bool IsEnum() const { return GetIntPropertyEnum() != nullptr; }

	// The two integer overloads make a plain int or uint32 argument ambiguous, since both
	// conversions rank equally; callers cast to int64 or uint64. A subclass overrides both,
	// because overriding one would hide the other.
	virtual void SetIntPropertyValue(void* Data, int64 Value) const = 0;
	virtual void SetIntPropertyValue(void* Data, uint64 Value) const = 0;
	virtual void SetFloatingPointPropertyValue(void* Data, double Value) const = 0;
	// Choose the form by the value's range: 18446744073709551615 fits only the unsigned one and -1
	// only the signed one.
	virtual int64 GetSignedIntPropertyValue(const void* Data) const = 0;
	virtual uint64 GetUnsignedIntPropertyValue(const void* Data) const = 0;
	// A double holds whole numbers exactly only up to 9007199254740992 (2 to the power 53), so
	// larger 64-bit integers should go through the integer forms.
	virtual double GetFloatingPointPropertyValue(const void* Data) const = 0;
	FString GetNumericPropertyValueToString(const void* Data) const;
};

// The numeric property of one C++ arithmetic type. Out-of-range or malformed text is an error.
template <typename T>
class TProperty_Numeric : public TProperty<T, FNumericProperty>
{
public:
	using TProperty<T, FNumericProperty>::TProperty;

	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	bool IsFloatingPoint() const override;
	bool IsInteger() const override;
	void SetIntPropertyValue(void* Data, int64 Value) const override;
	void SetIntPropertyValue(void* Data, uint64 Value) const override;
	void SetFloatingPointPropertyValue(void* Data, double Value) const override;
	int64 GetSignedIntPropertyValue(const void* Data) const override;
	uint64 GetUnsignedIntPropertyValue(const void* Data) const override;
	double GetFloatingPointPropertyValue(const void* Data) const override;

protected:
	void ExportText_Internal(FString& ValueStr, const void* PropertyValue, int32 PortFlags) const override;
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags,
	                                 FOutputDevice* ErrorText) const override;
};

// Keeps including sources from instantiating these themselves. A further type needs a line here
// and a matching explicit instantiation in a source file, or its members will not link.
extern template class TProperty_Numeric<int8>;
extern template class TProperty_Numeric<uint8>;
extern template class TProperty_Numeric<int16>;
extern template class TProperty_Numeric<uint16>;
extern template class TProperty_Numeric<int32>;
extern template class TProperty_Numeric<uint32>;
extern template class TProperty_Numeric<int64>;
extern template class TProperty_Numeric<uint64>;
extern template class TProperty_Numeric<float>;
extern template class TProperty_Numeric<double>;

class COREUOBJECT_API FInt8Property : public TProperty_Numeric<int8>
{
	// A base with a single template argument has no comma, so it can be given to the macro without
	// an alias.
	DECLARE_FIELD(FInt8Property, TProperty_Numeric<int8>, CASTCLASS_FInt8Property)

	using TProperty_Numeric::TProperty_Numeric;
};

class COREUOBJECT_API FInt16Property : public TProperty_Numeric<int16>
{
	DECLARE_FIELD(FInt16Property, TProperty_Numeric<int16>, CASTCLASS_FInt16Property)

	using TProperty_Numeric::TProperty_Numeric;
};

class COREUOBJECT_API FUInt16Property : public TProperty_Numeric<uint16>
{
	DECLARE_FIELD(FUInt16Property, TProperty_Numeric<uint16>, CASTCLASS_FUInt16Property)

	using TProperty_Numeric::TProperty_Numeric;
};

// Its cast flags join its own bit with those of its bases, FNumericProperty's among them. A test
// for a numeric property therefore accepts it, while a test for FInt64Property does not.
class COREUOBJECT_API FIntProperty : public TProperty_Numeric<int32>
{
	DECLARE_FIELD(FIntProperty, TProperty_Numeric<int32>, CASTCLASS_FIntProperty)

	using TProperty_Numeric::TProperty_Numeric;
};

class COREUOBJECT_API FUInt32Property : public TProperty_Numeric<uint32>
{
	DECLARE_FIELD(FUInt32Property, TProperty_Numeric<uint32>, CASTCLASS_FUInt32Property)

	using TProperty_Numeric::TProperty_Numeric;
};

class COREUOBJECT_API FInt64Property : public TProperty_Numeric<int64>
{
	DECLARE_FIELD(FInt64Property, TProperty_Numeric<int64>, CASTCLASS_FInt64Property)

	using TProperty_Numeric::TProperty_Numeric;
};

class COREUOBJECT_API FUInt64Property : public TProperty_Numeric<uint64>
{
	DECLARE_FIELD(FUInt64Property, TProperty_Numeric<uint64>, CASTCLASS_FUInt64Property)

	using TProperty_Numeric::TProperty_Numeric;
};

class COREUOBJECT_API FFloatProperty : public TProperty_Numeric<float>
{
	DECLARE_FIELD(FFloatProperty, TProperty_Numeric<float>, CASTCLASS_FFloatProperty)

	using TProperty_Numeric::TProperty_Numeric;
};

class COREUOBJECT_API FDoubleProperty : public TProperty_Numeric<double>
{
	DECLARE_FIELD(FDoubleProperty, TProperty_Numeric<double>, CASTCLASS_FDoubleProperty)

	using TProperty_Numeric::TProperty_Numeric;
};
