/*
 * Sends a controller's pawn to a location in one call. It builds a navigation grid from the world
 * as it is now, searches it for a path and hands the points to the path following component kept
 * on the controller. The grid is rebuilt for each request, so nothing is cached between moves.
 */
#include "Blueprint/AIBlueprintHelperLibrary.h"

#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "Navigation/GridPathfinder.h"
#include "Navigation/NavigationGrid.h"
#include "Navigation/PathFollowingComponent.h"

DEFINE_LOG_CATEGORY_STATIC(LogAINavigation, Log, All);

namespace
{
	UPathFollowingComponent* FindOrAddPathFollowing(AController& Controller)
	{
		// Reusing the component lets a later request abort the move an earlier one started.
		UPathFollowingComponent* PathFollowing = Controller.FindComponentByClass<UPathFollowingComponent>();
		if (!PathFollowing)
		{
			PathFollowing = NewObject<UPathFollowingComponent>(&Controller, TEXT("PathFollowingComponent"));
			PathFollowing->RegisterComponent();
		}
		return PathFollowing;
	}
}

void UAIBlueprintHelperLibrary::SimpleMoveToLocation(AController* Controller, const FVector& Goal)
{
	APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	UWorld* World = Controller ? Controller->GetWorld() : nullptr;
	if (!Pawn || !World)
	{
		return;
	}
	UPathFollowingComponent* PathFollowing = FindOrAddPathFollowing(*Controller);
	// Aborting before the search means that a failed search also ends the previous move.
	PathFollowing->AbortMove();
	FNavigationGrid::FAgent Agent;
	Agent.Location = Pawn->GetActorLocation();
	Agent.Self = Pawn;
	const FNavigationGrid Grid = FNavigationGrid::Build(*World, Agent);
	TArray<FVector> Points;
	if (!FGridPathfinder::FindPath(Grid, Agent.Location, Goal, Points))
	{
		UE_LOG(LogAINavigation, Log, TEXT("SimpleMoveToLocation: no path for %s from %s to %s"), *Pawn->GetName(),
		       *Agent.Location.ToString(), *Goal.ToString());
		return;
	}
	PathFollowing->RequestMove(Points);
}
