/*
 * Checks scene captures by the colours of single pixels: lighting, shadows, emission, visibility
 * flags, projection and composite modes. Tests build a scene, call CaptureSceneDeferred, advance a
 * frame with TickFrames and then read the target, since the request is carried out only at that
 * update. Expected colours are worked out in linear space and encoded to sRGB before comparison.
 * The system detail mode is shared between tests, so those that change it put it back. Tests that
 * loop over cases in separate worlds destroy the world and call SetUp again after each case.
 */
#include "CaptureSceneFixture.h"

#include "Components/DirectionalLightComponent.h"
#include "RHIGlobals.h"
#include "RenderingThread.h"
#include "TextureResource.h"

// The pictures: a capture 150 units above the origin looks straight down at a 200-unit-wide square
// of the world, 12.5 units a pixel. Pixel (row, column) shows world X = 87.5 - 12.5 row and
// Y = -93.75 + 12.5 column.
namespace
{
	constexpr float ViewWidth = 200.f;
	const FLinearColor Grey(0.5f, 0.5f, 0.5f, 1.f);
	const FLinearColor White(1.f, 1.f, 1.f, 1.f);

	// Gives the byte that a linear grey level has in the sRGB target. The curve is not linear: 0.5
	// becomes about 188, not 128.
	uint8 Encoded(float Linear)
	{
		return FLinearColor(Linear, Linear, Linear, 1.f).ToFColorSRGB().R;
	}
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class SceneCaptureRenderingTest : public FCaptureSceneFixture
{
};

// Grey floor over the image's left three quarters (Y < 50), in sunlight where X < 0 and under a
// board at height 50 (hidden from the capture) where X > 0; a black, glowing tile lies in that
// shadow; the right quarter shows nothing.
TEST_F(SceneCaptureRenderingTest, PixelsFollowTheLightingShadowsAndEmission)
{
	SpawnSunOverhead();
	SpawnSquare(TEXT("Floor"), FVector2D(-100.0, -100.0), FVector2D(100.0, 50.0), 0.0, Grey);
	UStaticMeshComponent* Board = SpawnSquare(TEXT("Board"), FVector2D(0.0, -100.0), FVector2D(100.0, 100.0), 50.0, White);
	// The tile's base colour is black, so whatever it shows is emission alone. It sits one unit
	// above the floor to be nearer the capture than the floor.
	SpawnSquare(TEXT("Glow"), FVector2D(40.0, -80.0), FVector2D(80.0, -40.0), 1.0, FLinearColor::Black, White);
	USceneCaptureComponent2D* Capture = SpawnCaptureLookingDown(TEXT("Camera"), 150.0, ViewWidth);
	// Hidden from the picture, the board must still cast its shadow; otherwise the pixels under it
	// would show the lit floor.
	Capture->HiddenComponents.Add(Board);

	Capture->CaptureSceneDeferred();
	TickFrames(1);
	const TArray<FColor> Pixels = ReadTarget(Capture);

	ASSERT_EQ(Pixels.Num(), TargetSize * TargetSize);
	// Row 12, column 2 is X = 87.5 - 150 = -62.5 and Y = -93.75 + 25 = -68.75, on the sunlit part
	// of the floor.
	const FColor Lit = PixelAt(Pixels, 12, 2);
	// Row 1, column 8 is X = 75, Y = 6.25: under the board and clear of the tile, whose Y ends at
	// -40.
	const FColor Shadowed = PixelAt(Pixels, 1, 8);
	EXPECT_EQ(Lit, FColor(Encoded(0.5f), Encoded(0.5f), Encoded(0.5f), 255));
	EXPECT_GT(Lit.R, Shadowed.R);
	EXPECT_EQ(Shadowed, FColor(0, 0, 0, 255));
	// Row 3, column 3 is X = 50, Y = -56.25, inside the tile. Full white here shows that shadow
	// does not dim emission.
	EXPECT_EQ(PixelAt(Pixels, 3, 3), FColor(255, 255, 255, 255)) << "the glowing tile in the shadow";
	for (int32 Row = 0; Row < TargetSize; ++Row)
	{
		// Column 14 is Y = 81.25, past the floor's edge at 50. The board reaches that far, so the
		// upper rows also prove that it is not drawn.
		EXPECT_EQ(PixelAt(Pixels, Row, 14), FColor(0, 0, 0, 255)) << "nothing at row " << Row;
	}
}

TEST_F(SceneCaptureRenderingTest, ASunAtAnAngleLightsLessAndTheBoardHidesNothingWithoutShadows)
{
	UDirectionalLightComponent* Sun = SpawnSunOverhead();
	// 60 degrees from the vertical: cos 60 = 0.5 of the light reaches the floor.
	Sun->SetWorldRotation(FRotator(-30.0, 0.0, 0.0));
	SpawnSquare(TEXT("Floor"), FVector2D(-100.0, -100.0), FVector2D(100.0, 100.0), 0.0, White);
	USceneCaptureComponent2D* Capture = SpawnCaptureLookingDown(TEXT("Camera"), 150.0, ViewWidth);

	Capture->CaptureSceneDeferred();
	TickFrames(1);

	// A white floor reflects all it receives, so the pixel gives the light's share directly: 1 *
	// 0.5.
	EXPECT_EQ(PixelAt(ReadTarget(Capture), 8, 8).R, Encoded(0.5f));
}

TEST_F(SceneCaptureRenderingTest, AReadReturnsTheLastFinishedCaptureAndARequestIsCarriedOutAtTheNextUpdate)
{
	SpawnSunOverhead();
	SpawnSquare(TEXT("Floor"), FVector2D(-100.0, -100.0), FVector2D(100.0, 100.0), 0.0, White);
	USceneCaptureComponent2D* Capture = SpawnCaptureLookingDown(TEXT("Camera"), 150.0, ViewWidth, FLinearColor(0.f, 0.f, 1.f, 1.f));
	const FColor ClearBlue(0, 0, 255, 255);

	Capture->CaptureSceneDeferred();
	// The target was cleared to this blue when it was made, and no frame has passed since the
	// request, so the read must return the clear colour.
	EXPECT_EQ(PixelAt(ReadTarget(Capture), 8, 8), ClearBlue) << "requested, not yet captured";
	TickFrames(1);
	EXPECT_EQ(PixelAt(ReadTarget(Capture), 8, 8), FColor(255, 255, 255, 255));

	// Wipes the finished picture, so that an unrequested capture in the next frame would be
	// visible.
	Capture->TextureTarget->UpdateResourceImmediate(true);
	EXPECT_EQ(PixelAt(ReadTarget(Capture), 8, 8), ClearBlue) << "cleared again";
	TickFrames(1);
	EXPECT_EQ(PixelAt(ReadTarget(Capture), 8, 8), ClearBlue) << "nothing requested, nothing captured";
}

TEST_F(SceneCaptureRenderingTest, RequestsInOneFrameAreCarriedOutOnce)
{
	USceneCaptureComponent2D* Capture = SpawnCaptureLookingDown(TEXT("Camera"), 150.0, ViewWidth);
	const FName CaptureCommand(TEXT("CaptureSceneCommand"));
	// Lets commands from the setup finish before the counter is read, so that they do not count as
	// part of the difference.
	FlushRenderingCommands();
	const int32 Before = GetNumRenderCommandsRun(CaptureCommand);

	Capture->CaptureSceneDeferred();
	Capture->CaptureSceneDeferred();
	Capture->CaptureSceneDeferred();
	EXPECT_TRUE(Capture->IsCaptureQueued());
	// The second frame shows that the request is used up by the first and not carried out again.
	TickFrames(2);
	FlushRenderingCommands();

	EXPECT_FALSE(Capture->IsCaptureQueued());
	// Three requests must merge into one command, hence a difference of 1 and not 3.
	EXPECT_EQ(GetNumRenderCommandsRun(CaptureCommand) - Before, 1);
}

// A capture that may not capture ignores the request: nothing waits and nothing is drawn.
TEST_F(SceneCaptureRenderingTest, RequestsOfACaptureThatMayNotCaptureAreIgnored)
{
	struct FCase
	{
		const char* Name;
		// Puts the capture into the state under test, after it is registered and before the
		// request.
		TFunction<void(USceneCaptureComponent2D&)> Prepare;
	};
	const FCase Cases[] = {
	    {"invisible", [](USceneCaptureComponent2D& Capture) { Capture.SetVisibility(false); }},
	    {"hidden in game", [](USceneCaptureComponent2D& Capture) { Capture.SetHiddenInGame(true); }},
	    {"above the system's detail mode",
	     [](USceneCaptureComponent2D& Capture)
	     {
		     Capture.DetailMode = DM_High;
		     // The capture asks for a higher detail mode than the system now allows. The setting
		     // is static, so it affects other captures as well.
		     USceneCaptureComponent::SetSystemDetailMode(DM_Medium);
	     }},
	};
	SpawnSunOverhead();
	SpawnSquare(TEXT("Floor"), FVector2D(-100.0, -100.0), FVector2D(100.0, 100.0), 0.0, White);
	for (int32 Index = 0; Index < int32(UE_ARRAY_COUNT(Cases)); ++Index)
	{
		const FCase& Case = Cases[Index];
		// The captures of all cases live in the same world, so the index gives each actor a
		// different name.
		USceneCaptureComponent2D* Capture = SpawnCaptureLookingDown(*FString::Printf(TEXT("Camera%d"), Index), 150.0, ViewWidth);
		Case.Prepare(*Capture);

		Capture->CaptureSceneDeferred();
		// The request is refused when made, not merely dropped at the update, so nothing is queued
		// even before the frame.
		EXPECT_FALSE(Capture->IsCaptureQueued()) << Case.Name;
		TickFrames(1);
		// The target still holds its clear colour. A capture that did run would have left the
		// white, sunlit floor.
		EXPECT_EQ(PixelAt(ReadTarget(Capture), 8, 8), FColor(0, 0, 255, 255)) << Case.Name;
		// Restored after each case, or the lowered mode would carry over into later tests.
		USceneCaptureComponent::SetSystemDetailMode(DM_Epic);
	}
}

TEST_F(SceneCaptureRenderingTest, ACaptureAtTheSystemsDetailModeIsCarriedOut)
{
	SpawnSunOverhead();
	SpawnSquare(TEXT("Floor"), FVector2D(-100.0, -100.0), FVector2D(100.0, 100.0), 0.0, White);
	USceneCaptureComponent2D* Capture = SpawnCaptureLookingDown(TEXT("Camera"), 150.0, ViewWidth);
	// Equal modes are the boundary: a capture is refused only when its mode is above the system's.
	Capture->DetailMode = DM_Medium;
	USceneCaptureComponent::SetSystemDetailMode(DM_Medium);

	Capture->CaptureSceneDeferred();
	TickFrames(1);
	// Put back as soon as the frame is done, because the setting outlives this test.
	USceneCaptureComponent::SetSystemDetailMode(DM_Epic);

	EXPECT_EQ(PixelAt(ReadTarget(Capture), 8, 8), FColor(255, 255, 255, 255));
}

TEST_F(SceneCaptureRenderingTest, ACaptureMadeInvisibleAfterItsRequestIsNotCarriedOut)
{
	SpawnSunOverhead();
	SpawnSquare(TEXT("Floor"), FVector2D(-100.0, -100.0), FVector2D(100.0, 100.0), 0.0, White);
	USceneCaptureComponent2D* Capture = SpawnCaptureLookingDown(TEXT("Camera"), 150.0, ViewWidth);

	Capture->CaptureSceneDeferred();
	// The request was accepted while the capture was visible, so visibility has to be checked
	// again when the update carries it out.
	Capture->SetVisibility(false);
	TickFrames(1);

	// Blue is the colour the target was cleared to, so nothing was drawn over it.
	EXPECT_EQ(PixelAt(ReadTarget(Capture), 8, 8), FColor(0, 0, 255, 255));
}

TEST_F(SceneCaptureRenderingTest, RequestsInAWorldWithoutASceneAreIgnored)
{
	UWorld* EditorWorld = UWorld::CreateWorld(EWorldType::Editor, false, TEXT("EditorWorld"));
	// The case depends on this world having no scene; with one, the request below could be
	// accepted.
	ASSERT_EQ(EditorWorld->Scene, nullptr);
	FActorSpawnParameters Parameters;
	AActor* Actor = EditorWorld->SpawnActor<AActor>(Parameters);
	USceneCaptureComponent2D* Capture = NewObject<USceneCaptureComponent2D>(Actor);
	Capture->RegisterComponent();

	Capture->CaptureSceneDeferred();

	EXPECT_FALSE(Capture->IsCaptureQueued());
	// This world was created by the test itself, apart from the fixture's own World, so it is
	// destroyed here.
	EditorWorld->DestroyWorld(false);
}

// Which glowing squares a capture draws, by the flags of the square and the settings of the capture.
TEST_F(SceneCaptureRenderingTest, WhatACaptureDrawsFollowsTheFlags)
{
	struct FCase
	{
		const char* Name;
		// Changes the square, the capture or both, before the capture is requested.
		TFunction<void(UStaticMeshComponent&, USceneCaptureComponent2D&)> Prepare;
		bool bDrawn;
	};
	// The two distance cases lie on either side of the gap between capture and bounding sphere.
	// Half the diagonal of a 200-unit square is 141.4 and 150 - 141.4 = 8.6, so a limit of 8 drops
	// the square and 9 keeps it.
	const FCase Cases[] = {
	    {"plain", [](UStaticMeshComponent&, USceneCaptureComponent2D&) {}, true},
	    {"hidden component", [](UStaticMeshComponent& Square, USceneCaptureComponent2D& Capture) { Capture.HiddenComponents.Add(&Square); },
	     false},
	    {"hidden actor",
	     [](UStaticMeshComponent& Square, USceneCaptureComponent2D& Capture) { Capture.HiddenActors.Add(Square.GetOwner()); }, false},
	    {"hidden in scene capture", [](UStaticMeshComponent& Square, USceneCaptureComponent2D&) { Square.SetHiddenInSceneCapture(true); },
	     false},
	    {"visible in scene capture only",
	     [](UStaticMeshComponent& Square, USceneCaptureComponent2D&) { Square.SetVisibleInSceneCaptureOnly(true); }, true},
	    {"invisible", [](UStaticMeshComponent& Square, USceneCaptureComponent2D&) { Square.SetVisibility(false); }, false},
	    {"hidden in game", [](UStaticMeshComponent& Square, USceneCaptureComponent2D&) { Square.SetHiddenInGame(true); }, false},
	    // The square's bounding sphere (radius 141.4) comes within 8.6 units of the capture.
	    {"beyond the view distance",
	     [](UStaticMeshComponent&, USceneCaptureComponent2D& Capture) { Capture.MaxViewDistanceOverride = 8.f; }, false},
	    {"within the view distance",
	     [](UStaticMeshComponent&, USceneCaptureComponent2D& Capture) { Capture.MaxViewDistanceOverride = 9.f; }, true},
	    {"not in the show-only list",
	     [](UStaticMeshComponent&, USceneCaptureComponent2D& Capture) { Capture.PrimitiveRenderMode = PRM_UseShowOnlyList; }, false},
	    {"in the show-only list",
	     [](UStaticMeshComponent& Square, USceneCaptureComponent2D& Capture)
	     {
		     Capture.PrimitiveRenderMode = PRM_UseShowOnlyList;
		     // The mode draws just what is listed, so this entry is all that separates this case
		     // from the one before it.
		     Capture.ShowOnlyComponents.Add(&Square);
	     },
	     true},
	};
	for (const FCase& Case : Cases)
	{
		// Each case in a world of its own, at height 0 under a capture at 150.
		UStaticMeshComponent* Square =
		    SpawnSquare(TEXT("Square"), FVector2D(-100.0, -100.0), FVector2D(100.0, 100.0), 0.0, FLinearColor::Black, White);
		USceneCaptureComponent2D* Capture = SpawnCaptureLookingDown(TEXT("Camera"), 150.0, ViewWidth);
		Case.Prepare(*Square, *Capture);

		Capture->CaptureSceneDeferred();
		TickFrames(1);

		// A square that is not drawn leaves black rather than the blue clear colour, because the
		// capture itself still runs and overwrites the target.
		EXPECT_EQ(PixelAt(ReadTarget(Capture), 8, 8), Case.bDrawn ? FColor(255, 255, 255, 255) : FColor(0, 0, 0, 255)) << Case.Name;
		// Removes the square, the capture and their flags; SetUp then provides the world for the
		// next case.
		DestroyWorldAndCollect();
		SetUp();
	}
}

TEST_F(SceneCaptureRenderingTest, APerspectiveCaptureSeesASquareSmallerFartherAway)
{
	// 90 degrees across from 200 above: the image spans 400 units at the square, so the 200-unit
	// square fills the middle half.
	SpawnSquare(TEXT("Glow"), FVector2D(-100.0, -100.0), FVector2D(100.0, 100.0), 0.0, FLinearColor::Black, White);
	// ViewWidth sets the orthographic width, which has no effect once the projection is switched
	// to perspective below.
	USceneCaptureComponent2D* Capture = SpawnCaptureLookingDown(TEXT("Camera"), 200.0, ViewWidth);
	Capture->ProjectionType = ECameraProjectionMode::Perspective;
	Capture->FOVAngle = 90.f;

	Capture->CaptureSceneDeferred();
	TickFrames(1);
	const TArray<FColor> Pixels = ReadTarget(Capture);

	for (int32 Column = 0; Column < TargetSize; ++Column)
	{
		// Each pixel covers 400 / 16 = 25 units, so the square's 100 units either side of the
		// middle take 4 columns each way from 8: columns 4 to 11. Column 3 is centred at -112.5,
		// outside; column 4 at -87.5, inside.
		const bool bInside = Column >= 4 && Column < 12;
		EXPECT_EQ(PixelAt(Pixels, 8, Column).R, bInside ? 255 : 0) << "column " << Column;
	}
}

TEST_F(SceneCaptureRenderingTest, ShowFlagsTurnLightingAndShadowsOff)
{
	SpawnSunOverhead();
	SpawnSquare(TEXT("Floor"), FVector2D(-100.0, -100.0), FVector2D(100.0, 100.0), 0.0, Grey);
	// The board is above the capture at 150, so it stays out of the picture while still shading
	// the whole floor.
	SpawnSquare(TEXT("Board"), FVector2D(-200.0, -200.0), FVector2D(200.0, 200.0), 500.0, White);
	USceneCaptureComponent2D* Capture = SpawnCaptureLookingDown(TEXT("Camera"), 150.0, ViewWidth);

	Capture->CaptureSceneDeferred();
	TickFrames(1);
	EXPECT_EQ(PixelAt(ReadTarget(Capture), 8, 8).R, 0) << "under the board";

	// Show flags stay set on the capture from one request to the next. Only shadows are off here,
	// so the floor is lit as if the board were absent.
	Capture->ShowFlags.SetDynamicShadows(false);
	Capture->CaptureSceneDeferred();
	TickFrames(1);
	EXPECT_EQ(PixelAt(ReadTarget(Capture), 8, 8).R, Encoded(0.5f)) << "no shadows";

	// Shadows are switched back on, so the last picture depends on the lighting flag alone.
	Capture->ShowFlags.SetDynamicShadows(true);
	Capture->ShowFlags.SetLighting(false);
	Capture->CaptureSceneDeferred();
	TickFrames(1);
	// Without lighting the base colour is shown as it is. It equals the unshadowed result, since
	// an overhead sun of intensity 1 leaves the grey unchanged.
	EXPECT_EQ(PixelAt(ReadTarget(Capture), 8, 8).R, Encoded(0.5f)) << "unlit base colour";
}

TEST_F(SceneCaptureRenderingTest, TheDevicesCopyOfTheTargetHoldsWhatWasCaptured)
{
	// Without a device there is no device copy to compare, so the test is skipped rather than
	// failed.
	if (!GRHIGlobals.IsRHIInitialized)
	{
		GTEST_SKIP() << "no graphics device on this machine";
	}
	SpawnSunOverhead();
	SpawnSquare(TEXT("Floor"), FVector2D(-100.0, -100.0), FVector2D(100.0, 50.0), 0.0, Grey);
	// The three channels differ, so a copy with red and blue swapped would not match.
	SpawnSquare(TEXT("Glow"), FVector2D(40.0, -80.0), FVector2D(80.0, -40.0), 1.0, FLinearColor::Black, FLinearColor(1.f, 0.2f, 0.f, 1.f));
	USceneCaptureComponent2D* Capture = SpawnCaptureLookingDown(TEXT("Camera"), 150.0, ViewWidth);

	Capture->CaptureSceneDeferred();
	TickFrames(1);
	// The resource is fetched on the game thread, and the pointer is then handed to the command.
	FTextureRenderTargetResource* Resource = Capture->TextureTarget->GameThread_GetRenderTargetResource();
	ASSERT_NE(Resource->GetRenderTargetTexture(), nullptr);
	TArray<FColor> OnDevice;
	// The device copy is read on the rendering thread, which owns the command list. OnDevice is
	// captured by reference, so it must not be touched until the flush returns.
	ENQUEUE_RENDER_COMMAND(ReadDeviceCopy)
	(
	    [Resource, &OnDevice](FRHICommandListImmediate& RHICmdList)
	    {
		    RHICmdList.ReadSurfaceData(Resource->GetRenderTargetTexture(), FIntRect(0, 0, TargetSize, TargetSize), OnDevice,
		                               FReadSurfaceDataFlags());
	    });
	FlushRenderingCommands();

	// Compares the whole image in order, so a flipped or shifted copy fails even where single
	// colours agree.
	EXPECT_EQ(OnDevice, ReadTarget(Capture));
}

// A glowing square over the image's left half, captured into a target cleared to dark blue.
TEST_F(SceneCaptureRenderingTest, TheCompositeModeSaysHowACaptureMeetsWhatTheTargetHolds)
{
	struct FCase
	{
		const char* Name;
		ESceneCaptureCompositeMode Mode;
		// Drawn is the colour expected where the square covers the target, Undrawn where it does
		// not, both in linear space.
		FLinearColor Drawn;
		FLinearColor Undrawn;
	};
	const FLinearColor Blue(0.f, 0.f, 0.25f, 1.f);
	const FLinearColor Red(0.5f, 0.f, 0.f, 1.f);
	// Overwriting turns uncovered pixels black. Adding keeps the blue and sums the two: red 0.5
	// with blue 0.25. Compositing replaces the blue only where something was drawn.
	const FCase Cases[] = {
	    {"overwrite", SCCM_Overwrite, Red, FLinearColor::Black},
	    {"additive", SCCM_Additive, FLinearColor(0.5f, 0.f, 0.25f, 1.f), Blue},
	    {"composite", SCCM_Composite, Red, Blue},
	};
	for (const FCase& Case : Cases)
	{
		// Covers Y from -100 to 0, which is columns 0 to 7 of the image.
		SpawnSquare(TEXT("Glow"), FVector2D(-100.0, -100.0), FVector2D(100.0, 0.0), 0.0, FLinearColor::Black, Red);
		USceneCaptureComponent2D* Capture = SpawnCaptureLookingDown(TEXT("Camera"), 150.0, ViewWidth, Blue);
		Capture->CompositeMode = Case.Mode;

		Capture->CaptureSceneDeferred();
		TickFrames(1);
		const TArray<FColor> Pixels = ReadTarget(Capture);

		// Column 2 is Y = -68.75, on the square, and column 13 is Y = 68.75, off it. The colours
		// are encoded after they are added, so the sum is expected to be made in linear space.
		EXPECT_EQ(PixelAt(Pixels, 8, 2), Case.Drawn.ToFColorSRGB()) << Case.Name;
		EXPECT_EQ(PixelAt(Pixels, 8, 13), Case.Undrawn.ToFColorSRGB()) << Case.Name;
		// The target, the capture and the square are made anew for each mode, so no mode starts
		// from the picture left by the one before.
		DestroyWorldAndCollect();
		SetUp();
	}
}
