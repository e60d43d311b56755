/*
 * Checks the order and number of lifecycle notifications from spawning an actor to its begun play,
 * and the rules for components and spawn requests around it. Recording actors and components write
 * their events to the shared log, and tests compare that log with an expected list. Play may begin
 * before or after the spawn, and both orders must give the same sequence. Tests that care about
 * later events clear the log after spawning.
 */
#include "RecordingWorldFixture.h"

#include "LifecycleRecordingActor.h"
#include "LifecycleRecordingComponent.h"
#include "TickProbeComponent.h"

namespace
{
	// What one actor with the two recording components sees from spawn to begun play.
	const TArray<FString> SpawnToBeginPlay = {
	    TEXT("Root OnComponentCreated"),
	    TEXT("Child OnComponentCreated"),
	    TEXT("Root OnRegister"),
	    TEXT("Child OnRegister"),
	    TEXT("Root InitializeComponent"),
	    TEXT("Child InitializeComponent"),
	    TEXT("Recorder PostInitializeComponents"),
	    TEXT("Root Event ReceiveBeginPlay"),
	    TEXT("Root BeginPlay"),
	    TEXT("Child Event ReceiveBeginPlay"),
	    TEXT("Child BeginPlay"),
	    TEXT("Recorder Event ReceiveBeginPlay"),
	    TEXT("Recorder BeginPlay"),
	};

	struct FSpawnOrderCase
	{
		const char* Name;
		// True when the actor enters a world that is already playing, so its play begins as part
		// of the spawn.
		bool bBeginPlayBeforeSpawn;
	};

	class WorldLifecycleOrder : public FRecordingWorldFixture, public testing::WithParamInterface<FSpawnOrderCase>
	{
	};

	// Joining both lists into text compares content and order in one check, so a missing, repeated
	// or swapped event fails it.
	FString Joined(const TArray<FString>& Entries)
	{
		FString Result;
		for (const FString& Entry : Entries)
		{
			Result += Entry + TEXT("\n");
		}
		return Result;
	}
}

TEST_P(WorldLifecycleOrder, CreationRegistrationAndBeginPlayComeOnceInEngineOrder)
{
	if (GetParam().bBeginPlayBeforeSpawn)
	{
		World->BeginPlay();
	}
	ALifecycleRecordingActor* Actor = Spawn<ALifecycleRecordingActor>(TEXT("Recorder"));
	ASSERT_NE(Actor, nullptr);
	if (!GetParam().bBeginPlayBeforeSpawn)
	{
		EXPECT_FALSE(Actor->HasActorBegunPlay());
		World->BeginPlay();
	}
	// A repeated call must add nothing to the log, in either order of spawning and beginning play.
	World->BeginPlay();

	EXPECT_EQ(Joined(FEngineTestEventLog::Entries()), Joined(SpawnToBeginPlay));
	EXPECT_TRUE(Actor->HasActorBegunPlay());
	EXPECT_TRUE(Actor->Root->HasBegunPlay());
	EXPECT_TRUE(Actor->Child->HasBegunPlay());
}

INSTANTIATE_TEST_SUITE_P(EngineSpawnTiming, WorldLifecycleOrder,
                         testing::Values(FSpawnOrderCase{"SpawnThenBeginPlay", false}, FSpawnOrderCase{"BeginPlayThenSpawn", true}),
                         [](const testing::TestParamInfo<FSpawnOrderCase>& Info) { return std::string(Info.param.Name); });

using EngineWorldLifecycle = FRecordingWorldFixture;

TEST_F(EngineWorldLifecycle, SpawnedActorOwnsItsConstructorComponentsWithTheRootAtTheSpawnTransform)
{
	ALifecycleRecordingActor* Actor = Spawn<ALifecycleRecordingActor>(TEXT("Recorder"), FVector(10.0, 20.0, 30.0));
	ASSERT_NE(Actor, nullptr);

	EXPECT_EQ(Actor->GetOuter(), World->PersistentLevel);
	EXPECT_EQ(Actor->GetWorld(), World);
	EXPECT_EQ(Actor->GetRootComponent(), Actor->Root);
	EXPECT_EQ(Actor->Root->GetOwner(), Actor);
	EXPECT_EQ(Actor->Child->GetAttachParent(), Actor->Root);
	TArray<UActorComponent*> Components;
	Actor->GetComponents(Components);
	EXPECT_EQ(Components.Num(), 2);
	EXPECT_TRUE(Components.Contains(Actor->Root.Get()));
	EXPECT_TRUE(Components.Contains(Actor->Child.Get()));
	EXPECT_TRUE(Actor->GetActorLocation().Equals(FVector(10.0, 20.0, 30.0)));
	// The child is attached to the root without an offset, so it ends up at the spawn location
	// too.
	EXPECT_TRUE(Actor->Child->GetComponentLocation().Equals(FVector(10.0, 20.0, 30.0)));
}

