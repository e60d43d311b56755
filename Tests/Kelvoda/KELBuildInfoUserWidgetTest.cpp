/*
 * Checks that a build info widget reports the project version from the Game configuration, and
 * that the other user widgets follow their rules for creation and activation. The version tests
 * write a small project to a temporary folder, load its configuration into the class default
 * object of the project settings, and then create widgets from that state. The default object is
 * shared by the whole process, so the fixture keeps its earlier version and puts it back at
 * tear-down.
 */
#include "KELActivatableUserWidget.h"
#include "KELBuildInfoUserWidget.h"

#include "Engine/GameInstance.h"
#include "GeneralProjectSettings.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "UObject/ScriptCall.h"

#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
	std::string ToUtf8(const FString& Text)
	{
		return std::string(TCHAR_TO_UTF8(*Text));
	}

	// A project whose Game configuration holds a project version; the settings' default object
	// reads it as the engine's start-up does.
	class KELBuildInfoUserWidgetTest : public testing::Test
	{
	protected:
		// Line is the whole ini line, key included, so a test can also give the key no value. Call
		// this before MakeWidget, because a widget keeps the version present when it was made.
		void UseProjectVersion(const std::string& Line)
		{
			Temp.WriteBytes("Kelvoda.uproject", "{}");
			Temp.WriteBytes("Config/DefaultGame.ini", "[/Script/EngineSettings.GeneralProjectSettings]\n" + Line + "\n");
			FPaths::SetProjectFilePath(Temp.Path("Kelvoda.uproject"));
			FConfigCacheIni::InitializeConfigSystem();
			// Emptied first so that a version left from before cannot pass for one that the
			// configuration supplied.
			ProjectSettings()->ProjectVersion.Empty();
			ProjectSettings()->LoadConfig();
		}

		void TearDown() override
		{
			ProjectSettings()->ProjectVersion = SavedVersion;
			FConfigCacheIni::TearDownConfigSystem();
			FPaths::SetProjectFilePath(FString());
		}

		static UGeneralProjectSettings* ProjectSettings() { return GetMutableDefault<UGeneralProjectSettings>(); }

		UKELBuildInfoUserWidget* MakeWidget() { return CreateWidget<UKELBuildInfoUserWidget>(GameInstance); }

		FTemporaryDirectory Temp;
		// Initialised when the fixture is constructed, so it holds the version from before
		// UseProjectVersion overwrites it.
		const FString SavedVersion = ProjectSettings()->ProjectVersion;
		UGameInstance* GameInstance = NewObject<UGameInstance>(GetTransientPackage());
	};

	TEST_F(KELBuildInfoUserWidgetTest, ReturnsTheConfiguredVersionOnEveryCall)
	{
		UseProjectVersion("ProjectVersion=1.4.2 (nightly)");
		UKELBuildInfoUserWidget* Widget = MakeWidget();
		ASSERT_NE(Widget, nullptr);
		EXPECT_EQ(ToUtf8(Widget->GetProjectVersion()), "1.4.2 (nightly)");
		EXPECT_EQ(ToUtf8(Widget->GetProjectVersion()), "1.4.2 (nightly)");
	}

	TEST_F(KELBuildInfoUserWidgetTest, AnEmptyVersionGivesAnEmptyString)
	{
		UseProjectVersion("ProjectVersion=");
		EXPECT_EQ(ToUtf8(MakeWidget()->GetProjectVersion()), "");
	}

	TEST_F(KELBuildInfoUserWidgetTest, WidgetsKeepTheVersionTheyWereMadeWith)
	{
		UseProjectVersion("ProjectVersion=0.1.0");
		UKELBuildInfoUserWidget* Before = MakeWidget();
		// Changes the default object without touching the configuration. Before must still answer
		// 0.1.0, which shows that the getter does not look the version up at call time.
		ProjectSettings()->ProjectVersion = TEXT("0.2.0");
		UKELBuildInfoUserWidget* After = MakeWidget();
		EXPECT_EQ(ToUtf8(Before->GetProjectVersion()), "0.1.0");
		EXPECT_EQ(ToUtf8(After->GetProjectVersion()), "0.2.0");
	}

	TEST_F(KELBuildInfoUserWidgetTest, ScriptsReachTheVersionThroughReflection)
	{
		UseProjectVersion("ProjectVersion=3.0");
		UKELBuildInfoUserWidget* Widget = MakeWidget();
		UFunction* Function = Widget->FindFunction(FName(TEXT("GetProjectVersion")));
		ASSERT_NE(Function, nullptr);
		// Stands for the function's parameter block: there are no arguments, so the return value
		// is the only member, and ProcessEvent writes it there.
		struct FParams
		{
			FString ReturnValue;
		} Params;
		Widget->ProcessEvent(Function, &Params);
		EXPECT_EQ(ToUtf8(Params.ReturnValue), "3.0");
	}

	TEST(KELActivatableUserWidgetTest, ActivatesAndDeactivatesOnlyOnAChange)
	{
		UGameInstance* GameInstance = NewObject<UGameInstance>(GetTransientPackage());
		UKELActivatableUserWidget* Widget = CreateWidget<UKELActivatableUserWidget>(GameInstance);
		ASSERT_NE(Widget, nullptr);
		int32 Activations = 0;
		int32 Deactivations = 0;
		Widget->OnActivated().AddLambda([&Activations] { ++Activations; });
		Widget->OnDeactivated().AddLambda([&Deactivations] { ++Deactivations; });
		EXPECT_FALSE(Widget->IsActivated());
		// Of the four activation calls from here on, only the first ActivateWidget and the last
		// DeactivateWidget change the state, so each counter ends at 1.
		Widget->DeactivateWidget();
		Widget->ActivateWidget();
		Widget->ActivateWidget();
		EXPECT_TRUE(Widget->IsActivated());
		Widget->DeactivateWidget();
		EXPECT_FALSE(Widget->IsActivated());
		EXPECT_EQ(Activations, 1);
		EXPECT_EQ(Deactivations, 1);
	}

	TEST(KELUserWidgetTest, CreateWidgetRefusesAbstractAndForeignClasses)
	{
		UGameInstance* GameInstance = NewObject<UGameInstance>(GetTransientPackage());
		// UUserWidget itself is abstract and UGameInstance is not a widget class, so both requests
		// must yield null.
		EXPECT_EQ(CreateWidget<UUserWidget>(GameInstance, UUserWidget::StaticClass()), nullptr);
		EXPECT_EQ(CreateWidget<UUserWidget>(GameInstance, UGameInstance::StaticClass()), nullptr);
		UKELUserWidget* Widget = CreateWidget<UKELUserWidget>(GameInstance);
		ASSERT_NE(Widget, nullptr);
		EXPECT_TRUE(Widget->IsInitialized());
		EXPECT_EQ(Widget->GetOuter(), GameInstance);
	}
}
