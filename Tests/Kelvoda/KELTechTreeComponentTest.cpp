/*
 * Checks the research point counter, the gathering of upgrade assets when play begins, and the ids
 * under which the asset manager knows the assets. Counter cases are tables of steps run on one
 * component, and a separate test repeats a few of the calls by name through reflection. The
 * gathering tests write asset files into a test project, file them with the asset manager, load
 * some of them and then begin play. The order of those steps decides what the component can find,
 * so it differs from test to test on purpose.
 */
#include "KELTechTreeComponent.h"

#include "Engine/AssetManager.h"
#include "EngineTestEventLog.h"
#include "KELTechUpgradeDataAsset.h"
#include "KELWorldEventDataAsset.h"
#include "RecordingTechTreeComponent.h"
#include "TestProject.h"
#include "UObject/Package.h"
#include "UObject/ScriptCall.h"
#include "WorldFixture.h"

#include <optional>

namespace
{
	enum class EPointsCall
	{
		Add,
		Subtract,
	};

	struct FPointsStep
	{
		EPointsCall Call;
		int32 Points;
		bool bPaid; // what SubtractResearchPoints returns; ignored for Add
		// The counter after this step, not the change the step makes.
		int32 Balance;
	};

	struct FPointsCase
	{
		const char* Name;
		TArray<FPointsStep> Steps;
	};

	class ResearchPoints : public testing::TestWithParam<FPointsCase>
	{
	};

	constexpr int32 Max = 2147483647;
	// Written as a subtraction because 2147483648 does not fit in an int32 and so cannot be
	// negated as one.
	constexpr int32 Min = -2147483647 - 1;
}

// Runs the steps of a case on one component, so every balance builds on the one before it. A
// failure prints the step's points.
TEST_P(ResearchPoints, FollowSignedWrappingArithmetic)
{
	UKELTechTreeComponent* TechTree = NewObject<UKELTechTreeComponent>();
	EXPECT_EQ(TechTree->GetCurrentResearchPoints(), 0);
	for (const FPointsStep& Step : GetParam().Steps)
	{
		if (Step.Call == EPointsCall::Add)
		{
			TechTree->AddResearchPoints(Step.Points);
		}
		else
		{
			// The returned bool and the balance below are checked separately: a refused cost must
			// return false and also leave the counter alone.
			EXPECT_EQ(TechTree->SubtractResearchPoints(Step.Points), Step.bPaid) << Step.Points;
		}
		EXPECT_EQ(TechTree->GetCurrentResearchPoints(), Step.Balance) << Step.Points;
	}
}

// A cost is paid when the balance is at least as large: with 10 points, 11 is refused and 10
// leaves 0. The same comparison lets a cost of -5 pass at 0 and raise the counter to 5, while a
// balance of -3 cannot pay 0. At the top of the range, subtracting -1 still returns true although
// the balance wraps to Min.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResearchPoints,
    testing::Values(
        FPointsCase{"TooFewLeaveTheBalanceAndExactlyEnoughPays",
                    {{EPointsCall::Add, 10, false, 10}, {EPointsCall::Subtract, 11, false, 10}, {EPointsCall::Subtract, 10, true, 0}}},
        FPointsCase{"ZeroPaysAndANegativeCostRaises", {{EPointsCall::Subtract, 0, true, 0}, {EPointsCall::Subtract, -5, true, 5}}},
        FPointsCase{"ANegativeBalanceCannotPayZero", {{EPointsCall::Add, -3, false, -3}, {EPointsCall::Subtract, 0, false, -3}}},
        FPointsCase{"AddingWrapsAtTheTop", {{EPointsCall::Add, Max, false, Max}, {EPointsCall::Add, 1, false, Min}}},
        FPointsCase{"SubtractingMinusOneWrapsAtTheTop", {{EPointsCall::Add, Max, false, Max}, {EPointsCall::Subtract, -1, true, Min}}},
        FPointsCase{"AddingWrapsAtTheBottom", {{EPointsCall::Add, Min, false, Min}, {EPointsCall::Add, -1, false, Max}}}),
    [](const testing::TestParamInfo<FPointsCase>& Info) { return std::string(Info.param.Name); });

