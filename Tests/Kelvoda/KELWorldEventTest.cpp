/*
 * Checks the world event record, the health record and the world event actor. The record tests
 * look at the defaults, at the independence of copies and at values being kept as set. The actor
 * test runs a world and reads back, by actor name, what the event log took down.
 */
#include "KELWorldEvent.h"

#include "EngineTestEventLog.h"
#include "GameplayTagsManager.h"
#include "KELHealthSystem.h"
#include "KELWorldEventDataAsset.h"
#include "RecordingWorldEvent.h"
#include "WorldFixture.h"

TEST(WorldEventDataAsset, ANewAssetHoldsAnEmptyRecord)
{
	const FPDWorldEventData& Data = NewObject<UKELWorldEventDataAsset>()->WorldEventData;
	EXPECT_FALSE(Data.WorldEventTag.IsValid());
	EXPECT_TRUE(Data.BiomeTags.IsEmpty());
	EXPECT_TRUE(Data.WorldEventName.IsEmpty());
	EXPECT_TRUE(Data.WorldEventStartDescription.IsEmpty());
	EXPECT_TRUE(Data.WorldEventEndDescription.IsEmpty());
	EXPECT_EQ(Data.WorldEventIcon, nullptr);
	EXPECT_EQ(Data.MinimumDuration, 0);
	EXPECT_EQ(Data.MaximumDuration, 0);
	EXPECT_EQ(Data.WorldEventClass.Get(), nullptr);
	EXPECT_TRUE(Data.Prerequisites.IsEmpty());
}

// The copy gains a tag, loses its prerequisite and gets a new name, so storage shared with the
// source would show up as a change in the source.
TEST(WorldEventData, ACopyOwnsItsTagsAndArrays)
{
	const FGameplayTag Forest = UGameplayTagsManager::Get().AddNativeGameplayTag(TEXT("Test.Biome.Forest"));
	const FGameplayTag Marsh = UGameplayTagsManager::Get().AddNativeGameplayTag(TEXT("Test.Biome.Marsh"));
	FPDWorldEventData Source;
	Source.BiomeTags.AddTag(Forest);
	Source.Prerequisites.Add(Forest);
	Source.WorldEventName = FText::FromString(TEXT("Flood"));

	FPDWorldEventData Copy = Source;
	Copy.BiomeTags.AddTag(Marsh);
	Copy.Prerequisites.Reset();
	Copy.WorldEventName = FText::FromString(TEXT("Drought"));

	EXPECT_EQ(Source.BiomeTags.ToStringSimple(), FString(TEXT("Test.Biome.Forest")));
	EXPECT_EQ(Source.Prerequisites.Num(), 1);
	EXPECT_EQ(Source.WorldEventName.ToString(), FString(TEXT("Flood")));
	EXPECT_EQ(Copy.BiomeTags.Num(), 2);
}

// Health of 25 with a maximum of 10 stays 25, and -4 stays -4. Code that needs health within its
// range has to enforce that itself.
TEST(HealthSystem, KeepsAnyValuesWithoutClamping)
{
	const FKELHealthSystem Empty;
	EXPECT_EQ(Empty.Health, 0.f);
	EXPECT_EQ(Empty.MaxHealth, 0.f);
	FKELHealthSystem Health;
	Health.MaxHealth = 10.f;
	Health.Health = 25.f;
	EXPECT_EQ(Health.Health, 25.f);
	Health.Health = -4.f;
	EXPECT_EQ(Health.Health, -4.f);
}

namespace
{
	class WorldEventActor : public FWorldFixture
	{
	protected:
		void SetUp() override
		{
			FWorldFixture::SetUp();
			FEngineTestEventLog::ImplementBlueprintEvents(AActor::StaticClass());
			// The log is reached through static calls and is not tied to one test, so it is
			// emptied before counting.
			FEngineTestEventLog::Clear();
		}
	};
}

TEST_F(WorldEventActor, ADerivedEventGetsEachBlueprintEventOncePerEngineCall)
{
	// Without this flag the engine would not tick the actor and the tick count below would stay 0.
	EXPECT_TRUE(GetDefault<AKELWorldEvent>()->PrimaryActorTick.bCanEverTick);
	World->BeginPlay();
	// Spawned into a world already in play, so its begin event comes with the spawn and before any
	// tick.
	ASSERT_NE(Spawn<ARecordingWorldEvent>(TEXT("Flood")), nullptr);
	EXPECT_EQ(FEngineTestEventLog::EventsOf(TEXT("Flood")), TArray<FString>{TEXT("Event ReceiveBeginPlay")});
	TickFrames(3);
	EXPECT_EQ(FEngineTestEventLog::Count(TEXT("Flood Event ReceiveBeginPlay")), 1);
	EXPECT_EQ(FEngineTestEventLog::Count(TEXT("Flood Event ReceiveTick")), 3);
}
