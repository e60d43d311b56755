#pragma once

#include "CoreMinimal.h"
#include "CommonUserWidget.h"
#include "Delegates/Delegate.h"
#include "CommonActivatableWidget.generated.h"

// A widget that is switched on and off as the screen it belongs to comes and goes (a menu, a
// dialog). Activation and deactivation each run the native hook, the Blueprint event and the
// native event, in that order, and only on a change. Game thread only.
UCLASS(meta = (DisableNativeTick))
class COMMONUI_API UCommonActivatableWidget : public UCommonUserWidget
{
	GENERATED_BODY()

public:
	UCommonActivatableWidget(const FObjectInitializer& ObjectInitializer);

	UFUNCTION(BlueprintCallable, Category = ActivatableWidget)
	void ActivateWidget();

	UFUNCTION(BlueprintCallable, Category = ActivatableWidget)
	void DeactivateWidget();

	UFUNCTION(BlueprintCallable, Category = ActivatableWidget)
	bool IsActivated() const;

	FSimpleMulticastDelegate& OnActivated() const { return OnActivatedEvent; }
	FSimpleMulticastDelegate& OnDeactivated() const { return OnDeactivatedEvent; }

	UFUNCTION(BlueprintImplementableEvent, Category = ActivatableWidget, meta = (DisplayName = "On Activated"))
	void BP_OnActivated();

	UFUNCTION(BlueprintImplementableEvent, Category = ActivatableWidget, meta = (DisplayName = "On Deactivated"))
	void BP_OnDeactivated();

	// Activated as soon as it is constructed on screen.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Activation)
	bool bAutoActivate;

protected:
	// Overrides call the base's.
	virtual void NativeConstruct() override;
	virtual void NativeDestruct() override;
	virtual void NativeOnActivated();
	virtual void NativeOnDeactivated();

private:
	bool bIsActive = false;
	mutable FSimpleMulticastDelegate OnActivatedEvent;
	mutable FSimpleMulticastDelegate OnDeactivatedEvent;
};
