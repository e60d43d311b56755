/*
 * Checks how actors, components and whole worlds end: which events are logged, in what order, and
 * what the collector frees afterwards. Destroying ends play and unregisters at once, but the
 * objects stay in memory until CollectGarbage runs, so tests may still read them in between. Tests
 * usually spawn a recording actor, clear the log, destroy something and compare the log with an
 * expected list. Weak pointers then show whether the collection released the objects.
 */
#include "RecordingWorldFixture.h"

#include "EngineUtils.h"
#include "LifecycleRecordingActor.h"
#include "LifecycleRecordingComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

namespace
{
	// One text for the whole list makes the comparison sensitive to order as well as to missing or
	// extra events.
	FString Joined(const TArray<FString>& Entries)
	{
		FString Result;
		for (const FString& Entry : Entries)
		{
			Result += Entry + TEXT("\n");
		}
		return Result;
	}

	// Play ends for the actor first, then for its components, before anything is unregistered.
	TArray<FString> EndPlayThenUnregister(int32 Reason)
	{
		// The reason becomes part of the text, so reason 0 gives entries such as "Root EndPlay 0".
		// The actor's script event comes first but its own EndPlay entry comes last, after those
		// of both components.
		const FString EndPlay = FString::Printf(TEXT(" EndPlay %d"), Reason);
		return {
		    TEXT("Recorder Event ReceiveEndPlay"), TEXT("Root Event ReceiveEndPlay"), TEXT("Root") + EndPlay,
		    TEXT("Child Event ReceiveEndPlay"),    TEXT("Child") + EndPlay,           TEXT("Recorder") + EndPlay,
		};
	}
}

using EngineWorldTeardown = FRecordingWorldFixture;

TEST_F(EngineWorldTeardown, DestroyEndsPlayUnregistersAndDestroysComponentsThenCollectionBeginsDestroy)
{
	World->BeginPlay();
	ALifecycleRecordingActor* Actor = Spawn<ALifecycleRecordingActor>(TEXT("Recorder"));
	TWeakObjectPtr<ALifecycleRecordingActor> WeakActor = Actor;
	TWeakObjectPtr<ULifecycleRecordingComponent> WeakRoot = Actor->Root.Get();
	FEngineTestEventLog::Clear();

	EXPECT_TRUE(Actor->Destroy());

	TArray<FString> Expected = EndPlayThenUnregister(int32(EEndPlayReason::Destroyed));
	Expected.Append({
	    TEXT("Recorder Event ReceiveDestroyed"),
	    TEXT("Recorder Destroyed"),
	    TEXT("Root OnUnregister"),
	    TEXT("Child OnUnregister"),
	    TEXT("Root OnComponentDestroyed"),
	    TEXT("Child OnComponentDestroyed"),
	});
	EXPECT_EQ(Joined(FEngineTestEventLog::Entries()), Joined(Expected));
	EXPECT_TRUE(Actor->IsPendingKillPending());
	EXPECT_FALSE(IsValid(Actor));
	EXPECT_EQ(World->GetActorCount(), 0);
	EXPECT_FALSE(TActorIterator<AActor>(World));
	// Destroying an actor that is already being destroyed still reports success.
	EXPECT_TRUE(Actor->Destroy());

	FEngineTestEventLog::Clear();
	CollectGarbage(RF_NoFlags);

	EXPECT_EQ(FEngineTestEventLog::Count(TEXT("Recorder BeginDestroy")), 1);
	EXPECT_EQ(FEngineTestEventLog::Count(TEXT("Root BeginDestroy")), 1);
	EXPECT_EQ(FEngineTestEventLog::Count(TEXT("Child BeginDestroy")), 1);
	// One BeginDestroy each for the actor, Root and Child, and nothing else: ending play must not
	// be logged again during collection.
	EXPECT_EQ(FEngineTestEventLog::Entries().Num(), 3);
	EXPECT_FALSE(WeakActor.IsValid());
	EXPECT_FALSE(WeakRoot.IsValid());
}

