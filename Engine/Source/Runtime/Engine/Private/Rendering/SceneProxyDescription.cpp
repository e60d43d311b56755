/*
 * Joins the two names with a dot, and leaves out the owner when GetOwner returns null.
 */
#include "Rendering/SceneProxyDescription.h"

#include "Components/ActorComponent.h"
#include "GameFramework/Actor.h"

FString DescribeSceneProxyOwner(const UActorComponent& Component)
{
	const AActor* Owner = Component.GetOwner();
	return Owner ? Owner->GetName() + TEXT(".") + Component.GetName() : Component.GetName();
}