TEST(ResearchPointsByScript, TheCallsReachTheCounter)
{
	UKELTechTreeComponent* TechTree = NewObject<UKELTechTreeComponent>();
	FScriptCall Add(TechTree->GetClass(), TEXT("AddResearchPoints"));
	ASSERT_TRUE(Add.SetArgument(TEXT("Points"), TEXT("7"))) << TCHAR_TO_UTF8(*Add.GetError());
	ASSERT_TRUE(Add.Invoke(TechTree)) << TCHAR_TO_UTF8(*Add.GetError());
	FScriptCall Subtract(TechTree->GetClass(), TEXT("SubtractResearchPoints"));
	ASSERT_TRUE(Subtract.SetArgument(TEXT("Points"), TEXT("8")));
	ASSERT_TRUE(Subtract.Invoke(TechTree));
	// 7 points cannot pay 8, so the call returns false and the read below still gives 7.
	EXPECT_FALSE(Subtract.GetReturnValue<bool>());
	FScriptCall Get(TechTree->GetClass(), TEXT("GetCurrentResearchPoints"));
	ASSERT_TRUE(Get.Invoke(TechTree));
	EXPECT_EQ(Get.GetReturnValue<int32>(), 7);
}

namespace
{
	const char* const UpgradeClass = "Asset /Script/Kelvoda.KELTechUpgradeDataAsset\n";
	const TCHAR* const UpgradeFolder = TEXT("/Game/System/TechTree/Upgrades");

	// A project with upgrade assets in the folder the tech tree scans. Loaded assets stay for the
	// whole run, so each test names its own.
	class TechTreeGathering : public FWorldFixture
	{
	protected:
		void SetUp() override
		{
			FWorldFixture::SetUp();
			Project.emplace();
			FEngineTestEventLog::ImplementBlueprintEvents(UActorComponent::StaticClass());
		}

		// The asset manager shuts down while the project still exists, and the world goes last, as
		// it was set up first.
		void TearDown() override
		{
			UAssetManager::Shutdown();
			Project.reset();
			FWorldFixture::TearDown();
		}

		// Files only what is on disk at the time of the call, so tests write their assets first
		// unless they want them unknown. A wider base class lets other asset types in under the
		// same primary type.
		void FileUpgrades(UClass* BaseClass = UKELTechUpgradeDataAsset::StaticClass())
		{
			UAssetManager::Get().ScanPathsForPrimaryAssets(TEXT("TechTreeUpgrade"), {UpgradeFolder}, BaseClass, false);
		}

		// Finds the asset by its primary id, so FileUpgrades has to come first. A missing handle
		// gives null, which callers assert on.
		static UObject* Load(const TCHAR* Name)
		{
			const TSharedPtr<FStreamableHandle> Handle =
			    UAssetManager::Get().LoadPrimaryAsset(FPrimaryAssetId(TEXT("TechTreeUpgrade"), Name));
			return Handle ? Handle->GetLoadedAsset() : nullptr;
		}

		// Needs a list without null entries, since each one is dereferenced.
		static TArray<FString> Names(const UKELTechTreeComponent* TechTree)
		{
			TArray<FString> Result;
			for (const UKELTechUpgradeDataAsset* Upgrade : TechTree->TechTree)
			{
				Result.Add(Upgrade->GetName());
			}
			return Result;
		}

		// Optional so that SetUp and TearDown choose when the project begins and ends relative to
		// the world and the asset manager.
		std::optional<FTestProject> Project;
	};
}

// Only loaded upgrades are gathered: Moss and Spore are filed but never loaded, so they do not
// appear, and Storm is loaded but of another class. Two set entries plus Bark and Thorn make four,
// and a second BeginPlay appends the same two again to make six.
TEST_F(TechTreeGathering, BeginPlayAppendsTheLoadedUpgradesBehindTheSetOnesEachTime)
{
	for (const char* Name : {"Bark", "Moss", "Spore", "Thorn"})
	{
		Project->Write(std::string("Content/System/TechTree/Upgrades/") + Name + ".asset", UpgradeClass);
	}
	Project->Write("Content/System/TechTree/Upgrades/Storm.asset", "Asset /Script/Kelvoda.KELWorldEventDataAsset\n");
	// A type as wide as all primary data assets files the world event too; the tech tree skips it.
	FileUpgrades(UPrimaryDataAsset::StaticClass());
	// Thorn is loaded before Bark, so the expected order of Bark and then Thorn cannot come from
	// the order of loading.
	UKELTechUpgradeDataAsset* Thorn = Cast<UKELTechUpgradeDataAsset>(Load(TEXT("Thorn")));
	ASSERT_NE(Thorn, nullptr);
	ASSERT_NE(Load(TEXT("Bark")), nullptr);
	ASSERT_NE(Load(TEXT("Storm")), nullptr);

	URecordingTechTreeComponent* TechTree = SpawnWithComponent<URecordingTechTreeComponent>(TEXT("Research"));
	UKELTechUpgradeDataAsset* Preset = NewObject<UKELTechUpgradeDataAsset>(GetTransientPackage(), TEXT("Preset"));
	// Thorn is both set by hand and loaded, which shows that gathering does not look for
	// duplicates.
	TechTree->TechTree = {Preset, Thorn};
	World->BeginPlay();
	EXPECT_EQ(Names(TechTree), (TArray<FString>{TEXT("Preset"), TEXT("Thorn"), TEXT("Bark"), TEXT("Thorn")}))
	    << "set entries first, then the loaded upgrades in the asset manager's order, none removed as a duplicate";
	EXPECT_EQ(TechTree->TechTreeAtBeginPlayEvent, TArray<int32>{2}) << "the Blueprint event runs before the gathering";

	TechTree->EndPlay(EEndPlayReason::RemovedFromWorld);
	// The call goes through the base class but is virtual, so it still runs the component's own
	// BeginPlay. Play has to end first for it to begin again.
	static_cast<UActorComponent*>(TechTree)->BeginPlay();
	EXPECT_EQ(Names(TechTree), (TArray<FString>{TEXT("Preset"), TEXT("Thorn"), TEXT("Bark"), TEXT("Thorn"), TEXT("Bark"), TEXT("Thorn")}));
}