TEST_F(EngineWorldTeardown, LiveActorsSurviveCollectionWhileTheWorldLives)
{
	World->BeginPlay();
	TWeakObjectPtr<ALifecycleRecordingActor> Actor = Spawn<ALifecycleRecordingActor>(TEXT("Recorder"));
	// Late was not made by the actor's constructor, so this also covers components added at run
	// time; the actor must keep them alive.
	ULifecycleRecordingComponent* Late = NewObject<ULifecycleRecordingComponent>(Actor.Get(), TEXT("Late"));
	Late->RegisterComponent();
	TWeakObjectPtr<ULifecycleRecordingComponent> WeakLate = Late;

	CollectGarbage(RF_NoFlags);

	EXPECT_TRUE(Actor.IsValid());
	EXPECT_TRUE(WeakLate.IsValid());
	EXPECT_EQ(FEngineTestEventLog::Count(TEXT("Late BeginDestroy")), 0);
	EXPECT_EQ(FEngineTestEventLog::Count(TEXT("Recorder BeginDestroy")), 0);
}

TEST_F(EngineWorldTeardown, DestroyedActorEmptiesItsOwnSlotOfTheLevelWhereverTheListMovedIt)
{
	AActor* Spawned[4];
	for (int32 Index = 0; Index < 4; ++Index)
	{
		Spawned[Index] = Spawn<AActor>(*FString::Printf(TEXT("Actor%d"), Index));
	}
	// A reference, so that Listed sees the level's current array and the test can alter it
	// directly.
	TArray<TObjectPtr<AActor>>& Actors = World->PersistentLevel->Actors;
	const auto Listed = [&Actors]()
	{
		TArray<AActor*> Result;
		for (AActor* Actor : Actors)
		{
			Result.Add(Actor);
		}
		return Result;
	};

	Spawned[1]->Destroy();
	// Destroying empties the slot instead of removing it, so the later actors keep their positions
	// until the end of the frame.
	EXPECT_EQ(Listed(), (TArray<AActor*>{Spawned[0], nullptr, Spawned[2], Spawned[3]}));
	// The end of the frame closes the gap and moves the later actors up.
	TickFrames(1);
	// The list is now actors 0, 2 and 3, so actor 3 sits at index 2 although it was added at index
	// 3.
	Spawned[3]->Destroy();
	EXPECT_EQ(Listed(), (TArray<AActor*>{Spawned[0], Spawned[2], nullptr}));

	// A list changed outside the world still loses the right actor.
	Actors.Insert(nullptr, 0);
	// The inserted null moved actor 2 from index 1 to index 2. Relying on the old index would have
	// emptied the slot of actor 0.
	Spawned[2]->Destroy();
	EXPECT_EQ(Listed(), (TArray<AActor*>{nullptr, Spawned[0], nullptr, nullptr}));
	TickFrames(1);
	EXPECT_EQ(Listed(), (TArray<AActor*>{Spawned[0]}));
}

TEST_F(EngineWorldTeardown, DestroyedActorNoLongerTicks)
{
	World->BeginPlay();
	ALifecycleRecordingActor* Actor = Spawn<ALifecycleRecordingActor>(TEXT("Recorder"));
	TickFrames(1);
	Actor->Destroy();
	TickFrames(2);

	// The frame before Destroy counts and the two after it do not.
	EXPECT_EQ(Actor->TickCount, 1);
	EXPECT_EQ(Actor->Root->TickCount, 1);
}

TEST_F(EngineWorldTeardown, ActorDestroyedDuringItsBeginPlayIsDestroyedOnceBeginPlayCompletes)
{
	World->BeginPlay();
	ALifecycleRecordingActor* Actor =
	    World->SpawnActorDeferred<ALifecycleRecordingActor>(ALifecycleRecordingActor::StaticClass(), FTransform::Identity);
	// The flag must be set before play begins, which is why the spawn is deferred: FinishSpawning
	// starts play at once in a playing world.
	Actor->Root->bDestroyOwnerInBeginPlay = true;
	Actor->FinishSpawning(FTransform::Identity);

	// No name was given to the deferred spawn, so the log entries are looked up by the name the
	// actor received. The components have the fixed names Root and Child.
	const FString Name = Actor->GetName();
	EXPECT_TRUE(Actor->IsPendingKillPending());
	EXPECT_EQ(FEngineTestEventLog::Count(Name + TEXT(" Destroyed")), 1);
	// Every begin play of the actor and its components completed before play ended.
	const int32 EndPlay = FEngineTestEventLog::IndexOf(Name + TEXT(" EndPlay 0"));
	EXPECT_GT(EndPlay, FEngineTestEventLog::IndexOf(TEXT("Child BeginPlay")));
	EXPECT_GT(EndPlay, FEngineTestEventLog::IndexOf(Name + TEXT(" BeginPlay")));
	EXPECT_EQ(FEngineTestEventLog::Count(TEXT("Root EndPlay 0")), 1);
	EXPECT_EQ(FEngineTestEventLog::Count(TEXT("Child EndPlay 0")), 1);
}

