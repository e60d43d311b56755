/*
 * Checks which gameplay tags a project's configuration declares, how tags and containers match,
 * and how tags are read from text. The tags manager is one object shared by all the tests, so the
 * fixture gives each test its own project and reloads the tag tables at the end. A test calls
 * Declare to write the configuration and load it, then asks for tags by name; an undeclared name
 * gives an invalid tag. The parameterised test goes through the container's reflected array
 * property instead of its own methods.
 */
#include "GameplayTagContainer.h"
#include "GameplayTagsManager.h"

#include "EnginePrinters.h"
#include "Misc/OutputDeviceCapture.h"
#include "TestProject.h"
#include "UObject/ArrayProperty.h"
#include "UObject/ScriptStruct.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
	// Tags of a throw-away project's Config/DefaultGameplayTags.ini, read afresh for each test.
	class GameplayTags : public testing::Test
	{
	protected:
		void Declare(const std::string& Lines)
		{
			Project->Write("Config/DefaultGameplayTags.ini", "[/Script/GameplayTags.GameplayTagsSettings]\n" + Lines);
			// The order matters: the file, then the configuration, then the tag tables, each read
			// from the one before.
			Project->LoadConfig();
			UGameplayTagsManager::Get().LoadGameplayTagTables();
		}

		void SetUp() override { Project.emplace(); }

		// The next test starts from no configuration.
		void TearDown() override
		{
			Project.reset();
			// The manager outlives the project, so it takes a reload after the project is gone to
			// drop its tags.
			UGameplayTagsManager::Get().LoadGameplayTagTables();
		}

		static FGameplayTag Tag(const TCHAR* Name) { return FGameplayTag::RequestGameplayTag(FName(Name), false); }

		std::optional<FTestProject> Project;
	};

	// Only full tags are listed; Tech, Tech.Plantae and Biome come from them as parents.
	const std::string SampleTags = "+GameplayTagList=(Tag=\"Tech.Plantae.Bark\",DevComment=\"\")\n"
	                               "+GameplayTagList=(Tag=\"Tech.Fungi\",DevComment=\"Spores\")\n"
	                               "+GameplayTagList=(Tag=\"Biome.Forest\",DevComment=\"\")\n";
}

TEST_F(GameplayTags, ADeclaredTagDeclaresItsParents)
{
	Declare(SampleTags);
	const UGameplayTagsManager& Manager = UGameplayTagsManager::Get();
	// The lower-case name is found because FName compares without regard to case.
	for (const TCHAR* Declared : {TEXT("Tech"), TEXT("Tech.Plantae"), TEXT("Tech.Plantae.Bark"), TEXT("tech.fungi"), TEXT("Biome.Forest")})
	{
		EXPECT_TRUE(Manager.IsDictionaryTag(FName(Declared))) << TCHAR_TO_UTF8(Declared);
	}
	// An unlisted child, a middle part on its own and a cut-off name: a tag is known by whole
	// parts from the root.
	for (const TCHAR* Undeclared : {TEXT("Tech.Plantae.Moss"), TEXT("Plantae"), TEXT("Biome.For")})
	{
		EXPECT_FALSE(Tag(Undeclared).IsValid()) << TCHAR_TO_UTF8(Undeclared);
	}
	const FGameplayTagContainer Parents = Manager.RequestGameplayTagParents(Tag(TEXT("Tech.Plantae.Bark")));
	// Parents come root first and leave out the tag itself.
	ASSERT_EQ(Parents.Num(), 2);
	EXPECT_EQ(Parents.GetByIndex(0).ToString(), FString(TEXT("Tech")));
	EXPECT_EQ(Parents.GetByIndex(1).ToString(), FString(TEXT("Tech.Plantae")));
}

