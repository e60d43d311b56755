/*
 * Sends a pawn on simple moves across a small spawned level and checks the path, the way walked
 * and how each move ends. SetUp builds the level and starts play so that the controller possesses
 * the pawn. A test asks for a move through the blueprint helper, then reads its state from the
 * controller's path following component while it ticks the world, for a fixed number of frames or
 * until the move ends.
 */
#include "GameWorldFixture.h"
#include "TestGameModes.h"

#include "Blueprint/AIBlueprintHelperLibrary.h"
#include "Components/BoxComponent.h"
#include "GameFramework/PlayerController.h"
#include "Navigation/PathFollowingComponent.h"

namespace
{
	// Ground 2000 across with its top at 0, a wall across the straight way from the origin to
	// (600, 0), and the player's pawn at the origin.
	class AIModuleSimpleMove : public FGameWorldFixture
	{
	protected:
		// Bounds the walking loop, so a move that does not end is left to the checks after it
		// instead of hanging the run.
		static constexpr int32 MaxFrames = 600;

		void SetUp() override
		{
			FGameWorldFixture::SetUp();
			SpawnBox(TEXT("Ground"), FVector(0.0, 0.0, -10.0), FVector(1000.0, 1000.0, 10.0));
			Wall = SpawnBox(TEXT("Wall"), FVector(300.0, 0.0, 100.0), FVector(50.0, 300.0, 100.0));
			Pawn = Spawn<ATestPawn>(TEXT("Walker"));
			Pawn->AutoPossessPlayer = EAutoReceiveInput::Player0;
			StartPlay();
			Controller = GetPlayerController();
			ASSERT_NE(Controller, nullptr);
			ASSERT_EQ(Controller->GetPawn(), Pawn);
		}

		UPathFollowingComponent* PathFollowing() const { return Controller->FindComponentByClass<UPathFollowingComponent>(); }

		bool IsMoving() const
		{
			// A controller with no such component counts as not moving, so tests that expect no
			// move can ask without a null check.
			const UPathFollowingComponent* Component = PathFollowing();
			return Component && Component->GetStatus() == EPathFollowingStatus::Moving;
		}

		// Ticks until the move ends, checking every frame that the pawn stays out of the wall.
		void WalkToTheEnd()
		{
			for (int32 Frame = 0; Frame < MaxFrames && IsMoving(); ++Frame)
			{
				TickFrames(1);
				const FVector Location = Pawn->GetActorLocation();
				// The wall fills Z 0 to 200 and the pawn walks at Z 0, on the box's bottom face,
				// so the faces must count as inside: a strict test would miss the pawn. Its
				// location is tested, not its radius.
				ASSERT_FALSE(Wall->Bounds.GetBox().IsInsideOrOn(Location))
				    << "frame " << Frame << " at " << testing::PrintToString(Location.ToString());
				FarthestSideways = FMath::Max(FarthestSideways, FMath::Abs(Location.Y));
			}
		}

		UBoxComponent* Wall = nullptr;
		ATestPawn* Pawn = nullptr;
		APlayerController* Controller = nullptr;
		double FarthestSideways = 0.0;
	};
}

TEST_F(AIModuleSimpleMove, WalksAroundTheWallWithoutEnteringItAndReachesTheGoal)
{
	UAIBlueprintHelperLibrary::SimpleMoveToLocation(Controller, FVector(600.0, 0.0, 0.0));
	ASSERT_TRUE(IsMoving());
	EXPECT_TRUE(Controller->IsFollowingAPath());
	WalkToTheEnd();
	EXPECT_EQ(PathFollowing()->GetLastResult(), EPathFollowingResult::Success);
	EXPECT_LE(FVector::Dist2D(Pawn->GetActorLocation(), FVector(600.0, 0.0, 0.0)), PathFollowing()->AcceptanceRadius);
	// Round the end of the wall, 300 to the side, with the pawn's radius to spare.
	EXPECT_GT(FarthestSideways, 300.0);
	EXPECT_EQ(Pawn->GetActorLocation().Z, 0.0);
	EXPECT_FALSE(Controller->IsFollowingAPath());
}

TEST_F(AIModuleSimpleMove, TheSmoothedPathIsAFewStraightSegments)
{
	UAIBlueprintHelperLibrary::SimpleMoveToLocation(Controller, FVector(600.0, 0.0, 0.0));
	const TArray<FVector>& Points = PathFollowing()->GetPathPoints();
	ASSERT_FALSE(Points.IsEmpty());
	// An open way gives one point, the goal, so the start is not in the list. Rounding two corners
	// of the wall makes that three; the limit leaves room for one more.
	EXPECT_LE(Points.Num(), 4);
	EXPECT_EQ(Points.Last(), FVector(600.0, 0.0, 0.0));
}

