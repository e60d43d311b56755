#pragma once

#include "UObject/Property.h"

class UEnum;

// A number, integer or floating point, read and written through 64-bit forms.
class COREUOBJECT_API FNumericProperty : public FProperty
{
public:
	using FProperty::FProperty;

	virtual bool IsFloatingPoint() const = 0;
	virtual bool IsInteger() const = 0;
	// The enumeration a byte property stands for, if any.
	virtual UEnum* GetIntPropertyEnum() const { return nullptr; }
	bool IsEnum() const { return GetIntPropertyEnum() != nullptr; }

	virtual void SetIntPropertyValue(void* Data, int64 Value) const = 0;
	virtual void SetIntPropertyValue(void* Data, uint64 Value) const = 0;
	virtual void SetFloatingPointPropertyValue(void* Data, double Value) const = 0;
	virtual int64 GetSignedIntPropertyValue(const void* Data) const = 0;
	virtual uint64 GetUnsignedIntPropertyValue(const void* Data) const = 0;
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
public:
	using TProperty_Numeric::TProperty_Numeric;
};

class COREUOBJECT_API FInt16Property : public TProperty_Numeric<int16>
{
public:
	using TProperty_Numeric::TProperty_Numeric;
};

class COREUOBJECT_API FUInt16Property : public TProperty_Numeric<uint16>
{
public:
	using TProperty_Numeric::TProperty_Numeric;
};

class COREUOBJECT_API FIntProperty : public TProperty_Numeric<int32>
{
public:
	using TProperty_Numeric::TProperty_Numeric;
};

class COREUOBJECT_API FUInt32Property : public TProperty_Numeric<uint32>
{
public:
	using TProperty_Numeric::TProperty_Numeric;
};

class COREUOBJECT_API FInt64Property : public TProperty_Numeric<int64>
{
public:
	using TProperty_Numeric::TProperty_Numeric;
};

class COREUOBJECT_API FUInt64Property : public TProperty_Numeric<uint64>
{
public:
	using TProperty_Numeric::TProperty_Numeric;
};

class COREUOBJECT_API FFloatProperty : public TProperty_Numeric<float>
{
public:
	using TProperty_Numeric::TProperty_Numeric;
};

class COREUOBJECT_API FDoubleProperty : public TProperty_Numeric<double>
{
public:
	using TProperty_Numeric::TProperty_Numeric;
};