// The scan runs before Fern is written, so the asset manager does not know the asset although it
// is in memory. The first BeginPlay finds nothing, but its own scan files Fern, and the second one
// then lists it.
TEST_F(TechTreeGathering, UpgradesOnlyItsOwnScanMakesKnownWaitForTheNextBeginPlay)
{
	FileUpgrades();
	Project->Write("Content/System/TechTree/Upgrades/Fern.asset", UpgradeClass);
	ASSERT_NE(LoadObject<UObject>(nullptr, TEXT("/Game/System/TechTree/Upgrades/Fern.Fern")), nullptr) << "in memory, not yet filed";

	UKELTechTreeComponent* TechTree = SpawnWithComponent<UKELTechTreeComponent>(TEXT("Research"));
	World->BeginPlay();
	EXPECT_TRUE(TechTree->TechTree.IsEmpty());

	TechTree->EndPlay(EEndPlayReason::RemovedFromWorld);
	static_cast<UActorComponent*>(TechTree)->BeginPlay();
	EXPECT_EQ(Names(TechTree), TArray<FString>{TEXT("Fern")});
}

TEST_F(TechTreeGathering, NothingKnownLeavesTheListAsItWas)
{
	UKELTechTreeComponent* TechTree = SpawnWithComponent<UKELTechTreeComponent>(TEXT("Research"));
	// A null entry shows that the list is neither cleared nor filtered when nothing is gathered.
	TechTree->TechTree.Add(nullptr);
	World->BeginPlay();
	EXPECT_EQ(TechTree->TechTree.Num(), 1);
}

namespace
{
	struct FIdCase
	{
		const char* Name;
		// A function instead of a class pointer, so the class is fetched when the test runs and
		// not when the case is built.
		UClass* (*Class)();
		const TCHAR* Type;
	};

	class PrimaryAssetIds : public testing::TestWithParam<FIdCase>
	{
	};
}

// The id is the type and the asset's own name, whatever folder holds it.
TEST_P(PrimaryAssetIds, AreTheTypeAndTheObjectsName)
{
	UClass* Class = GetParam().Class();
	// The case name is part of the folder, so the cases do not share packages: Upgrade uses
	// /Game/IdsUpgrade/A/Oak.
	const FString Folder = FString(TEXT("/Game/Ids")) + UTF8_TO_TCHAR(GetParam().Name);
	const UPrimaryDataAsset* InA = NewObject<UPrimaryDataAsset>(CreatePackage(*(Folder + TEXT("/A/Oak"))), Class, TEXT("Oak"));
	const UPrimaryDataAsset* InB = NewObject<UPrimaryDataAsset>(CreatePackage(*(Folder + TEXT("/B/Deep/Oak"))), Class, TEXT("Oak"));
	EXPECT_EQ(InA->GetPrimaryAssetId(), FPrimaryAssetId(GetParam().Type, TEXT("Oak")));
	EXPECT_EQ(InA->GetPrimaryAssetId(), InB->GetPrimaryAssetId());
	// Only the type is compared, because the default object has a name of its own and not Oak.
	EXPECT_EQ(GetDefault<UPrimaryDataAsset>(Class)->GetPrimaryAssetId().PrimaryAssetType, FPrimaryAssetType(GetParam().Type))
	    << "class defaults too";
}

INSTANTIATE_TEST_SUITE_P(Classes, PrimaryAssetIds,
                         testing::Values(FIdCase{"Upgrade", &UKELTechUpgradeDataAsset::StaticClass, TEXT("TechTreeUpgrade")},
                                         FIdCase{"WorldEvent", &UKELWorldEventDataAsset::StaticClass, TEXT("WorldEvent")}),
                         [](const testing::TestParamInfo<FIdCase>& Info) { return std::string(Info.param.Name); });
