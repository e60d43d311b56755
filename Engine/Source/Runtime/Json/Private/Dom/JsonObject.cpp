/*
 * Stores the fields of a JSON object in the map Values and reads them back as native types. The
 * Get functions look a field up through FindFieldOrWarn, log what goes wrong and return a default,
 * while the TryGet functions go through TryGetField and report failure only by returning false.
 * Conversion is left to the field's own FJsonValue. The Set functions wrap a native value in the
 * matching FJsonValue subclass and replace whatever the name held before.
 */
#include "Dom/JsonObject.h"

#include "Dom/JsonValueTeardown.h"
#include "JsonGlobals.h"

namespace
{
	// Names the field in the message, which the warning from FJsonValue's own As functions cannot
	// do.
	void WarnWrongType(const FString& FieldName, EJson FoundType, const TCHAR* RequestedType)
	{
		UE_LOG(LogJson, Warning, TEXT("Field '%s' is of type '%s', not '%s'."), *FieldName, FJsonValue::GetTypeName(FoundType),
		       RequestedType);
	}

	/** A new empty object per call, so that callers filling it cannot leak fields into each other. */
	const TSharedPtr<FJsonObject>& FreshEmptyObject()
	{
		thread_local TSharedPtr<FJsonObject> EmptyObject;
		// The function returns a reference, so the pointer needs storage that outlives the call.
		// Replacing it also changes what an earlier reference on this thread refers to; a caller
		// that needs to keep the object copies the shared pointer.
		EmptyObject = MakeShared<FJsonObject>();
		return EmptyObject;
	}
}

FJsonObject::~FJsonObject()
{
	// Runs while Values is still intact, since members are destroyed only after the destructor
	// body.
	FJsonValueTeardown::Release(Values);
}

TSharedPtr<FJsonValue> FJsonObject::TryGetField(const FString& FieldName) const
{
	// A missing field gives an invalid pointer; a field holding JSON null gives a valid pointer to
	// a null value.
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	return Field ? *Field : TSharedPtr<FJsonValue>();
}

bool FJsonObject::HasField(const FString& FieldName) const
{
	// Also true for a field that holds JSON null.
	return Values.Contains(FieldName);
}

void FJsonObject::SetField(const FString& FieldName, const TSharedPtr<FJsonValue>& Value)
{
	// Readers may then assume every field holds a value.
	Values.Add(FieldName, Value.IsValid() ? Value : MakeShared<FJsonValueNull>());
}

void FJsonObject::RemoveField(const FString& FieldName)
{
	Values.Remove(FieldName);
}

// Gives 0 both for a missing field and for one that has no reading as a number, so a caller that
// must tell these from a real 0 uses TryGetNumberField.
double FJsonObject::GetNumberField(const FString& FieldName) const
{
	const FJsonValue* Field = FindFieldOrWarn(FieldName);
	return Field ? Field->AsNumber() : 0.0;
}

// A missing field leaves OutNumber as it was, so the caller can preset a default.
bool FJsonObject::TryGetNumberField(const FString& FieldName, double& OutNumber) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field.IsValid() && Field->TryGetNumber(OutNumber);
}

bool FJsonObject::TryGetNumberField(const FString& FieldName, float& OutNumber) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field.IsValid() && Field->TryGetNumber(OutNumber);
}

bool FJsonObject::TryGetNumberField(const FString& FieldName, int32& OutNumber) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field.IsValid() && Field->TryGetNumber(OutNumber);
}

bool FJsonObject::TryGetNumberField(const FString& FieldName, uint32& OutNumber) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field.IsValid() && Field->TryGetNumber(OutNumber);
}

bool FJsonObject::TryGetNumberField(const FString& FieldName, int64& OutNumber) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field.IsValid() && Field->TryGetNumber(OutNumber);
}

void FJsonObject::SetNumberField(const FString& FieldName, double Number)
{
	Values.Add(FieldName, MakeShared<FJsonValueNumber>(Number));
}

int32 FJsonObject::GetIntegerField(const FString& FieldName) const
{
	const FJsonValue* Field = FindFieldOrWarn(FieldName);
	if (!Field)
	{
		return 0;
	}
	int32 Number = 0;
	// Asks for an int32 directly instead of casting AsNumber, because casting a double outside the
	// int32 range is undefined. A number such as 3000000000 is therefore meant to end in the
	// warning and 0, not in a truncated value.
	if (!Field->TryGetNumber(Number))
	{
		UE_LOG(LogJson, Warning, TEXT("Field '%s' of type '%s' has no reading as a 32-bit integer."), *FieldName,
		       FJsonValue::GetTypeName(Field->Type));
		return 0;
	}
	return Number;
}

FString FJsonObject::GetStringField(const FString& FieldName) const
{
	const FJsonValue* Field = FindFieldOrWarn(FieldName);
	return Field ? Field->AsString() : FString();
}

