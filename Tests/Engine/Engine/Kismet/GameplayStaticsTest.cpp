/*
 * Runs the UGameplayStatics lookups against a small spawned world: which actors a class query
 * returns and in what order, and what a caller gets when the context object has no world or the
 * world has no game instance.
 */
#include "RecordingWorldFixture.h"

#include "Kismet/GameplayStatics.h"
#include "LifecycleRecordingActor.h"
#include "TickProbeActor.h"

using EngineGameplayStatics = FRecordingWorldFixture;

TEST_F(EngineGameplayStatics, AllActorsOfClassListsLiveActorsOfThatClassInSpawnOrder)
{
	ATickProbeActor* First = Spawn<ATickProbeActor>(TEXT("First"));
	Spawn<ALifecycleRecordingActor>(TEXT("Other"));
	ATickProbeActor* Gone = Spawn<ATickProbeActor>(TEXT("Gone"));
	ATickProbeActor* Last = Spawn<ATickProbeActor>(TEXT("Last"));
	Gone->Destroy();

	TArray<AActor*> Found;
	UGameplayStatics::GetAllActorsOfClass(World, ATickProbeActor::StaticClass(), Found);
	EXPECT_EQ(Found, (TArray<AActor*>{First, Last}));

	// Found still holds two actors from the call above. A count of 3 (First, Other and Last) shows
	// that the array is refilled, as appending would give 5, and that a base class also matches
	// derived actors.
	UGameplayStatics::GetAllActorsOfClass(World, AActor::StaticClass(), Found);
	EXPECT_EQ(Found.Num(), 3);
	EXPECT_EQ(UGameplayStatics::GetActorOfClass(World, ATickProbeActor::StaticClass()), First);
}

TEST_F(EngineGameplayStatics, ObjectWithoutAWorldGivesNeutralAnswers)
{
	UObject* Stray = NewObject<UObject>(GetTransientPackage(), TEXT("Stray"));
	// The null entry shows that the output is emptied even when there is no world to search.
	TArray<AActor*> Found = {nullptr};

	UGameplayStatics::GetAllActorsOfClass(Stray, AActor::StaticClass(), Found);

	EXPECT_TRUE(Found.IsEmpty());
	EXPECT_EQ(UGameplayStatics::GetWorldDeltaSeconds(Stray), 0.f);
	EXPECT_EQ(UGameplayStatics::GetTimeSeconds(nullptr), 0.0);
	EXPECT_EQ(UGameplayStatics::GetGameInstance(Stray), nullptr);
	EXPECT_EQ(UGameplayStatics::GetActorOfClass(Stray, AActor::StaticClass()), nullptr);
}

TEST_F(EngineGameplayStatics, GetGameInstanceIsNullInAWorldWithoutOne)
{
	AActor* Actor = Spawn<AActor>(TEXT("Plain"));
	EXPECT_EQ(UGameplayStatics::GetGameInstance(Actor), nullptr);
	EXPECT_EQ(Actor->GetGameInstance(), nullptr);
}
