#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Templates/SubclassOf.h"
#include "UserWidget.generated.h"

// A widget that content builds: created with CreateWidget, initialised once, constructed each time
// it goes on screen (AddToViewport) and destructed when it leaves (RemoveFromParent). Each step
// runs the native hook first, then the Blueprint event. Game thread only.
UCLASS(Abstract, editinlinenew, BlueprintType, Blueprintable)
class UMG_API UUserWidget : public UWidget
{
	GENERATED_BODY()

public:
	UUserWidget(const FObjectInitializer& ObjectInitializer);

	// Once per widget; CreateWidget calls it. False when it had run already.
	virtual bool Initialize();
	bool IsInitialized() const { return bInitialized; }

	// Puts the widget on the game's viewport, over those of a lower order; refused when it is there.
	UFUNCTION(BlueprintCallable, Category = "User Interface|Viewport")
	void AddToViewport(int32 ZOrder = 0);

	UFUNCTION(BlueprintCallable, Category = "User Interface|Viewport")
	void RemoveFromParent();

	UFUNCTION(BlueprintPure, Category = "User Interface|Viewport")
	bool IsInViewport() const;

	UFUNCTION(BlueprintImplementableEvent, Category = "User Interface", meta = (DisplayName = "On Initialized"))
	void OnInitialized();

	UFUNCTION(BlueprintImplementableEvent, Category = "User Interface", meta = (DisplayName = "Construct"))
	void Construct();

	UFUNCTION(BlueprintImplementableEvent, Category = "User Interface", meta = (DisplayName = "Destruct"))
	void Destruct();

	// A widget of the class, outered to the owner (a world's widgets belong to its game instance),
	// and initialised. Null, with an error, for no class, an abstract class or one that is no user widget.
	static UUserWidget* CreateWidgetInstance(UWidget& OwningWidget, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName);
	static UUserWidget* CreateWidgetInstance(UWorld& World, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName);
	static UUserWidget* CreateWidgetInstance(UGameInstance& GameInstance, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName);

protected:
	// Overrides call the base's.
	virtual void NativeOnInitialized();
	virtual void NativeConstruct();
	virtual void NativeDestruct();

private:
	static UUserWidget* CreateInstanceInternal(UObject* Outer, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName);

	bool bInitialized = false;
	bool bInViewport = false;
};

template <typename WidgetT = UUserWidget, typename OwnerType = UObject*>
WidgetT* CreateWidget(OwnerType OwningObject, TSubclassOf<UUserWidget> UserWidgetClass = WidgetT::StaticClass(),
                      FName WidgetName = NAME_None)
{
	static_assert(std::is_base_of_v<UUserWidget, WidgetT>, "CreateWidget can only be used to create UserWidget instances.");
	if (!OwningObject)
	{
		return nullptr;
	}
	return Cast<WidgetT>(UUserWidget::CreateWidgetInstance(*OwningObject, UserWidgetClass, WidgetName));
}
