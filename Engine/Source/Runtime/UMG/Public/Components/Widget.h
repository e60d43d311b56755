#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Widget.generated.h"

// The base of everything drawn in the user interface. The stand-in has no drawing: widgets are
// objects with a lifecycle that content and the game drive.
UCLASS(Abstract, BlueprintType, Blueprintable, DefaultToInstanced)
class UMG_API UWidget : public UObject
{
	GENERATED_BODY()

public:
	UWidget(const FObjectInitializer& ObjectInitializer);

	// The world of the outer the widget was created in (its game instance, world or widget).
	virtual UWorld* GetWorld() const override;
};