TEST_F(EngineWorldLifecycle, ComponentAddedAfterBeginPlayIsCreatedRegisteredAndBeginsPlayOnRegistration)
{
	World->BeginPlay();
	ALifecycleRecordingActor* Actor = Spawn<ALifecycleRecordingActor>(TEXT("Recorder"));
	// The events of the spawn itself would otherwise break the check below that creating a
	// component logs nothing.
	FEngineTestEventLog::Clear();

	ULifecycleRecordingComponent* Late = NewObject<ULifecycleRecordingComponent>(Actor, TEXT("Late"));
	EXPECT_EQ(Late->GetOwner(), Actor);
	// Creating the object sends no notification; OnComponentCreated arrives with
	// RegisterComponent.
	EXPECT_TRUE(FEngineTestEventLog::Entries().IsEmpty());
	Late->RegisterComponent();

	const TArray<FString> Expected = {
	    TEXT("OnComponentCreated"), TEXT("OnRegister"), TEXT("InitializeComponent"), TEXT("Event ReceiveBeginPlay"), TEXT("BeginPlay"),
	};
	EXPECT_EQ(Joined(FEngineTestEventLog::EventsOf(TEXT("Late"))), Joined(Expected));
	// Root, Child and Late all match the class, and the search must return the root.
	EXPECT_EQ(Actor->FindComponentByClass<ULifecycleRecordingComponent>(), Actor->Root);
	TArray<ULifecycleRecordingComponent*> Recorders;
	Actor->GetComponents(Recorders);
	EXPECT_TRUE(Recorders.Contains(Late));

	TickFrames(2);
	// Registration also enabled ticking, so two frames give two ticks.
	EXPECT_EQ(Late->TickCount, 2);
}

TEST_F(EngineWorldLifecycle, ComponentRegisteredBeforeWorldBeginPlayWaitsForTheActorsBeginPlay)
{
	AActor* Actor = Spawn<AActor>(TEXT("Plain"));
	UTickProbeComponent* Probe = NewObject<UTickProbeComponent>(Actor, TEXT("Probe"));
	Probe->RegisterComponent();
	EXPECT_EQ(Probe->CreatedCount, 1);
	// The world is not playing yet, so registering creates the component but does not begin its
	// play.
	EXPECT_EQ(Probe->BeginPlayCount, 0);

	World->BeginPlay();
	World->BeginPlay();
	EXPECT_EQ(Probe->CreatedCount, 1);
	EXPECT_EQ(Probe->BeginPlayCount, 1);

	// Registering again changes nothing: neither notification repeats.
	Probe->UnregisterComponent();
	Probe->RegisterComponent();
	EXPECT_EQ(Probe->CreatedCount, 1);
	EXPECT_EQ(Probe->BeginPlayCount, 1);
}

TEST_F(EngineWorldLifecycle, ComponentCreatedOutsideAnyActorHasNoOwnerAndDoesNotRegister)
{
	// The outer object is the world, not an actor, so no owner can be found and registration is
	// refused before any notification.
	UTickProbeComponent* Stray = NewObject<UTickProbeComponent>(World, TEXT("Stray"));
	EXPECT_EQ(Stray->GetOwner(), nullptr);
	Stray->RegisterComponent();
	EXPECT_FALSE(Stray->IsRegistered());
	EXPECT_EQ(Stray->CreatedCount, 0);
}