TEST_F(AIModuleSimpleMove, AnOpenWayIsOneStraightSegment)
{
	UAIBlueprintHelperLibrary::SimpleMoveToLocation(Controller, FVector(-400.0, 250.0, 0.0));
	ASSERT_EQ(PathFollowing()->GetPathPoints().Num(), 1);
	WalkToTheEnd();
	EXPECT_LE(FVector::Dist2D(Pawn->GetActorLocation(), FVector(-400.0, 250.0, 0.0)), PathFollowing()->AcceptanceRadius);
}

TEST_F(AIModuleSimpleMove, StopMovementEndsTheMoveWhereThePawnIs)
{
	UAIBlueprintHelperLibrary::SimpleMoveToLocation(Controller, FVector(600.0, 0.0, 0.0));
	TickFrames(10);
	const FVector Moved = Pawn->GetActorLocation();
	// Without this, a pawn that had not set off would pass the final comparison too.
	ASSERT_GT(Moved.Size2D(), 0.0);
	Controller->StopMovement();
	EXPECT_FALSE(IsMoving());
	EXPECT_EQ(PathFollowing()->GetLastResult(), EPathFollowingResult::Aborted);
	TickFrames(30);
	EXPECT_EQ(Pawn->GetActorLocation(), Moved);
}

TEST_F(AIModuleSimpleMove, ANewMoveReplacesTheOneUnderWay)
{
	UAIBlueprintHelperLibrary::SimpleMoveToLocation(Controller, FVector(600.0, 0.0, 0.0));
	TickFrames(10);
	UAIBlueprintHelperLibrary::SimpleMoveToLocation(Controller, FVector(-300.0, -300.0, 0.0));
	WalkToTheEnd();
	EXPECT_LE(FVector::Dist2D(Pawn->GetActorLocation(), FVector(-300.0, -300.0, 0.0)), PathFollowing()->AcceptanceRadius);
}

TEST_F(AIModuleSimpleMove, AGoalOnTheWallEndsBesideIt)
{
	// The point a click on the wall's top finds: the walkable ground nearest to it.
	UAIBlueprintHelperLibrary::SimpleMoveToLocation(Controller, FVector(300.0, 0.0, 200.0));
	ASSERT_TRUE(IsMoving());
	WalkToTheEnd();
	// Off the wall's face by the pawn's radius, to within a grid cell.
	const double FromFace = FMath::Abs(Pawn->GetActorLocation().X - 300.0) - 50.0;
	EXPECT_GT(FromFace, 35.0);
	// The wall spans X 250 to 350. A pawn that stops at X 210 is 90 from the centre and 40 from
	// the face, inside the range of 35 to 60; the absolute value accepts either face.
	EXPECT_LT(FromFace, 35.0 + 25.0);
	EXPECT_EQ(PathFollowing()->GetLastResult(), EPathFollowingResult::Success);
}

TEST_F(AIModuleSimpleMove, AGoalCutOffByABarrierGivesNoMove)
{
	// Spans the full 2000 of the ground at X 580 to 620, so no way round is left to a goal at X
	// 800.
	SpawnBox(TEXT("Barrier"), FVector(600.0, 0.0, 100.0), FVector(20.0, 1000.0, 100.0));
	UAIBlueprintHelperLibrary::SimpleMoveToLocation(Controller, FVector(800.0, 0.0, 0.0));
	EXPECT_FALSE(IsMoving());
	TickFrames(10);
	EXPECT_EQ(Pawn->GetActorLocation(), FVector::ZeroVector);
}

TEST_F(AIModuleSimpleMove, APawnWithoutMovementIsNotSent)
{
	APawn* Still = Spawn<APawn>(TEXT("Still"));
	Controller->Possess(Still);
	// The goal is on open ground short of the wall, which leaves the pawn's lack of movement as
	// the reason for no move.
	UAIBlueprintHelperLibrary::SimpleMoveToLocation(Controller, FVector(100.0, 0.0, 0.0));
	EXPECT_FALSE(IsMoving());
	EXPECT_EQ(Still->GetPendingMovementInputVector(), FVector::ZeroVector);
}

TEST_F(AIModuleSimpleMove, NothingMovesWithoutAPathAPawnOrAController)
{
	// The ground ends at X 1000, so no path can lead here.
	UAIBlueprintHelperLibrary::SimpleMoveToLocation(Controller, FVector(5000.0, 0.0, 0.0));
	EXPECT_FALSE(IsMoving());
	UAIBlueprintHelperLibrary::SimpleMoveToLocation(nullptr, FVector(100.0, 0.0, 0.0));
	Controller->UnPossess();
	UAIBlueprintHelperLibrary::SimpleMoveToLocation(Controller, FVector(100.0, 0.0, 0.0));
	EXPECT_FALSE(IsMoving());
	TickFrames(10);
	EXPECT_EQ(Pawn->GetActorLocation(), FVector::ZeroVector);
}
