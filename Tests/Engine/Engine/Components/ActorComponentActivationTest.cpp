/*
 * Checks when a component becomes active, how that drives its tick, and how tags are matched. A
 * probe component that counts its ticks is attached to a spawned actor in the fixture's world.
 * Auto-activation is set before registration, and the world begins play either before or after it.
 */
#include "RecordingWorldFixture.h"

#include "GameFramework/Actor.h"
#include "TickProbeComponent.h"

namespace
{
	struct FActivationCase
	{
		const char* Name;
		bool bAutoActivate;
		bool bRegisterBeforeBeginPlay;
		bool bExpectedActive;
	};

	class EngineComponentActivation : public FRecordingWorldFixture, public testing::WithParamInterface<FActivationCase>
	{
	};
}

// In all four rows the outcome equals bAutoActivate, whichever side of BeginPlay the registration
// falls on. The rows that register during play reach the second BeginPlay with play already begun.
TEST_P(EngineComponentActivation, RegistrationActivatesOnlyAutoActivatingComponents)
{
	const FActivationCase& Case = GetParam();
	if (!Case.bRegisterBeforeBeginPlay)
	{
		World->BeginPlay();
	}
	AActor* Actor = Spawn<AActor>(TEXT("Owner"));
	UTickProbeComponent* Probe = NewObject<UTickProbeComponent>(Actor, TEXT("Probe"));
	Probe->SetAutoActivate(Case.bAutoActivate);
	Probe->RegisterComponent();
	World->BeginPlay();

	EXPECT_EQ(Probe->IsActive(), Case.bExpectedActive);
}

INSTANTIATE_TEST_SUITE_P(EngineActivation, EngineComponentActivation,
                         testing::Values(FActivationCase{"AutoActivatedDuringPlay", true, false, true},
                                         FActivationCase{"AutoActivatedBeforePlay", true, true, true},
                                         FActivationCase{"NotAutoActivatedDuringPlay", false, false, false},
                                         FActivationCase{"NotAutoActivatedBeforePlay", false, true, false}),
                         [](const testing::TestParamInfo<FActivationCase>& Info) { return std::string(Info.param.Name); });

using EngineComponentActivationTick = FRecordingWorldFixture;

// Six frames pass but only four are counted: two before Deactivate, none of the two while
// inactive, and two after SetActive(true).
TEST_F(EngineComponentActivationTick, DeactivatingStopsTheTickAndActivatingResumesIt)
{
	World->BeginPlay();
	AActor* Actor = Spawn<AActor>(TEXT("Owner"));
	UTickProbeComponent* Probe = NewObject<UTickProbeComponent>(Actor, TEXT("Probe"));
	Probe->SetAutoActivate(true);
	Probe->RegisterComponent();

	TickFrames(2);
	Probe->Deactivate();
	EXPECT_FALSE(Probe->IsActive());
	EXPECT_FALSE(Probe->IsComponentTickEnabled());
	TickFrames(2);
	Probe->SetActive(true);
	TickFrames(2);

	EXPECT_TRUE(Probe->IsActive());
	EXPECT_EQ(Probe->TickCount, 4);
}

// Tags are names, so case does not matter: "responder" finds "Responder". NAME_None matches
// nothing here, although the component has a tag.
TEST_F(EngineComponentActivationTick, ComponentTagsAnswerByName)
{
	AActor* Actor = Spawn<AActor>(TEXT("Owner"));
	UTickProbeComponent* Probe = NewObject<UTickProbeComponent>(Actor, TEXT("Probe"));
	Probe->ComponentTags.Add(TEXT("Responder"));

	EXPECT_TRUE(Probe->ComponentHasTag(TEXT("Responder")));
	EXPECT_TRUE(Probe->ComponentHasTag(TEXT("responder")));
	EXPECT_FALSE(Probe->ComponentHasTag(TEXT("Other")));
	EXPECT_FALSE(Probe->ComponentHasTag(NAME_None));
}
