#pragma once

#include "Dom/JsonValue.h"

class FJsonValueTeardown;

/** A JSON object held as a value. A value made from a null object reads as no object at all. */
class JSON_API FJsonValueObject : public FJsonValue
{
public:
	explicit FJsonValueObject(TSharedPtr<FJsonObject> InObject);
	~FJsonValueObject() override;

	FJsonValueObject(const FJsonValueObject&) = delete;
	FJsonValueObject& operator=(const FJsonValueObject&) = delete;

	bool TryGetObject(const TSharedPtr<FJsonObject>*& OutObject) const override;
	bool TryGetObject(TSharedPtr<FJsonObject>*& OutObject) override;

protected:
	TSharedPtr<FJsonObject> Value;

private:
	friend class FJsonValueTeardown;
};
