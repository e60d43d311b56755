#include "Dom/JsonValueObject.h"

#include "Dom/JsonObject.h"

FJsonValueObject::FJsonValueObject(TSharedPtr<FJsonObject> InObject) : Value(MoveTemp(InObject))
{
	Type = EJson::Object;
}

// The object's own teardown is iterative; releasing it here adds one frame at most.
FJsonValueObject::~FJsonValueObject() = default;

bool FJsonValueObject::TryGetObject(const TSharedPtr<FJsonObject>*& OutObject) const
{
	if (!Value.IsValid())
	{
		return false;
	}
	OutObject = &Value;
	return true;
}

bool FJsonValueObject::TryGetObject(TSharedPtr<FJsonObject>*& OutObject)
{
	if (!Value.IsValid())
	{
		return false;
	}
	OutObject = &Value;
	return true;
}