TEST_F(EngineWorldTeardown, DestroyComponentEndsItsPlayAndLeavesTheOwner)
{
	World->BeginPlay();
	ALifecycleRecordingActor* Actor = Spawn<ALifecycleRecordingActor>(TEXT("Recorder"));
	ULifecycleRecordingComponent* Child = Actor->Child;
	FEngineTestEventLog::Clear();

	Child->DestroyComponent();

	// EventsOf returns the entries of one object without its name in front, so the list omits
	// "Child".
	const TArray<FString> Expected = {
	    TEXT("Event ReceiveEndPlay"),
	    TEXT("EndPlay 0"),
	    TEXT("OnUnregister"),
	    TEXT("OnComponentDestroyed"),
	};
	EXPECT_EQ(Joined(FEngineTestEventLog::EventsOf(TEXT("Child"))), Joined(Expected));
	EXPECT_EQ(Child->GetAttachParent(), nullptr);
	// The link must go from both ends: the child loses its parent and the root no longer lists the
	// child.
	EXPECT_EQ(Actor->Root->GetNumChildrenComponents(), 0);
	TArray<UActorComponent*> Components;
	Actor->GetComponents(Components);
	EXPECT_FALSE(Components.Contains(Child));
	EXPECT_FALSE(IsValid(Child));
	EXPECT_TRUE(Actor->HasActorBegunPlay());
}

TEST_F(EngineWorldTeardown, DestroyWorldEndsPlayAsRemovedFromWorldThenCollectionDestroysEverything)
{
	World->BeginPlay();
	TWeakObjectPtr<ALifecycleRecordingActor> Actor = Spawn<ALifecycleRecordingActor>(TEXT("Recorder"));
	TWeakObjectPtr<UWorld> WeakWorld = World;
	FEngineTestEventLog::Clear();

	World->DestroyWorld(false);
	// The fixture skips a null World, so it is not destroyed a second time at the end of the test.
	World = nullptr;

	TArray<FString> Expected = EndPlayThenUnregister(int32(EEndPlayReason::RemovedFromWorld));
	// Unlike Destroy on a single actor, tearing down the world logs neither ReceiveDestroyed nor
	// Destroyed for the actor.
	Expected.Append({
	    TEXT("Root OnUnregister"),
	    TEXT("Child OnUnregister"),
	    TEXT("Root OnComponentDestroyed"),
	    TEXT("Child OnComponentDestroyed"),
	});
	EXPECT_EQ(Joined(FEngineTestEventLog::Entries()), Joined(Expected));

	FEngineTestEventLog::Clear();
	CollectGarbage(RF_NoFlags);

	EXPECT_EQ(FEngineTestEventLog::Count(TEXT("Recorder BeginDestroy")), 1);
	EXPECT_EQ(FEngineTestEventLog::Count(TEXT("Root BeginDestroy")), 1);
	EXPECT_EQ(FEngineTestEventLog::Count(TEXT("Child BeginDestroy")), 1);
	EXPECT_FALSE(Actor.IsValid());
	EXPECT_FALSE(WeakWorld.IsValid());
}

TEST_F(EngineWorldTeardown, WorldRefusesSpawnsOnceTornDown)
{
	// The world object still exists after the cleanup, so the null result comes from the world
	// refusing the spawn.
	World->CleanupWorld();
	EXPECT_EQ(Spawn<AActor>(TEXT("Late")), nullptr);
}
