#pragma once

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtrTemplates.h"

class UObject;

// A dynamic delegate: an object, held weakly, and the name of one of its reflected functions.
class COREUOBJECT_API FScriptDelegate
{
public:
	FScriptDelegate() = default;

	void BindUFunction(UObject* InObject, const FName& InFunctionName);
	// The object is alive and its class has the function.
	bool IsBound() const;
	bool IsBoundToObject(const void* InUserObject) const;
	bool IsBoundToObjectEvenIfUnreachable(const void* InUserObject) const;
	bool IsCompactable() const;
	void Unbind();
	void Clear() { Unbind(); }

	UObject* GetUObject() const { return Object.Get(); }
	UObject* GetUObjectEvenIfUnreachable() const { return Object.Get(true); }
	FName GetFunctionName() const { return FunctionName; }
	// "<ObjectPath>.<FunctionName>"
	FString ToString() const;

	// Calls the function through ProcessEvent with the parameter block; fatal when not bound.
	template <class UObjectTemplate = UObject>
	void ProcessDelegate(void* Parameters) const
	{
		ProcessDelegateInternal(Parameters);
	}

	bool operator==(const FScriptDelegate& Other) const;
	bool operator!=(const FScriptDelegate& Other) const { return !(*this == Other); }

private:
	void ProcessDelegateInternal(void* Parameters) const;

	TWeakObjectPtr<UObject> Object;
	FName FunctionName;
};
