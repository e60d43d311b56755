#pragma once

#include "CoreMinimal.h"
#include "Dom/JsonValue.h"
#include "Serialization/JsonTypes.h"

/**
 * A JSON object: named values. Field names are FString keys, so every lookup ignores letter case
 * ("x_mean" finds "X_mean"); setting a field that exists under another case replaces it.
 *
 * The Get functions log a warning to LogJson when the field is missing or has no reading of the
 * asked kind, and return 0, an empty string, false, an empty array or an empty object. The TryGet
 * functions say so quietly. Its teardown is iterative, so deep documents are released safely.
 */
class JSON_API FJsonObject
{
public:
	FJsonObject() = default;
	~FJsonObject();

	FJsonObject(const FJsonObject&) = default;
	FJsonObject& operator=(const FJsonObject&) = default;
	FJsonObject(FJsonObject&&) = default;
	FJsonObject& operator=(FJsonObject&&) = default;

	TMap<FString, TSharedPtr<FJsonValue>> Values;

	/** The field when it is of that kind (any kind for EJson::None), otherwise a null value and a warning. */
	template <EJson JsonType>
	TSharedPtr<FJsonValue> GetField(const FString& FieldName) const
	{
		return GetFieldOfType(FieldName, JsonType);
	}

	/** The field, or a null pointer when there is none. */
	TSharedPtr<FJsonValue> TryGetField(const FString& FieldName) const;

	bool HasField(const FString& FieldName) const;

	template <EJson JsonType>
	bool HasTypedField(const FString& FieldName) const
	{
		return HasFieldOfType(FieldName, JsonType);
	}

	/** Adds or replaces the field; a null pointer is stored as a JSON null. */
	void SetField(const FString& FieldName, const TSharedPtr<FJsonValue>& Value);
	void RemoveField(const FString& FieldName);

	double GetNumberField(const FString& FieldName) const;
	bool TryGetNumberField(const FString& FieldName, double& OutNumber) const;
	bool TryGetNumberField(const FString& FieldName, float& OutNumber) const;
	bool TryGetNumberField(const FString& FieldName, int32& OutNumber) const;
	bool TryGetNumberField(const FString& FieldName, uint32& OutNumber) const;
	bool TryGetNumberField(const FString& FieldName, int64& OutNumber) const;
	void SetNumberField(const FString& FieldName, double Number);

	/** The number rounded half away from zero; 0 (and a warning) when it does not fit an int32. */
	int32 GetIntegerField(const FString& FieldName) const;

	FString GetStringField(const FString& FieldName) const;
	bool TryGetStringField(const FString& FieldName, FString& OutString) const;
	void SetStringField(const FString& FieldName, const FString& StringValue);

	bool GetBoolField(const FString& FieldName) const;
	bool TryGetBoolField(const FString& FieldName, bool& OutBool) const;
	void SetBoolField(const FString& FieldName, bool bValue);

	/** The field's array; an empty array and a warning when it is missing or not an array. */
	const TArray<TSharedPtr<FJsonValue>>& GetArrayField(const FString& FieldName) const;
	bool TryGetArrayField(const FString& FieldName, const TArray<TSharedPtr<FJsonValue>>*& OutArray) const;
	void SetArrayField(const FString& FieldName, const TArray<TSharedPtr<FJsonValue>>& Array);

	/** The field's object; a new empty object and a warning when it is missing or not an object. */
	const TSharedPtr<FJsonObject>& GetObjectField(const FString& FieldName) const;
	bool TryGetObjectField(const FString& FieldName, const TSharedPtr<FJsonObject>*& OutObject) const;

	/** Stores the object, or a JSON null for a null pointer. */
	void SetObjectField(const FString& FieldName, const TSharedPtr<FJsonObject>& JsonObject);

private:
	TSharedPtr<FJsonValue> GetFieldOfType(const FString& FieldName, EJson JsonType) const;
	bool HasFieldOfType(const FString& FieldName, EJson JsonType) const;

	/** The field, or null after a warning that it is missing. */
	const FJsonValue* FindFieldOrWarn(const FString& FieldName) const;
};