TEST_F(EngineWorldLifecycle, ActorSpawnedByABeginPlayBeginsPlayOnce)
{
	ALifecycleRecordingActor* First = Spawn<ALifecycleRecordingActor>(TEXT("First"));
	// The delegate spawns the second actor while the world is in the middle of beginning play.
	// Such an actor could be started both by its own spawn and by the world, so the counts below
	// must be exactly one.
	World->OnWorldBeginPlay.AddLambda([this]() { Spawn<ALifecycleRecordingActor>(TEXT("Second")); });
	World->BeginPlay();

	ALifecycleRecordingActor* Second = FindObject<ALifecycleRecordingActor>(World->PersistentLevel, TEXT("Second"));
	ASSERT_NE(Second, nullptr);
	EXPECT_TRUE(First->HasActorBegunPlay());
	EXPECT_TRUE(Second->HasActorBegunPlay());
	EXPECT_EQ(FEngineTestEventLog::Count(TEXT("First BeginPlay")), 1);
	EXPECT_EQ(FEngineTestEventLog::Count(TEXT("Second BeginPlay")), 1);
}

struct FRefusedSpawnCase
{
	const char* Name;
	// A function pointer puts off the StaticClass call until the test runs, as the case list is
	// built during static initialisation. Null stands for spawning with no class at all.
	UClass* (*Class)();
};

class WorldRefusedSpawn : public FRecordingWorldFixture, public testing::WithParamInterface<FRefusedSpawnCase>
{
};

TEST_P(WorldRefusedSpawn, GivesNoActor)
{
	UClass* Class = GetParam().Class ? GetParam().Class() : nullptr;
	// The typed null selects the overload that takes a transform pointer.
	EXPECT_EQ(World->SpawnActor(Class, static_cast<const FTransform*>(nullptr)), nullptr);
	EXPECT_EQ(World->GetActorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(EngineSpawnClasses, WorldRefusedSpawn,
                         testing::Values(FRefusedSpawnCase{"NoClass", nullptr},
                                         FRefusedSpawnCase{"NotAnActor", &UTickProbeComponent::StaticClass}),
                         [](const testing::TestParamInfo<FRefusedSpawnCase>& Info) { return std::string(Info.param.Name); });

TEST_F(EngineWorldLifecycle, SpawnNameTakenIsRefusedOrMadeUniqueByNameMode)
{
	Spawn<AActor>(TEXT("Taken"));

	FActorSpawnParameters Refused;
	Refused.Name = TEXT("Taken");
	// This mode turns a name clash into a null result, while Requested below treats the name as a
	// wish and picks another.
	Refused.NameMode = ESpawnActorNameMode::Required_ReturnNull;
	EXPECT_EQ(World->SpawnActor<AActor>(Refused), nullptr);

	FActorSpawnParameters Requested;
	Requested.Name = TEXT("Taken");
	Requested.NameMode = ESpawnActorNameMode::Requested;
	AActor* Renamed = World->SpawnActor<AActor>(Requested);
	ASSERT_NE(Renamed, nullptr);
	EXPECT_NE(Renamed->GetName(), FString(TEXT("Taken")));
	// The first actor and the renamed one count; the refused spawn must leave nothing behind.
	EXPECT_EQ(World->GetActorCount(), 2);
}

TEST_F(EngineWorldLifecycle, DeferredSpawnWaitsForFinishSpawning)
{
	World->BeginPlay();
	ALifecycleRecordingActor* Actor =
	    World->SpawnActorDeferred<ALifecycleRecordingActor>(ALifecycleRecordingActor::StaticClass(), FTransform::Identity);
	ASSERT_NE(Actor, nullptr);
	// Until FinishSpawning the actor exists but is neither initialised nor playing, even in a
	// world that has begun play, which leaves time to set it up.
	EXPECT_FALSE(Actor->IsActorInitialized());
	EXPECT_FALSE(Actor->HasActorBegunPlay());

	// The transform given here replaces the identity passed at the deferred spawn, so the actor
	// ends at x = 5.
	Actor->FinishSpawning(FTransform(FVector(5.0, 0.0, 0.0)));
	EXPECT_TRUE(Actor->IsActorInitialized());
	EXPECT_TRUE(Actor->HasActorBegunPlay());
	EXPECT_TRUE(Actor->GetActorLocation().Equals(FVector(5.0, 0.0, 0.0)));
}
