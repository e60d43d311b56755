/*
 * Checks which primitives the player's main view marks as rendered. A test logs a player in,
 * places a square, advances frames and flushes, then asks the component whether it was rendered
 * recently. The flush matters because the answer depends on work done by the rendering thread.
 * Flags that concern scene captures are included to show their effect on the main view.
 */
#include "CaptureSceneFixture.h"

#include "Engine/LocalPlayer.h"
#include "GameFramework/PlayerController.h"
#include "RenderingThread.h"

// The player's camera looks straight down at the pawn, from 640 above the origin, 90 degrees
// across a 1280 x 720 screen: at height 0 it sees X within 360 and Y within 640 of the origin.
class MainViewCullingTest : public FCaptureSceneFixture
{
protected:
	// Returns void because ASSERT macros need it; a failure leaves this method only, and the
	// calling test carries on.
	void LogPlayerIn()
	{
		ASSERT_TRUE(World->SetGameMode());
		ASSERT_NE(World->SpawnPlayActor(NewObject<ULocalPlayer>(World)), nullptr);
	}

	bool IsMarkedRenderedAfterAFrame(UStaticMeshComponent* Square)
	{
		TickFrames(1);
		// Waits for the frame's rendering commands, so the mark is read after the view has been
		// processed.
		FlushRenderingCommands();
		return Square->WasRecentlyRendered(0.2f);
	}
};

TEST_F(MainViewCullingTest, ThePlayersViewMarksWhatItShowsAsRendered)
{
	struct FCase
	{
		const char* Name;
		FVector2D Centre;
		TFunction<void(UStaticMeshComponent&)> Prepare;
		bool bRendered;
	};
	// Squares reach 100 either side of the centre. The one at Y = 700 covers 600 to 800 and
	// crosses the view's edge at 640; the one at 2000 starts at 1900, well outside.
	const FCase Cases[] = {
	    {"in view", FVector2D(0.0, 0.0), [](UStaticMeshComponent&) {}, true},
	    {"partly in view", FVector2D(0.0, 700.0), [](UStaticMeshComponent&) {}, true},
	    {"beside the view", FVector2D(0.0, 2000.0), [](UStaticMeshComponent&) {}, false},
	    {"visible in scene captures only", FVector2D(0.0, 0.0),
	     [](UStaticMeshComponent& Square) { Square.SetVisibleInSceneCaptureOnly(true); }, false},
	    {"hidden in scene captures", FVector2D(0.0, 0.0), [](UStaticMeshComponent& Square) { Square.SetHiddenInSceneCapture(true); }, true},
	    {"hidden in game", FVector2D(0.0, 0.0), [](UStaticMeshComponent& Square) { Square.SetHiddenInGame(true); }, false},
	};
	for (const FCase& Case : Cases)
	{
		LogPlayerIn();
		const FVector2D Min = Case.Centre - FVector2D(100.0, 100.0);
		UStaticMeshComponent* Square = SpawnSquare(TEXT("Square"), Min, Min + FVector2D(200.0, 200.0), 0.0, FLinearColor::White);
		Case.Prepare(*Square);

		EXPECT_EQ(IsMarkedRenderedAfterAFrame(Square), Case.bRendered) << Case.Name;
		// A new world for each case removes the old square and player, so LogPlayerIn can run
		// again.
		DestroyWorldAndCollect();
		SetUp();
	}
}

TEST_F(MainViewCullingTest, AWorldWithoutAPlayerHasNoMainView)
{
	// No player is logged in, so even a square at the origin is seen by nobody.
	UStaticMeshComponent* Square =
	    SpawnSquare(TEXT("Square"), FVector2D(-100.0, -100.0), FVector2D(100.0, 100.0), 0.0, FLinearColor::White);

	EXPECT_FALSE(IsMarkedRenderedAfterAFrame(Square));
}

TEST_F(MainViewCullingTest, APrimitiveThatLeavesTheViewIsNoLongerRecentlyRendered)
{
	LogPlayerIn();
	UStaticMeshComponent* Square =
	    SpawnSquare(TEXT("Square"), FVector2D(-100.0, -100.0), FVector2D(100.0, 100.0), 0.0, FLinearColor::White);
	// Shows that the square was marked at first; without this, the last check would also pass for
	// a square never rendered.
	ASSERT_TRUE(IsMarkedRenderedAfterAFrame(Square));

	Square->SetWorldLocation(FVector(0.0, 5000.0, 0.0));
	// Twelve frames of 1/60 s make 0.2 s, between the two windows below: 0.25 s still reaches back
	// to the last sighting and 0.15 s does not.
	TickFrames(12);
	FlushRenderingCommands();

	EXPECT_TRUE(Square->WasRecentlyRendered(0.25f)) << "last seen 12 frames (0.2 s) ago";
	EXPECT_FALSE(Square->WasRecentlyRendered(0.15f));
}
