/*
 * Checks that player input tracks each key's pressed state on its own and refuses events it cannot
 * use.
 */
#include "EnginePrinters.h"
#include "GameFramework/PlayerInput.h"

#include <gtest/gtest.h>

TEST(PlayerInput, KeysGoDownAndUpAndUnknownOnesAreRefused)
{
	UPlayerInput* Input = NewObject<UPlayerInput>();

	EXPECT_TRUE(Input->InputKey(FInputKeyParams(EKeys::LeftMouseButton, IE_Pressed)));
	EXPECT_TRUE(Input->InputKey(FInputKeyParams(EKeys::TouchKeys[ETouchIndex::Touch1], IE_Pressed)));
	EXPECT_TRUE(Input->IsPressed(EKeys::LeftMouseButton));
	EXPECT_TRUE(Input->IsPressed(EKeys::TouchKeys[ETouchIndex::Touch1]));
	EXPECT_FALSE(Input->IsPressed(EKeys::RightMouseButton));

	// The misspelt name makes a key that is not registered, so the event is refused and nothing is
	// stored.
	EXPECT_FALSE(Input->InputKey(FInputKeyParams(FKey(TEXT("LeftMuseButton")), IE_Pressed)));
	EXPECT_FALSE(Input->IsPressed(FKey(TEXT("LeftMuseButton"))));
	// A repeat is not taken as an event, and the button stays down.
	EXPECT_FALSE(Input->InputKey(FInputKeyParams(EKeys::LeftMouseButton, IE_Repeat)));
	EXPECT_TRUE(Input->IsPressed(EKeys::LeftMouseButton));

	EXPECT_TRUE(Input->InputKey(FInputKeyParams(EKeys::LeftMouseButton, IE_Released)));
	EXPECT_FALSE(Input->IsPressed(EKeys::LeftMouseButton));
	// Releasing the mouse button leaves the touch key down.
	EXPECT_TRUE(Input->IsPressed(EKeys::TouchKeys[ETouchIndex::Touch1]));
}
