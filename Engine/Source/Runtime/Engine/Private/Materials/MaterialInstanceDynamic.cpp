/*
 * A material instance whose scalar values can be changed at run time. It stores only its own
 * overrides and leaves every other lookup to its parent, which may itself be an instance. Setting
 * a value also refreshes the render proxy.
 */
#include "Materials/MaterialInstanceDynamic.h"

#include "Materials/Material.h"

UMaterialInstanceDynamic* UMaterialInstanceDynamic::Create(UMaterialInterface* ParentMaterial, UObject* InOuter)
{
	return Create(ParentMaterial, InOuter, NAME_None);
}

UMaterialInstanceDynamic* UMaterialInstanceDynamic::Create(UMaterialInterface* ParentMaterial, UObject* InOuter, FName Name)
{
	// Without an outer the instance is placed in the transient package.
	UObject* Outer = InOuter ? InOuter : GetTransientPackageAsObject();
	UMaterialInstanceDynamic* Instance = NewObject<UMaterialInstanceDynamic>(Outer, Name);
	Instance->Parent = ParentMaterial;
	return Instance;
}

void UMaterialInstanceDynamic::SetScalarParameterValue(FName ParameterName, float Value)
{
	FScalarParameterValue* Existing = ScalarParameterValues.FindByPredicate([ParameterName](const FScalarParameterValue& Entry)
	                                                                        { return Entry.ParameterName == ParameterName; });
	if (!Existing)
	{
		Existing = &ScalarParameterValues.AddDefaulted_GetRef();
		Existing->ParameterName = ParameterName;
	}
	// A name unknown to the material is stored as well, but does not affect drawing, since
	// ComputeRenderValues goes through the material's own parameters.
	Existing->ParameterValue = Value;
	// This must follow the store, because it recomputes the drawing values from the current
	// overrides.
	UpdateRenderProxy();
}

float UMaterialInstanceDynamic::K2_GetScalarParameterValue(FName ParameterName)
{
	// An unknown name gives 0, which cannot be told apart from a parameter set to 0.
	float Value = 0.f;
	GetScalarParameterValue(ParameterName, Value);
	return Value;
}

UMaterialInterface* UMaterialInstanceDynamic::GetParent() const
{
	return Parent;
}

UMaterial* UMaterialInstanceDynamic::GetMaterial()
{
	return Parent ? Parent->GetMaterial() : nullptr;
}

const UMaterial* UMaterialInstanceDynamic::GetMaterial() const
{
	// The cast to a const pointer selects the const overload of GetMaterial.
	return Parent ? static_cast<const UMaterialInterface*>(Parent.Get())->GetMaterial() : nullptr;
}

bool UMaterialInstanceDynamic::GetScalarParameterValue(FName ParameterName, float& OutValue) const
{
	for (const FScalarParameterValue& Entry : ScalarParameterValues)
	{
		if (Entry.ParameterName == ParameterName)
		{
			OutValue = Entry.ParameterValue;
			return true;
		}
	}
	// The nearest override wins: with 2 here, 3 in the parent instance and 1 in the material, the
	// result is 2.
	return Parent && Parent->GetScalarParameterValue(ParameterName, OutValue);
}
