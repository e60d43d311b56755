/*
 * Loads project descriptors from disk and checks what was read or what was reported, then checks
 * each module host type. The host type checks are one parameterised test fed from a table, so a
 * further type needs only a further row.
 */
#include "ProjectDescriptor.h"

#include "EnginePrinters.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

TEST(ProjectDescriptor, ReadsTheGameProjectsModulesAndPlugins)
{
	FProjectDescriptor Project;
	FText Problem;
	ASSERT_TRUE(Project.Load(FPaths::ProjectDir() / TEXT("Kelvoda.uproject"), Problem)) << TCHAR_TO_UTF8(*Problem.ToString());
	// Stops the test here on a wrong count, since the lines below index Modules[0].
	ASSERT_EQ(Project.Modules.Num(), 1);
	EXPECT_EQ(Project.Modules[0].Name, FName(TEXT("Kelvoda")));
	EXPECT_EQ(Project.Modules[0].Type, EHostType::Runtime);
	EXPECT_EQ(Project.Modules[0].LoadingPhase, ELoadingPhase::Default);
	EXPECT_TRUE(Project.Modules[0].IsLoadedInCurrentConfiguration());
	for (const FPluginReferenceDescriptor& Plugin : Project.Plugins)
	{
		EXPECT_FALSE(Plugin.Name.IsEmpty());
	}
}

TEST(ProjectDescriptor, AMissingFileIsNamed)
{
	FProjectDescriptor Project;
	FText Problem;
	EXPECT_FALSE(Project.Load(TEXT("/nonexistent/Game.uproject"), Problem));
	// The message starts with the path exactly as it was passed to Load.
	EXPECT_EQ(Problem.ToString(), FString(TEXT("/nonexistent/Game.uproject: cannot be read; check that the file exists and may be read")));
}

struct FHostTypeCase
{
	const char* Name;
	EHostType::Type Type;
	bool bLoadedByTheGame;
};

class ModuleDescriptorHostTypes : public testing::TestWithParam<FHostTypeCase>
{
};

TEST_P(ModuleDescriptorHostTypes, ReadByNameAndLoadedOnlyWhenTheGameRunsThem)
{
	// Name to type and type to name are checked separately, so a mismatch in one direction alone
	// still shows.
	EXPECT_EQ(EHostType::FromString(UTF8_TO_TCHAR(GetParam().Name)), GetParam().Type);
	EXPECT_EQ(FString(EHostType::ToString(GetParam().Type)), FString(UTF8_TO_TCHAR(GetParam().Name)));
	EXPECT_EQ(FModuleDescriptor(TEXT("M"), GetParam().Type).IsLoadedInCurrentConfiguration(), GetParam().bLoadedByTheGame);
}

// The last argument names each case after its host type, which keeps failures readable; the names
// must stay unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModuleDescriptorHostTypes,
    testing::Values(FHostTypeCase{"Runtime", EHostType::Runtime, true}, FHostTypeCase{"CookedOnly", EHostType::CookedOnly, true},
                    FHostTypeCase{"ClientOnly", EHostType::ClientOnly, true}, FHostTypeCase{"Editor", EHostType::Editor, false},
                    FHostTypeCase{"Developer", EHostType::Developer, false}, FHostTypeCase{"UncookedOnly", EHostType::UncookedOnly, false},
                    FHostTypeCase{"Program", EHostType::Program, false}),
    [](const testing::TestParamInfo<FHostTypeCase>& Info) { return std::string(Info.param.Name); });