TEST_F(GameplayTags, ABadDeclarationIsLeftOutAndNamed)
{
	// Set up before Declare, because the problems are reported while the tables load.
	FOutputDeviceCapture Capture;
	Declare("+GameplayTagList=(Tag=\"Tech..Bark\",DevComment=\"\")\n"
	        "+GameplayTagList=(Name=\"Tech.Moss\")\n"
	        "+GameplayTagList=(Tag=\"Tech.Fungi\",DevComment=\"\")\n");
	EXPECT_TRUE(Tag(TEXT("Tech.Fungi")).IsValid()) << "the good line still counts";
	EXPECT_FALSE(UGameplayTagsManager::Get().IsDictionaryTag(TEXT("Tech.Moss")));
	EXPECT_TRUE(
	    Capture.ContainsMessage(TEXT("Config/DefaultGameplayTags.ini: 'Tech..Bark' is not a gameplay tag: a part between dots is empty")));
	EXPECT_TRUE(Capture.ContainsMessage(TEXT("Config/DefaultGameplayTags.ini: [/Script/GameplayTags.GameplayTagsSettings] "
	                                         "GameplayTagList: GameplayTagTableRow has no member 'Name'")));
}

TEST_F(GameplayTags, WithoutConfigurationOnlyNativeTagsExist)
{
	UGameplayTagsManager::Get().LoadGameplayTagTables();
	EXPECT_FALSE(Tag(TEXT("Tech.Fungi")).IsValid());
	// Native tags survive a reload, and a reload is how TearDown clears tags, so this one stays
	// for later tests in the same process; names they expect to be undeclared must not clash with
	// it.
	const FGameplayTag Native = UGameplayTagsManager::Get().AddNativeGameplayTag(TEXT("Native.Only"));
	EXPECT_TRUE(Native.IsValid());
	Declare(SampleTags);
	EXPECT_TRUE(Tag(TEXT("Native.Only")).IsValid()) << "native tags survive a reload";
	// The part after the last dot is empty, so the name is refused like Tech..Bark above.
	EXPECT_FALSE(UGameplayTagsManager::Get().AddNativeGameplayTag(TEXT("Native.")).IsValid());
}

// An exact match is also a match, so a case with bExact set needs bMatches set too.
struct FMatchCase
{
	const TCHAR* Tag;
	const TCHAR* Other;
	bool bMatches;
	bool bExact;
};

TEST_F(GameplayTags, AChildMatchesItsParentsButNotTheOtherWay)
{
	Declare(SampleTags);
	// The name None yields no valid tag, and a tag does not match an invalid one.
	const FMatchCase Cases[] = {
	    {TEXT("Tech.Plantae.Bark"), TEXT("Tech.Plantae.Bark"), true, true},
	    {TEXT("Tech.Plantae.Bark"), TEXT("Tech.Plantae"), true, false},
	    {TEXT("Tech.Plantae.Bark"), TEXT("Tech"), true, false},
	    {TEXT("Tech.Plantae"), TEXT("Tech.Plantae.Bark"), false, false},
	    {TEXT("Tech.Fungi"), TEXT("Tech.Plantae"), false, false},
	    {TEXT("Tech.Fungi"), TEXT("None"), false, false},
	};
	for (const FMatchCase& Case : Cases)
	{
		const FGameplayTag A = Tag(Case.Tag);
		const FGameplayTag B = Tag(Case.Other);
		EXPECT_EQ(A.MatchesTag(B), Case.bMatches) << TCHAR_TO_UTF8(Case.Tag) << " / " << TCHAR_TO_UTF8(Case.Other);
		EXPECT_EQ(A.MatchesTagExact(B), Case.bExact) << TCHAR_TO_UTF8(Case.Tag) << " / " << TCHAR_TO_UTF8(Case.Other);
	}
}

TEST_F(GameplayTags, AContainerHoldsEachTagOnceAndMatchesParents)
{
	Declare(SampleTags);
	FGameplayTagContainer Tags;
	Tags.AddTag(Tag(TEXT("Tech.Plantae.Bark")));
	Tags.AddTag(Tag(TEXT("Biome.Forest")));
	Tags.AddTag(Tag(TEXT("Tech.Plantae.Bark")));
	// Four adds leave two tags: the repeated one and the invalid one are both passed over.
	Tags.AddTag(FGameplayTag());
	EXPECT_EQ(Tags.Num(), 2);
	// Found through its child Tech.Plantae.Bark; the exact query below counts only the tags that
	// were added.
	EXPECT_TRUE(Tags.HasTag(Tag(TEXT("Tech.Plantae"))));
	EXPECT_FALSE(Tags.HasTagExact(Tag(TEXT("Tech.Plantae"))));
	EXPECT_FALSE(Tags.HasTag(Tag(TEXT("Tech.Fungi"))));

	FGameplayTagContainer Reversed;
	Reversed.AddTag(Tag(TEXT("Biome.Forest")));
	EXPECT_FALSE(Reversed == Tags);
	Reversed.AddTag(Tag(TEXT("Tech.Plantae.Bark")));
	EXPECT_TRUE(Reversed == Tags) << "order does not matter";
	EXPECT_TRUE(Tags.HasAll(FGameplayTagContainer(Tag(TEXT("Tech")))));
	EXPECT_FALSE(Tags.HasAny(FGameplayTagContainer(Tag(TEXT("Tech.Fungi")))));
	EXPECT_TRUE(Tags.RemoveTag(Tag(TEXT("Biome.Forest"))));
	EXPECT_EQ(Tags.ToStringSimple(), FString(TEXT("Tech.Plantae.Bark")));
}

