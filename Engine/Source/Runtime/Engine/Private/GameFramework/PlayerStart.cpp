/*
 * Gives the actor a bare scene component as its root.
 */
#include "GameFramework/PlayerStart.h"

#include "Components/SceneComponent.h"

APlayerStart::APlayerStart()
{
	CreateRoot();
}

APlayerStart::APlayerStart(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	CreateRoot();
}

void APlayerStart::CreateRoot()
{
	// Default subobjects can only be created during construction, hence the call from both
	// constructors.
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("SceneComponent"));
}
