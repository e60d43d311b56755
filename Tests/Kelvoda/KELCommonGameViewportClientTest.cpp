/*
 * Starts a game engine on a temporary project whose configuration names the viewport client class,
 * then checks which client the engine made and how a widget's activation follows its presence in
 * the viewport. The configuration has to exist before the engine loads its settings, and tear-down
 * runs the other way: the engine is shut down and collected before the configuration goes.
 */
#include "KELActivatableUserWidget.h"
#include "KELCommonGameViewportClient.h"

#include "Engine/GameEngine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "UObject/GarbageCollection.h"

#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace
{
	// The game engine of a project whose engine configuration selects the game's viewport client.
	class KELCommonGameViewportClientTest : public testing::Test
	{
	protected:
		void SetUp() override
		{
			Temp.WriteBytes("Kelvoda.uproject", "{}");
			Temp.WriteBytes("Config/DefaultEngine.ini", "[/Script/Engine.Engine]\n"
			                                            "GameViewportClientClassName=/Script/Kelvoda.KELCommonGameViewportClient\n");
			FPaths::SetProjectFilePath(Temp.Path("Kelvoda.uproject"));
			FConfigCacheIni::InitializeConfigSystem();
			Engine = NewObject<UGameEngine>(GetTransientPackage());
			// The fixture's raw pointer does not hold the engine for the garbage collector, so it
			// stays rooted until TearDown.
			Engine->AddToRoot();
			Engine->LoadConfig();
			GEngine = Engine;
			Engine->Init(nullptr);
		}

		void TearDown() override
		{
			Engine->PreExit();
			GEngine = nullptr;
			Engine->RemoveFromRoot();
			// Runs once GEngine and the root reference are gone, so the engine can be destroyed
			// while the configuration system still exists.
			CollectGarbage(RF_NoFlags);
			FConfigCacheIni::TearDownConfigSystem();
			FPaths::SetProjectFilePath(FString());
		}

		FTemporaryDirectory Temp;
		UGameEngine* Engine = nullptr;
	};

	TEST_F(KELCommonGameViewportClientTest, TheEngineMakesTheConfiguredClient)
	{
		ASSERT_NE(Engine->GameViewport, nullptr);
		EXPECT_EQ(Engine->GameViewport->GetClass(), UKELCommonGameViewportClient::StaticClass());
		EXPECT_EQ(Engine->GameViewport->GetWorld(), Engine->GetGameWorld());
	}

	TEST_F(KELCommonGameViewportClientTest, AnAutoActivatingWidgetIsActiveWhileOnScreen)
	{
		UKELActivatableUserWidget* Widget = CreateWidget<UKELActivatableUserWidget>(Engine->GetGameWorld());
		ASSERT_NE(Widget, nullptr);
		// Even when created from a world, the widget is owned by the game instance.
		EXPECT_EQ(Widget->GetOuter(), Engine->GameInstance);
		Widget->bAutoActivate = true;
		Widget->AddToViewport(3);
		EXPECT_TRUE(Widget->IsInViewport());
		EXPECT_TRUE(Widget->IsActivated());
		EXPECT_EQ(Engine->GameViewport->GetViewportWidgetContent(), (TArray<UObject*>{Widget}));
		Widget->RemoveFromParent();
		EXPECT_FALSE(Widget->IsInViewport());
		EXPECT_FALSE(Widget->IsActivated());
		EXPECT_TRUE(Engine->GameViewport->GetViewportWidgetContent().IsEmpty());
	}
}