struct FImportCase
{
	const char* Name;
	const TCHAR* Text;
	const TCHAR* Expected; // the tags read, or the problem reported
	bool bReads;
};

class GameplayTagText : public GameplayTags, public testing::WithParamInterface<FImportCase>
{
};

// Content writes tags through the container's reflected array, each element in the tag's own form.
TEST_P(GameplayTagText, ReadsDeclaredTagsAndRefusesOthers)
{
	Declare(SampleTags);
	const FArrayProperty* Property =
	    CastField<FArrayProperty>(FGameplayTagContainer::StaticStruct()->FindPropertyByName(TEXT("GameplayTags")));
	ASSERT_NE(Property, nullptr);
	FGameplayTagContainer Tags;
	FOutputDeviceCapture Problems(false);
	// Returns where reading stopped, or null when the text is refused, with the reason sent to
	// Problems.
	const TCHAR* End = Property->ImportText_Direct(GetParam().Text, Property->ContainerPtrToValuePtr<void>(&Tags), nullptr, 0, &Problems);
	if (GetParam().bReads)
	{
		ASSERT_NE(End, nullptr) << Problems.GetFormattedLines().Num();
		EXPECT_EQ(Tags.ToStringSimple(), FString(GetParam().Expected));
	}
	else
	{
		EXPECT_EQ(End, nullptr);
		EXPECT_TRUE(Problems.ContainsMessage(GetParam().Expected));
		// In the Undeclared case Tech.Fungi comes before the refused Tech.Moss, so an empty
		// container shows that nothing is kept from a half-good text.
		EXPECT_TRUE(Tags.IsEmpty()) << "a refused text leaves the value as it was";
	}
}

// EngineForm mixes a quoted and a bare name and puts blanks around the field. OtherField gives
// just the opening of the message that UnclosedQuote spells out.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameplayTagText,
    testing::Values(FImportCase{"Bare", TEXT("(Tech.Fungi,Biome.Forest)"), TEXT("Tech.Fungi, Biome.Forest"), true},
                    FImportCase{"Quoted", TEXT("(\"Tech.Plantae.Bark\")"), TEXT("Tech.Plantae.Bark"), true},
                    FImportCase{"EngineForm", TEXT("((TagName=\"Tech.Fungi\"),( TagName = Tech ))"), TEXT("Tech.Fungi, Tech"), true},
                    FImportCase{"Parent", TEXT("(Tech.Plantae)"), TEXT("Tech.Plantae"), true},
                    FImportCase{"Empty", TEXT("()"), TEXT(""), true},
                    FImportCase{"Undeclared", TEXT("(Tech.Fungi,Tech.Moss)"),
                                TEXT("'Tech.Moss' is not a declared gameplay tag; declare it in Config/DefaultGameplayTags.ini as "
                                     "+GameplayTagList=(Tag=\"Tech.Moss\",DevComment=\"\")"),
                                false},
                    FImportCase{"UnclosedQuote", TEXT("(\"Tech.Fungi)"),
                                TEXT("a gameplay tag is written A.B, \"A.B\" or (TagName=\"A.B\")"), false},
                    FImportCase{"OtherField", TEXT("((Name=Tech))"), TEXT("a gameplay tag is written A.B"), false}),
    [](const testing::TestParamInfo<FImportCase>& Info) { return std::string(Info.param.Name); });
