/*
 * Connects the game's viewport to its world and keeps the widgets shown on it, sorted by order.
 * Widgets and their orders sit in two parallel arrays, which each change must update together.
 */
#include "Engine/GameViewportClient.h"

#include "Engine/GameInstance.h"
#include "Engine/WorldContext.h"

UGameViewportClient::UGameViewportClient(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

void UGameViewportClient::Init(FWorldContext& InWorldContext, UGameInstance* OwningGameInstance, bool bCreateNewAudioDevice)
{
	// Only the address is kept, so the context must outlive its use here.
	WorldContext = &InWorldContext;
	GameInstance = OwningGameInstance;
}

UWorld* UGameViewportClient::GetWorld() const
{
	return WorldContext ? WorldContext->World() : nullptr;
}

UGameInstance* UGameViewportClient::GetGameInstance() const
{
	return GameInstance;
}

// Ignores null and widgets already present, whose order then stays as it was. With orders 0, 5, 5,
// 10, a new 5 goes in at index 3.
void UGameViewportClient::AddViewportWidgetContent(UObject* Widget, int32 ZOrder)
{
	if (!Widget || ViewportWidgets.Contains(Widget))
	{
		return;
	}
	// After every widget of the same order: the later one is drawn over it.
	int32 Index = 0;
	while (Index < ViewportWidgetOrders.Num() && ViewportWidgetOrders[Index] <= ZOrder)
	{
		++Index;
	}
	ViewportWidgets.Insert(Widget, Index);
	ViewportWidgetOrders.Insert(ZOrder, Index);
}

void UGameViewportClient::RemoveViewportWidgetContent(UObject* Widget)
{
	const int32 Index = ViewportWidgets.IndexOfByKey(Widget);
	if (Index != INDEX_NONE)
	{
		ViewportWidgets.RemoveAt(Index);
		ViewportWidgetOrders.RemoveAt(Index);
	}
}

void UGameViewportClient::RemoveAllViewportWidgets()
{
	ViewportWidgets.Reset();
	ViewportWidgetOrders.Reset();
}

TArray<UObject*> UGameViewportClient::GetViewportWidgetContent() const
{
	TArray<UObject*> Widgets;
	for (UObject* Widget : ViewportWidgets)
	{
		Widgets.Add(Widget);
	}
	return Widgets;
}