bool FJsonObject::TryGetStringField(const FString& FieldName, FString& OutString) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field.IsValid() && Field->TryGetString(OutString);
}

void FJsonObject::SetStringField(const FString& FieldName, const FString& StringValue)
{
	Values.Add(FieldName, MakeShared<FJsonValueString>(StringValue));
}

bool FJsonObject::GetBoolField(const FString& FieldName) const
{
	const FJsonValue* Field = FindFieldOrWarn(FieldName);
	return Field ? Field->AsBool() : false;
}

bool FJsonObject::TryGetBoolField(const FString& FieldName, bool& OutBool) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field.IsValid() && Field->TryGetBool(OutBool);
}

void FJsonObject::SetBoolField(const FString& FieldName, bool bValue)
{
	Values.Add(FieldName, MakeShared<FJsonValueBoolean>(bValue));
}

// The reference points either to the array of the field or to one shared empty array, which is
// const and so can serve every failed read. It is not a copy: replacing or removing the field can
// end its life.
const TArray<TSharedPtr<FJsonValue>>& FJsonObject::GetArrayField(const FString& FieldName) const
{
	static const TArray<TSharedPtr<FJsonValue>> EmptyArray;
	const FJsonValue* Field = FindFieldOrWarn(FieldName);
	if (!Field)
	{
		return EmptyArray;
	}
	const TArray<TSharedPtr<FJsonValue>>* Array = nullptr;
	if (!Field->TryGetArray(Array))
	{
		WarnWrongType(FieldName, Field->Type, TEXT("Array"));
		return EmptyArray;
	}
	return *Array;
}

bool FJsonObject::TryGetArrayField(const FString& FieldName, const TArray<TSharedPtr<FJsonValue>>*& OutArray) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	// Field gives up its reference on return, so OutArray then relies on this object still holding
	// the value.
	return Field.IsValid() && Field->TryGetArray(OutArray);
}

void FJsonObject::SetArrayField(const FString& FieldName, const TArray<TSharedPtr<FJsonValue>>& Array)
{
	Values.Add(FieldName, MakeShared<FJsonValueArray>(Array));
}

// On failure the result is an empty object that is not attached to this one: filling it does not
// create the field.
const TSharedPtr<FJsonObject>& FJsonObject::GetObjectField(const FString& FieldName) const
{
	const FJsonValue* Field = FindFieldOrWarn(FieldName);
	if (!Field)
	{
		return FreshEmptyObject();
	}
	const TSharedPtr<FJsonObject>* Object = nullptr;
	if (!Field->TryGetObject(Object))
	{
		WarnWrongType(FieldName, Field->Type, TEXT("Object"));
		return FreshEmptyObject();
	}
	return *Object;
}

bool FJsonObject::TryGetObjectField(const FString& FieldName, const TSharedPtr<FJsonObject>*& OutObject) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field.IsValid() && Field->TryGetObject(OutObject);
}

void FJsonObject::SetObjectField(const FString& FieldName, const TSharedPtr<FJsonObject>& JsonObject)
{
	if (JsonObject.IsValid())
	{
		Values.Add(FieldName, MakeShared<FJsonValueObject>(JsonObject));
	}
	else
	{
		// An invalid pointer is stored as JSON null, so no object value is made around a missing
		// object.
		Values.Add(FieldName, MakeShared<FJsonValueNull>());
	}
}

// Returns a valid value even on failure, a JSON null, so callers can dereference it. EJson::None
// accepts a field of any type. Other types must match exactly, with no conversion: asking for a
// Number where the field holds the string "5" logs a warning and gives null.
TSharedPtr<FJsonValue> FJsonObject::GetFieldOfType(const FString& FieldName, EJson JsonType) const
{
	const FJsonValue* Field = FindFieldOrWarn(FieldName);
	if (!Field)
	{
		return MakeShared<FJsonValueNull>();
	}
	if (JsonType != EJson::None && Field->Type != JsonType)
	{
		WarnWrongType(FieldName, Field->Type, FJsonValue::GetTypeName(JsonType));
		return MakeShared<FJsonValueNull>();
	}
	// FindFieldOrWarn returns a raw pointer, so the shared one is looked up again; the map has not
	// changed since, so Find cannot miss.
	return *Values.Find(FieldName);
}

bool FJsonObject::HasFieldOfType(const FString& FieldName, EJson JsonType) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	return Field && Field->IsValid() && (*Field)->Type == JsonType;
}

// The result is not owned and lasts only while the field keeps its value. Values can also be
// filled directly, bypassing SetField, so an entry with an invalid pointer is treated as not
// found.
const FJsonValue* FJsonObject::FindFieldOrWarn(const FString& FieldName) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	if (!Field || !Field->IsValid())
	{
		UE_LOG(LogJson, Warning, TEXT("Field '%s' was not found."), *FieldName);
		return nullptr;
	}
	return Field->Get();
}
