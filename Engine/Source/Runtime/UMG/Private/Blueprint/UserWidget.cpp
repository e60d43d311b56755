/*
 * Creates user widgets and drives their lifecycle. The CreateWidgetInstance overloads differ only
 * in the outer object they choose; the shared path checks the class, constructs the widget and
 * initializes it once. AddToViewport and RemoveFromParent then form a pair guarded by bInViewport,
 * which can repeat: each showing runs the construct step and each removal the destruct step, while
 * initialization is not run again.
 */
#include "Blueprint/UserWidget.h"

#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"

DEFINE_LOG_CATEGORY_STATIC(LogUMG, Log, All);

UUserWidget::UUserWidget(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

bool UUserWidget::Initialize()
{
	if (bInitialized)
	{
		return false;
	}
	// Set before the callback, so a nested Initialize call from it returns false instead of
	// recursing.
	bInitialized = true;
	NativeOnInitialized();
	return true;
}

void UUserWidget::AddToViewport(int32 ZOrder)
{
	UGameViewportClient* Viewport = GEngine ? GEngine->GameViewport : nullptr;
	if (!Viewport)
	{
		UE_LOG(LogUMG, Warning, TEXT("AddToViewport: %s cannot be shown: the engine has no game viewport"), *GetName());
		return;
	}
	if (bInViewport)
	{
		UE_LOG(LogUMG, Warning, TEXT("AddToViewport: %s is already on the viewport; remove it first"), *GetName());
		return;
	}
	Viewport->AddViewportWidgetContent(this, ZOrder);
	// Set before NativeConstruct, so a widget that removes itself while constructing is seen as
	// shown and really is removed.
	bInViewport = true;
	NativeConstruct();
}

void UUserWidget::RemoveFromParent()
{
	if (!bInViewport)
	{
		return;
	}
	// Cleared first, so a nested RemoveFromParent returns at once. The destruct step still runs
	// when the game viewport is already gone.
	bInViewport = false;
	if (UGameViewportClient* Viewport = GEngine ? GEngine->GameViewport : nullptr)
	{
		Viewport->RemoveViewportWidgetContent(this);
	}
	NativeDestruct();
}

bool UUserWidget::IsInViewport() const
{
	return bInViewport;
}

void UUserWidget::NativeOnInitialized()
{
	OnInitialized();
}

void UUserWidget::NativeConstruct()
{
	// An override of NativeConstruct has to call this one for Construct to run; the other two
	// Native methods work the same way.
	Construct();
}

void UUserWidget::NativeDestruct()
{
	Destruct();
}

UUserWidget* UUserWidget::CreateWidgetInstance(UWidget& OwningWidget, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName)
{
	return CreateInstanceInternal(&OwningWidget, UserWidgetClass, WidgetName);
}

UUserWidget* UUserWidget::CreateWidgetInstance(UWorld& World, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName)
{
	UGameInstance* GameInstance = World.GetGameInstance();
	// The world becomes the outer only when it has no game instance. The cast gives both branches
	// of the conditional a common pointer type.
	return CreateInstanceInternal(GameInstance ? static_cast<UObject*>(GameInstance) : &World, UserWidgetClass, WidgetName);
}

UUserWidget* UUserWidget::CreateWidgetInstance(UGameInstance& GameInstance, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName)
{
	return CreateInstanceInternal(&GameInstance, UserWidgetClass, WidgetName);
}

UUserWidget* UUserWidget::CreateInstanceInternal(UObject* Outer, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName)
{
	UClass* Class = UserWidgetClass.Get();
	// The null test comes first because IsChildOf and the abstract check below dereference Class.
	if (!Class || !Class->IsChildOf(UUserWidget::StaticClass()))
	{
		UE_LOG(LogUMG, Error, TEXT("CreateWidget: %s is not a user widget class"), Class ? *Class->GetPathName() : TEXT("None"));
		return nullptr;
	}
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogUMG, Error, TEXT("CreateWidget: %s is abstract; create a widget of one of its subclasses"), *Class->GetPathName());
		return nullptr;
	}
	UUserWidget* Widget = NewObject<UUserWidget>(Outer, Class, WidgetName);
	if (Widget)
	{
		// Initializing here means a caller receives a widget whose initialization callback has
		// already run, before it can be added to the viewport.
		Widget->Initialize();
	}
	return Widget;
}
