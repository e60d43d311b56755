/*
 * Takes a value tree apart with a loop. Release moves the container's values into a worklist;
 * Drain then pops them one by one, first adding the children of each value it alone owns, until
 * the list is empty.
 */
#include "Dom/JsonValueTeardown.h"

#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"

void FJsonValueTeardown::Release(TArray<TSharedPtr<FJsonValue>>& Values)
{
	TArray<TSharedPtr<FJsonValue>> Pending = MoveTemp(Values);
	Values.Empty();
	Drain(Pending);
}

void FJsonValueTeardown::Release(TMap<FString, TSharedPtr<FJsonValue>>& Values)
{
	TArray<TSharedPtr<FJsonValue>> Pending;
	TakeFields(Values, Pending);
	Drain(Pending);
}

void FJsonValueTeardown::Drain(TArray<TSharedPtr<FJsonValue>>& Pending)
{
	while (!Pending.IsEmpty())
	{
		TSharedPtr<FJsonValue> Value = Pending.Pop(EAllowShrinking::No);
		// Only the last owner may strip a value. While another reference remains its children must
		// stay, and letting go here just lowers the count.
		if (Value.IsValid() && Value.IsUnique())
		{
			TakeChildren(*Value, Pending);
		}
		// Value dies here, with nothing left below it.
	}
}

void FJsonValueTeardown::TakeChildren(FJsonValue& Value, TArray<TSharedPtr<FJsonValue>>& OutChildren)
{
	if (FJsonValueArray* Array = dynamic_cast<FJsonValueArray*>(&Value))
	{
		OutChildren.Append(MoveTemp(Array->Value));
		Array->Value.Empty();
		return;
	}
	FJsonValueObject* ObjectValue = dynamic_cast<FJsonValueObject*>(&Value);
	// The object is counted separately from the value wrapping it, so it needs its own ownership
	// check before its fields are taken.
	if (ObjectValue && ObjectValue->Value.IsValid() && ObjectValue->Value.IsUnique())
	{
		TakeFields(ObjectValue->Value->Values, OutChildren);
	}
}

void FJsonValueTeardown::TakeFields(TMap<FString, TSharedPtr<FJsonValue>>& Fields, TArray<TSharedPtr<FJsonValue>>& OutChildren)
{
	OutChildren.Reserve(OutChildren.Num() + Fields.Num());
	for (auto& Pair : Fields)
	{
		OutChildren.Add(MoveTemp(Pair.Value));
	}
	Fields.Empty();
}
