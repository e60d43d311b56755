#pragma once

#include "CoreMinimal.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"

// Iterates the actors of a class in a world, in spawn order, skipping destroyed ones. The list is
// taken when the iterator is made: actors spawned meanwhile are not visited, and actors destroyed
// meanwhile are skipped.
template <typename ActorType>
class TActorIterator
{
public:
	explicit TActorIterator(const UWorld* InWorld, TSubclassOf<ActorType> InClass = ActorType::StaticClass())
	{
		if (!InWorld)
		{
			return;
		}
		for (ULevel* Level : InWorld->GetLevels())
		{
			for (AActor* Actor : Level->Actors)
			{
				if (Actor && Actor->IsA(InClass))
				{
					Actors.Add(Actor);
				}
			}
		}
		SkipDestroyed();
	}

	explicit operator bool() const { return Index < Actors.Num(); }

	ActorType* operator*() const { return CastChecked<ActorType>(Actors[Index]); }
	ActorType* operator->() const { return **this; }

	TActorIterator& operator++()
	{
		++Index;
		SkipDestroyed();
		return *this;
	}

private:
	void SkipDestroyed()
	{
		while (Index < Actors.Num() && (!IsValid(Actors[Index]) || Actors[Index]->IsActorBeingDestroyed()))
		{
			++Index;
		}
	}

	TArray<AActor*> Actors;
	int32 Index = 0;
};
