/*
 * Checks traces from the cursor, from a finger and along a given line against boxes in the world.
 * The fixture builds a flat ground and a prop standing on it, starts play and keeps the player
 * controller. Most tests place the pointer at a pixel and compare the hit with positions worked
 * out from the boxes; the last two trace directly through the world. The camera follows the pawn,
 * so moving the pawn moves what the pointer sees.
 */
#include "GameWorldFixture.h"

#include "Components/BoxComponent.h"
#include "GameFramework/PlayerController.h"

namespace
{
	class EnginePlayerTrace : public FGameWorldFixture
	{
	protected:
		void SetUp() override
		{
			FGameWorldFixture::SetUp();
			// Ground whose top is at height 0, and a prop 200 high standing on it.
			Ground = AddBox(TEXT("Ground"), FVector(0.0, 0.0, -10.0), FVector(1000.0, 1000.0, 10.0));
			// Location is the centre and the extent is half the size, so the prop covers X 100 to
			// 200, Y -50 to 50 and Z 0 to 200.
			Prop = AddBox(TEXT("Prop"), FVector(150.0, 0.0, 100.0), FVector(50.0, 50.0, 100.0));
			StartPlay();
			Controller = GetPlayerController();
			ASSERT_NE(Controller, nullptr);
		}

		// Spawns an actor whose root is a box. The root is set before SetActorLocation, since an
		// actor without one cannot be moved.
		UBoxComponent* AddBox(const TCHAR* Name, const FVector& Location, const FVector& Extent)
		{
			AActor* Actor = Spawn<AActor>(Name);
			UBoxComponent* Box = NewObject<UBoxComponent>(Actor, TEXT("Box"));
			Box->SetBoxExtent(Extent);
			Actor->SetRootComponent(Box);
			Box->RegisterComponent();
			Actor->SetActorLocation(Location);
			return Box;
		}

		// Moves the cursor, traces under it and returns the hit; whether anything was hit goes to
		// bHit, which tests check before relying on the result.
		FHitResult TraceUnderCursorAt(const FVector2D& Screen)
		{
			// The casts drop the fraction, so 700.9 becomes pixel 700.
			Controller->SetMouseLocation(int(Screen.X), int(Screen.Y));
			FHitResult Hit;
			bHit = Controller->GetHitResultUnderCursor(ECC_Visibility, true, Hit);
			return Hit;
		}

		UBoxComponent* Ground = nullptr;
		UBoxComponent* Prop = nullptr;
		APlayerController* Controller = nullptr;
		bool bHit = false;
	};
}

TEST_F(EnginePlayerTrace, TheCameraLooksDownAtThePawnAPixelAUnitOnScreenRightIsPlusYAndUpIsPlusX)
{
	// The pawn stands at the origin; 100 pixels right and 50 up of the centre is (50, 100) on the ground.
	const FHitResult Hit = TraceUnderCursorAt(FVector2D(740.0, 310.0));
	ASSERT_TRUE(bHit);
	EXPECT_TRUE(Hit.bBlockingHit);
	EXPECT_EQ(Hit.GetComponent(), Ground);
	EXPECT_EQ(Hit.GetActor(), Ground->GetOwner());
	EXPECT_NEAR(Hit.Location.X, 50.0, 1e-6);
	EXPECT_NEAR(Hit.Location.Y, 100.0, 1e-6);
	EXPECT_NEAR(Hit.Location.Z, 0.0, 1e-6);
	EXPECT_EQ(Hit.ImpactPoint, Hit.Location);
	EXPECT_EQ(Hit.Normal, FVector(0.0, 0.0, 1.0));
}

TEST_F(EnginePlayerTrace, TheCursorOverThePropHitsItsTopWhereItPoints)
{
	FVector2D Screen;
	// Asks the controller for the pixel of a known point on the prop's top, so the test need not
	// repeat the camera's projection.
	ASSERT_TRUE(Controller->ProjectWorldLocationToScreen(FVector(160.0, 20.0, 200.0), Screen));
	const FHitResult Hit = TraceUnderCursorAt(Screen);
	ASSERT_TRUE(bHit);
	EXPECT_EQ(Hit.GetComponent(), Prop);
	// The pixel grid rounds the pointer to whole pixels: within a unit.
	EXPECT_NEAR(Hit.Location.X, 160.0, 1.0);
	EXPECT_NEAR(Hit.Location.Y, 20.0, 1.0);
	// The top is flat, so rounding the pointer shifts X and Y but not the height.
	EXPECT_NEAR(Hit.Location.Z, 200.0, 1e-6);
}

