/*
 * Starts an engine with a chosen viewport class setting and checks the viewport client that Init
 * creates, then the ordering and lifetime of the widgets added to it. Start takes the place of
 * SetUp because the class name has to be set before Init reads it. TearDown uses the engine
 * unconditionally, so a test has to call Start first.
 */
#include "Engine/GameEngine.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "EngineGlobals.h"
#include "GameFramework/Actor.h"
#include "UObject/GarbageCollection.h"

#include <gtest/gtest.h>

namespace
{
	// A game engine whose viewport class setting the test chooses before Init.
	class GameViewportClientTest : public testing::Test
	{
	protected:
		void Start(const TCHAR* ViewportClassName)
		{
			Engine = NewObject<UGameEngine>(GetTransientPackage());
			Engine->AddToRoot();
			Engine->GameViewportClientClassName = TSoftClassPtr<UObject>(FSoftObjectPath(ViewportClassName));
			GEngine = Engine;
			Engine->Init(nullptr);
		}

		void TearDown() override
		{
			Engine->PreExit();
			GEngine = nullptr;
			Engine->RemoveFromRoot();
			CollectGarbage(RF_NoFlags);
		}

		UGameEngine* Engine = nullptr;
	};

	TEST_F(GameViewportClientTest, InitMakesTheViewportOfTheGameWorldWithinTheEngine)
	{
		Start(TEXT(""));
		ASSERT_NE(Engine->GameViewport, nullptr);
		EXPECT_EQ(Engine->GameViewport->GetClass(), UGameViewportClient::StaticClass());
		EXPECT_EQ(Engine->GameViewport->GetOuter(), Engine);
		EXPECT_EQ(Engine->GameViewport->GetWorld(), Engine->GetGameWorld());
		EXPECT_EQ(Engine->GameViewport->GetGameInstance(), Engine->GameInstance);
	}

	TEST_F(GameViewportClientTest, AClassThatIsNoViewportClientFallsBackToTheEnginesOwn)
	{
		// An actor class exists but does not derive from the viewport client, so the setting
		// resolves and must still be rejected.
		Start(TEXT("/Script/Engine.Actor"));
		ASSERT_NE(Engine->GameViewport, nullptr);
		EXPECT_EQ(Engine->GameViewport->GetClass(), UGameViewportClient::StaticClass());
	}

	TEST_F(GameViewportClientTest, WidgetsAreOrderedBackToFrontAndKeptAlive)
	{
		Start(TEXT(""));
		UGameViewportClient* Viewport = Engine->GameViewport;
		UObject* Back = NewObject<UGameInstance>(GetTransientPackage());
		UObject* Front = NewObject<UGameInstance>(GetTransientPackage());
		UObject* Middle = NewObject<UGameInstance>(GetTransientPackage());
		Viewport->AddViewportWidgetContent(Front, 5);
		Viewport->AddViewportWidgetContent(Back, -1);
		Viewport->AddViewportWidgetContent(Middle, 5);
		// Back is already present at -1, so this call must change nothing; taking 9 would move it
		// last. Front and Middle tie at 5 and stay in the order they were added.
		Viewport->AddViewportWidgetContent(Back, 9);
		EXPECT_EQ(Viewport->GetViewportWidgetContent(), (TArray<UObject*>{Back, Front, Middle}));

		// The test holds Middle by plain and weak pointers, neither of which stops collection, so
		// its survival shows that the viewport references it.
		const TWeakObjectPtr<UObject> Kept(Middle);
		CollectGarbage(RF_NoFlags);
		EXPECT_TRUE(Kept.IsValid());
		Viewport->RemoveViewportWidgetContent(Front);
		EXPECT_EQ(Viewport->GetViewportWidgetContent(), (TArray<UObject*>{Back, Middle}));
	}
}
