/*
 * Writes an input action, a hold trigger and a mapping context as text assets into a temporary
 * folder and loads the context through the content loader. The fixture mounts the folder as
 * /InputTest/, so the object paths inside the files lead to the other files. Loading the context
 * alone has to bring in what it refers to.
 */
#include "Content/ContentAssetLoader.h"
#include "Content/ContentMountPoints.h"
#include "EnginePrinters.h"
#include "InputAction.h"
#include "InputMappingContext.h"
#include "InputTriggerHold.h"
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace
{
	class FInputAssetContentTest : public testing::Test
	{
	protected:
		void SetUp() override { FContentMountPoints::Get().RegisterMountPoint(TEXT("/InputTest/"), Folder.Path() + TEXT("/")); }
		void TearDown() override { FContentMountPoints::Get().UnRegisterMountPoint(TEXT("/InputTest/")); }

		// Made before SetUp and destroyed after TearDown, so the mount point is gone before the
		// folder is.
		FTemporaryDirectory Folder;
	};
}

// Actions, triggers and mapping contexts are data assets in the content's text form.
TEST_F(FInputAssetContentTest, AMappingContextLoadsWithItsKeysActionsAndTriggers)
{
	Folder.WriteBytes("Triggers/LongHold.asset", "Asset /Script/EnhancedInput.InputTriggerHold\nSet HoldTimeThreshold=0.25\n");
	Folder.WriteBytes("IA_Click.asset", "Asset /Script/EnhancedInput.InputAction\nSet bConsumeInput=False\n");
	Folder.WriteBytes("IMC_Default.asset", "Asset /Script/EnhancedInput.InputMappingContext\n"
	                                       "Set Mappings=((Action=/InputTest/IA_Click.IA_Click,Key=(KeyName=LeftMouseButton)),"
	                                       "(Action=/InputTest/IA_Click.IA_Click,Key=(KeyName=Touch1),"
	                                       "Triggers=(/InputTest/Triggers/LongHold.LongHold)))\n");
	FContentError Error;

	const UInputMappingContext* Context =
	    Cast<UInputMappingContext>(FContentAssetLoader::LoadAsset(TEXT("/InputTest/IMC_Default.IMC_Default"), Error));

	ASSERT_NE(Context, nullptr) << TCHAR_TO_UTF8(*Error.ToString());
	// FindObject only looks among objects already in memory, so finding the action shows that
	// loading the context loaded it, and the comparison below shows that the mapping holds this
	// very object.
	const UInputAction* Click = FindObject<UInputAction>(nullptr, TEXT("/InputTest/IA_Click.IA_Click"));
	ASSERT_NE(Click, nullptr);
	EXPECT_FALSE(Click->bConsumeInput);
	ASSERT_EQ(Context->GetMappings().Num(), 2);
	EXPECT_EQ(Context->GetMappings()[0].Action, Click);
	EXPECT_EQ(Context->GetMappings()[0].Key, EKeys::LeftMouseButton);
	EXPECT_TRUE(Context->GetMappings()[0].Triggers.IsEmpty());
	EXPECT_EQ(Context->GetMappings()[1].Key, EKeys::TouchKeys[ETouchIndex::Touch1]);
	ASSERT_EQ(Context->GetMappings()[1].Triggers.Num(), 1);
	const UInputTriggerHold* Hold = Cast<UInputTriggerHold>(Context->GetMappings()[1].Triggers[0]);
	ASSERT_NE(Hold, nullptr);
	EXPECT_EQ(Hold->HoldTimeThreshold, 0.25f);
}
