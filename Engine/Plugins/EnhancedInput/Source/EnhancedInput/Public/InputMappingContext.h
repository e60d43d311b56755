#pragma once

#include "CoreMinimal.h"
#include "EnhancedActionKeyMapping.h"
#include "UObject/Object.h"
#include "InputMappingContext.generated.h"

// A set of key mappings that a player turns on as a whole, with a priority, through the Enhanced
// Input subsystem.
UCLASS(BlueprintType)
class ENHANCEDINPUT_API UInputMappingContext : public UObject
{
	GENERATED_BODY()

public:
	const TArray<FEnhancedActionKeyMapping>& GetMappings() const { return Mappings; }

	// Appends a mapping and returns it, for adding triggers.
	FEnhancedActionKeyMapping& MapKey(const UInputAction* Action, FKey ToKey);

	void UnmapAll();

protected:
	UPROPERTY(EditAnywhere, Category = "Mappings")
	TArray<FEnhancedActionKeyMapping> Mappings;
};
