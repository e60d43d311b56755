#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "GameViewportClient.generated.h"

class UWorld;
struct FWorldContext;

// The game's view of its world, made by the engine of the class its GameViewportClientClassName
// names. The stand-in draws nothing: it is the place the game's world and its on-screen widgets
// (front to back by their order) are found. Game thread only.
UCLASS(Within = Engine, transient, config = Engine)
class ENGINE_API UGameViewportClient : public UObject
{
	GENERATED_BODY()

public:
	UGameViewportClient(const FObjectInitializer& ObjectInitializer);

	// Once, when the engine has made the game instance whose world this client shows.
	virtual void Init(FWorldContext& WorldContext, UGameInstance* OwningGameInstance, bool bCreateNewAudioDevice = true);

	virtual UWorld* GetWorld() const override;
	UGameInstance* GetGameInstance() const;

	// Widgets on screen, kept alive while there; a higher order is drawn over a lower one.
	void AddViewportWidgetContent(UObject* Widget, int32 ZOrder = 0);
	void RemoveViewportWidgetContent(UObject* Widget);
	void RemoveAllViewportWidgets();
	// Back to front.
	TArray<UObject*> GetViewportWidgetContent() const;

private:
	UPROPERTY(Transient)
	TObjectPtr<UGameInstance> GameInstance;

	UPROPERTY(Transient)
	TArray<TObjectPtr<UObject>> ViewportWidgets;

	TArray<int32> ViewportWidgetOrders;
	FWorldContext* WorldContext = nullptr;
};