TEST_F(EnginePlayerTrace, APropThatDoesNotBlockTheChannelIsSeenThrough)
{
	FVector2D Screen;
	ASSERT_TRUE(Controller->ProjectWorldLocationToScreen(FVector(150.0, 0.0, 200.0), Screen));
	struct FCase
	{
		const char* Name;
		ECollisionEnabled::Type Enabled;
		ECollisionResponse Response;
		UPrimitiveComponent* Expected;
	};
	const FCase Cases[] = {
	    {"blocking", ECollisionEnabled::QueryAndPhysics, ECR_Block, Prop},
	    {"query only", ECollisionEnabled::QueryOnly, ECR_Block, Prop},
	    {"no collision", ECollisionEnabled::NoCollision, ECR_Block, Ground},
	    {"physics only", ECollisionEnabled::PhysicsOnly, ECR_Block, Ground},
	    {"overlapping", ECollisionEnabled::QueryAndPhysics, ECR_Overlap, Ground},
	    {"ignoring", ECollisionEnabled::QueryAndPhysics, ECR_Ignore, Ground},
	};
	// The prop is shared by all cases, so both settings are written each time and nothing carries
	// over from the case before.
	for (const FCase& Case : Cases)
	{
		Prop->SetCollisionEnabled(Case.Enabled);
		Prop->SetCollisionResponseToChannel(ECC_Visibility, Case.Response);
		const FHitResult Hit = TraceUnderCursorAt(Screen);
		// Even when the prop is seen through, the ray goes on to the ground, so a hit is expected
		// in each case.
		EXPECT_TRUE(bHit) << Case.Name;
		EXPECT_EQ(Hit.GetComponent(), Case.Expected) << Case.Name;
	}
}

TEST_F(EnginePlayerTrace, ACursorOffTheGroundHitsNothingAndLeavesAFreshResult)
{
	Controller->SetMouseLocation(640, 360);
	// Takes the view along with the pawn to X = 5000, well past the ground's edge at X = 1000.
	Controller->GetPawn()->SetActorLocation(FVector(5000.0, 0.0, 0.0));
	FHitResult Hit;
	// Set beforehand to show that a miss resets the result instead of leaving old values.
	Hit.bBlockingHit = true;
	EXPECT_FALSE(Controller->GetHitResultUnderCursor(ECC_Visibility, true, Hit));
	EXPECT_FALSE(Hit.bBlockingHit);
	EXPECT_EQ(Hit.GetActor(), nullptr);
}

TEST_F(EnginePlayerTrace, AFingerTracesOnlyWhileItTouches)
{
	FHitResult Hit;
	EXPECT_FALSE(Controller->GetHitResultUnderFinger(ETouchIndex::Touch1, ECC_Visibility, true, Hit));
	Controller->SetInputTouchState(ETouchIndex::Touch1, 540.f, 360.f, true);
	ASSERT_TRUE(Controller->GetHitResultUnderFinger(ETouchIndex::Touch1, ECC_Visibility, true, Hit));
	// The finger is 540 - 640 = -100 pixels from the centre, which is Y = -100 on the ground,
	// clear of the prop.
	EXPECT_NEAR(Hit.Location.Y, -100.0, 1e-6);
	// Another finger is not the first one.
	EXPECT_FALSE(Controller->GetHitResultUnderFinger(ETouchIndex::Touch2, ECC_Visibility, true, Hit));
	Controller->SetInputTouchState(ETouchIndex::Touch1, 540.f, 360.f, false);
	EXPECT_FALSE(Controller->GetHitResultUnderFinger(ETouchIndex::Touch1, ECC_Visibility, true, Hit));
}

TEST_F(EnginePlayerTrace, TheCursorStartsAtTheScreensCentre)
{
	float X = 0.f;
	float Y = 0.f;
	// The centre (640, 360) belongs to a screen of 1280 by 720.
	ASSERT_TRUE(Controller->GetMousePosition(X, Y));
	EXPECT_EQ(X, 640.f);
	EXPECT_EQ(Y, 360.f);
}

TEST_F(EnginePlayerTrace, ATraceStartingInsideABoxHitsItAtOnce)
{
	FHitResult Hit;
	// Starts at the prop's centre.
	ASSERT_TRUE(World->LineTraceSingleByChannel(Hit, FVector(150.0, 0.0, 100.0), FVector(150.0, 0.0, 500.0), ECC_Visibility));
	EXPECT_EQ(Hit.GetComponent(), Prop);
	EXPECT_TRUE(Hit.bStartPenetrating);
	EXPECT_EQ(Hit.Time, 0.f);
	// A valid blocking hit must not start in penetration, so this is false although the trace
	// reports a hit.
	EXPECT_FALSE(Hit.IsValidBlockingHit());
}

TEST_F(EnginePlayerTrace, ATurnedBoxIsMetOnItsOwnFaceNotItsBounds)
{
	// Turned 45 degrees about Z, the prop is a diamond whose corner reaches x = 150 - 70.7 on the X
	// axis; at (90, 60) its bounds are there but the box is not.
	Prop->GetOwner()->SetActorRotation(FRotator(0.0, 45.0, 0.0));
	FHitResult Hit;
	ASSERT_TRUE(World->LineTraceSingleByChannel(Hit, FVector(0.0, 0.0, 100.0), FVector(300.0, 0.0, 100.0), ECC_Visibility));
	// The corner lies half a diagonal from the centre: 50 * 1.4142 = 70.71, so X is about 79.29.
	EXPECT_NEAR(Hit.Location.X, 150.0 - 50.0 * UE_DOUBLE_SQRT_2, 1e-6);
	EXPECT_EQ(Hit.GetComponent(), Prop);
	// The point is 60 from the centre along both axes. The bounds reach 70.7 each way and contain
	// it, but the diamond ends where the two distances add up to 70.7, and 60 + 60 = 120. The ray
	// stops at Z = 150, above the ground, so nothing else can be hit.
	EXPECT_FALSE(World->LineTraceSingleByChannel(Hit, FVector(90.0, 60.0, 300.0), FVector(90.0, 60.0, 150.0), ECC_Visibility));
}
