/*
 * Checks how floating pawn movement turns input into velocity and position: acceleration, speed
 * limit, braking and an immediate stop. The fixture spawns a pawn, starts play and keeps the
 * pawn's movement component. Tests then feed input through Push or let frames pass without any.
 */
#include "GameWorldFixture.h"
#include "TestGameModes.h"

#include "GameFramework/FloatingPawnMovement.h"

namespace
{
	class EngineFloatingMovement : public FGameWorldFixture
	{
	protected:
		void SetUp() override
		{
			FGameWorldFixture::SetUp();
			Pawn = Spawn<ATestPawn>(TEXT("Mover"));
			StartPlay();
			Movement = Cast<UFloatingPawnMovement>(Pawn->GetMovementComponent());
			// A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
			// Movement without checking it.
			ASSERT_NE(Movement, nullptr);
		}

		// Frames of steady input, each added before the frame's tick as a controller would.
		void Push(const FVector& Input, int32 Frames)
		{
			for (int32 Frame = 0; Frame < Frames; ++Frame)
			{
				// Input is used up by each tick, so it has to be added again for every frame.
				Pawn->AddMovementInput(Input, 1.f);
				TickFrames(1);
			}
		}

		ATestPawn* Pawn = nullptr;
		UFloatingPawnMovement* Movement = nullptr;
	};
}

TEST_F(EngineFloatingMovement, HasTheEnginesDefaults)
{
	EXPECT_EQ(Movement->MaxSpeed, 1200.f);
	EXPECT_EQ(Movement->Acceleration, 4000.f);
	EXPECT_EQ(Movement->Deceleration, 8000.f);
	EXPECT_EQ(Movement->TurningBoost, 8.f);
}

TEST_F(EngineFloatingMovement, InputAcceleratesUpToTheSpeedLimitAndIsConsumedEachFrame)
{
	Push(FVector(1.0, 0.0, 0.0), 1);
	// One frame of acceleration: 4000 / 60 = 66.7 units per second.
	EXPECT_NEAR(Movement->Velocity.X, 4000.0 / 60.0, 1e-3);
	EXPECT_EQ(Pawn->GetPendingMovementInputVector(), FVector::ZeroVector);
	// The new velocity already moves the pawn in the same frame: 66.7 / 60 = 1.11 units.
	EXPECT_NEAR(Pawn->GetActorLocation().X, 4000.0 / 3600.0, 1e-4);
	// The limit takes 1200 / 66.7 = 18 frames to reach, so 60 are plenty.
	Push(FVector(1.0, 0.0, 0.0), 60);
	EXPECT_NEAR(Movement->Velocity.Size(), 1200.0, 1e-3);
	EXPECT_NEAR(Movement->Velocity.Y, 0.0, 1e-9);
}

TEST_F(EngineFloatingMovement, LongInputIsClampedToOneAndShortInputLowersTheLimit)
{
	// The input has length 5 and is cut to 1, so the limit stays 1200 while the direction keeps
	// its ratio of 3 / 4 = 0.75.
	Push(FVector(3.0, 4.0, 0.0), 60);
	EXPECT_NEAR(Movement->Velocity.Size(), 1200.0, 1e-3);
	EXPECT_NEAR(Movement->Velocity.X / Movement->Velocity.Y, 0.75, 1e-6);
	// Half an input halves the limit, and the velocity turns to the input's direction.
	Push(FVector(0.5, 0.0, 0.0), 120);
	EXPECT_LE(Movement->Velocity.Size(), 600.0 + 1e-6);
	EXPECT_GT(Movement->Velocity.X, 0.0);
	EXPECT_NEAR(Movement->Velocity.Y, 0.0, 1e-3);
}

TEST_F(EngineFloatingMovement, WithoutInputItBrakesToAStop)
{
	Push(FVector(1.0, 0.0, 0.0), 60);
	// Braking takes 8000 / 60 = 133.3 off the speed per frame, so 1200 is gone after exactly 9
	// frames.
	TickFrames(9);
	EXPECT_EQ(Movement->Velocity, FVector::ZeroVector);
	const FVector Stopped = Pawn->GetActorLocation();
	TickFrames(5);
	EXPECT_EQ(Pawn->GetActorLocation(), Stopped);
}

TEST_F(EngineFloatingMovement, StopMovementHaltsAtOnce)
{
	APlayerController* Controller = GetPlayerController();
	// The controller must possess this pawn, or StopMovement would not reach its movement
	// component.
	Controller->Possess(Pawn);
	Push(FVector(1.0, 0.0, 0.0), 30);
	Controller->StopMovement();
	EXPECT_EQ(Movement->Velocity, FVector::ZeroVector);
	const FVector Stopped = Pawn->GetActorLocation();
	TickFrames(3);
	EXPECT_EQ(Pawn->GetActorLocation(), Stopped);
}
