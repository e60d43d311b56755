#pragma once

#include "CoreMinimal.h"
#include "MaterialScalarParameter.generated.h"

// What a material's scalar parameter multiplies.
UENUM(BlueprintType)
enum class EMaterialScalarTarget : uint8
{
	None,
	BaseColor,
	EmissiveColor,
};

// A scalar parameter of a material: its name, its value unless an instance overrides it, and the
// colour it scales.
USTRUCT(BlueprintType)
struct ENGINE_API FMaterialScalarParameter
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Material)
	FName ParameterName;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Material)
	float DefaultValue = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Material)
	EMaterialScalarTarget Target = EMaterialScalarTarget::None;
};
