#pragma once

#include "CoreMinimal.h"
#include "Serialization/JsonTypes.h"

class FJsonObject;

/**
 * One value of a JSON document. Each kind of value is its own subclass (FJsonValueNumber, ...).
 *
 * Values can be read as other kinds than their own where the reading makes sense: a string that
 * holds a number reads as that number, a boolean reads as 1 or 0, a number reads as its text. The
 * TryGet functions say whether a reading exists; the As functions log a warning to LogJson when it
 * does not and return 0, an empty string, false, an empty array or an empty object.
 */
class JSON_API FJsonValue
{
public:
	virtual ~FJsonValue();

	double AsNumber() const;
	FString AsString() const;
	bool AsBool() const;
	const TArray<TSharedPtr<FJsonValue>>& AsArray() const;

	/** The object; for any other kind of value a new empty object, so that chained reads stay safe. */
	const TSharedPtr<FJsonObject>& AsObject() const;

	virtual bool TryGetNumber(double& OutNumber) const;
	bool TryGetNumber(float& OutNumber) const;

	// Whole numbers are the number reading rounded half away from zero; a reading outside the
	// type's range (or not a number at all) fails and leaves OutNumber alone.
	bool TryGetNumber(int8& OutNumber) const;
	bool TryGetNumber(int16& OutNumber) const;
	bool TryGetNumber(int32& OutNumber) const;
	bool TryGetNumber(int64& OutNumber) const;
	bool TryGetNumber(uint8& OutNumber) const;
	bool TryGetNumber(uint16& OutNumber) const;
	bool TryGetNumber(uint32& OutNumber) const;
	bool TryGetNumber(uint64& OutNumber) const;

	virtual bool TryGetString(FString& OutString) const;
	virtual bool TryGetBool(bool& OutBool) const;
	virtual bool TryGetArray(const TArray<TSharedPtr<FJsonValue>>*& OutArray) const;
	virtual bool TryGetArray(TArray<TSharedPtr<FJsonValue>>*& OutArray);
	virtual bool TryGetObject(const TSharedPtr<FJsonObject>*& OutObject) const;
	virtual bool TryGetObject(TSharedPtr<FJsonObject>*& OutObject);

	/** True for JSON null and for a value that has no kind. */
	bool IsNull() const { return Type == EJson::Null || Type == EJson::None; }

	/**
	 * Deep comparison: same kinds, same numbers, case-sensitively equal strings, arrays equal
	 * element by element and objects with the same field names (ignoring case) holding equal values.
	 */
	static bool CompareEqual(const FJsonValue& Lhs, const FJsonValue& Rhs);

	bool operator==(const FJsonValue& Rhs) const { return CompareEqual(*this, Rhs); }

	/** The kind's name as the warnings write it: "Null", "String", "Number", ... */
	static const TCHAR* GetTypeName(EJson JsonType);

	EJson Type = EJson::None;

protected:
	FJsonValue() = default;
	FJsonValue(const FJsonValue&) = default;
	FJsonValue& operator=(const FJsonValue&) = default;

	/** Logs that this value was read as a kind it has no reading for. */
	void ErrorMessage(const TCHAR* RequestedType) const;
};

// Game code includes this header for every kind of value.
#include "Dom/JsonValueArray.h"
#include "Dom/JsonValueBoolean.h"
#include "Dom/JsonValueNull.h"
#include "Dom/JsonValueNumber.h"
#include "Dom/JsonValueObject.h"
#include "Dom/JsonValueString.h"
