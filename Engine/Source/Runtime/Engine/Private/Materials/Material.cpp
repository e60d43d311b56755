/*
 * The root of a material chain, holding base colours and scalar defaults. ComputeRenderValues
 * combines them with the overrides of the instance being drawn.
 */
#include "Materials/Material.h"

UMaterial::UMaterial() : BaseColor(FMaterialRenderValues().BaseColor), EmissiveColor(FMaterialRenderValues().EmissiveColor) {}

UMaterial* UMaterial::GetMaterial()
{
	return this;
}

const UMaterial* UMaterial::GetMaterial() const
{
	return this;
}

bool UMaterial::GetScalarParameterValue(FName ParameterName, float& OutValue) const
{
	// With duplicate names the first entry wins. OutValue stays untouched if none matches.
	for (const FMaterialScalarParameter& Parameter : ScalarParameters)
	{
		if (Parameter.ParameterName == ParameterName)
		{
			OutValue = Parameter.DefaultValue;
			return true;
		}
	}
	return false;
}

FMaterialRenderValues UMaterial::ComputeRenderValues(const UMaterialInterface& Instance) const
{
	FMaterialRenderValues Values;
	Values.BaseColor = BaseColor;
	Values.EmissiveColor = EmissiveColor;
	for (const FMaterialScalarParameter& Parameter : ScalarParameters)
	{
		if (Parameter.Target == EMaterialScalarTarget::None)
		{
			continue;
		}
		// Starting from the default matters because the lookup leaves Scale alone when it finds
		// nothing.
		float Scale = Parameter.DefaultValue;
		Instance.GetScalarParameterValue(Parameter.ParameterName, Scale);
		// Alpha is not drawn: only the colour channels scale.
		FLinearColor& Scaled = Parameter.Target == EMaterialScalarTarget::BaseColor ? Values.BaseColor : Values.EmissiveColor;
		// Parameters with the same target multiply together: scales of 2 and 0.5 on one colour
		// cancel out.
		Scaled.R *= Scale;
		Scaled.G *= Scale;
		Scaled.B *= Scale;
	}
	return Values;
}
