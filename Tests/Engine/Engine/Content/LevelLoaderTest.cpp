/*
 * Checks that a parsed level becomes live objects in a world: actors, components with property
 * values, the attachment tree, class defaults and the game mode. Several tests load StationLevel
 * through the fixture and then look the results up by name in Objects, which the load filled. The
 * parameterized test loads small broken levels and compares the complete error text, so wording
 * and line number are both fixed here. Its cases come in three groups: wrong classes, wrong
 * properties and wrong attachment.
 */
#include "Components/SceneComponent.h"
#include "ContentTestActor.h"
#include "ContentTestComponent.h"
#include "ContentTestHelpers.h"
#include "ContentWorldFixture.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/WorldSettings.h"

using ContentTest::Utf8;

namespace
{
	// One actor covers several cases at once: Mast is marked as root, Vane names its parent, and
	// Cup does neither. Tester has Set lines for different kinds of property, from an integer to a
	// struct and an object reference. The actor's location and yaw enter into the world position
	// checked on Vane.
	const char* const StationLevel = R"LEVEL(Level
Actor Station /Script/ContentTestTypes.ContentTestActor
	Location (X=100,Y=0,Z=0)
	Rotation (Pitch=0,Yaw=90,Roll=0)
	Set Health=5
	Component Mast /Script/Engine.SceneComponent
		Root
	End
	Component Vane /Script/Engine.SceneComponent
		Attach Mast
		Location (X=10,Y=0,Z=0)
	End
	Component Cup /Script/Engine.SceneComponent
		Scale (X=2,Y=2,Z=2)
	End
	Component Tester /Script/ContentTestTypes.ContentTestComponent
		Set Count=-3
		Set Speed=2.5
		Set Label="a, b (c)"
		Set bEnabled=True
		Set Mood=Angry
		Set Values=(1,2,3)
		Set Record=(Amount=1.5,Count=2,Mood=Angry)
		Set Asset=None
	End
End
)LEVEL";

	class ContentLevelLoader : public FContentWorldFixture
	{
	};
}

TEST_F(ContentLevelLoader, SpawnsActorsOfTheirClassWithTheirNames)
{
	// A failed load does not stop this test, because the assertion inside LoadOrFail ends only
	// that function. The null checks after a lookup are what keep the test from using a missing
	// object.
	LoadOrFail(StationLevel);
	AContentTestActor* Station = Cast<AContentTestActor>(Objects.FindActor(TEXT("Station")));
	ASSERT_NE(Station, nullptr);
	EXPECT_EQ(Station->GetWorld(), World);
	EXPECT_EQ(Utf8(Station->GetName()), "Station");
	EXPECT_EQ(Station->Health, 5);
}

TEST_F(ContentLevelLoader, SetsComponentPropertiesByName)
{
	LoadOrFail(StationLevel);
	UContentTestComponent* Tester = Component<UContentTestComponent>(TEXT("Station"), TEXT("Tester"));
	ASSERT_NE(Tester, nullptr);
	EXPECT_EQ(Tester->GetOwner(), Objects.FindActor(TEXT("Station")));
	EXPECT_EQ(Utf8(Tester->GetName()), "Tester");
	// Registration is part of loading: the component must already be registered when Load returns.
	EXPECT_TRUE(Tester->IsRegistered());
	EXPECT_EQ(Tester->Count, -3);
	EXPECT_EQ(Tester->Speed, 2.5f);
	// The comma and the parentheses lie inside quotes, so they are part of the text. The quotes
	// themselves are gone by now, though the parser keeps them in the value.
	EXPECT_EQ(Utf8(Tester->Label), "a, b (c)");
	EXPECT_TRUE(Tester->bEnabled);
	EXPECT_EQ(Tester->Mood, EContentTestMood::Angry);
	ASSERT_EQ(Tester->Values.Num(), 3);
	EXPECT_EQ(Tester->Values[2], 3);
	EXPECT_EQ(Tester->Record.Amount, 1.5f);
	EXPECT_EQ(Tester->Record.Count, 2);
	EXPECT_EQ(Tester->Record.Mood, EContentTestMood::Angry);
	EXPECT_EQ(Tester->Asset, nullptr);
}

TEST_F(ContentLevelLoader, BuildsTheAttachmentTreeAndPlacesTheActor)
{
	LoadOrFail(StationLevel);
	AActor* Station = Objects.FindActor(TEXT("Station"));
	USceneComponent* Mast = Component<USceneComponent>(TEXT("Station"), TEXT("Mast"));
	USceneComponent* Vane = Component<USceneComponent>(TEXT("Station"), TEXT("Vane"));
	USceneComponent* Cup = Component<USceneComponent>(TEXT("Station"), TEXT("Cup"));
	ASSERT_TRUE(Station && Mast && Vane && Cup);
	EXPECT_EQ(Station->GetRootComponent(), Mast);
	EXPECT_EQ(Vane->GetAttachParent(), Mast);
	// Cup has no Root or Attach line and so is attached to the root component. In an actor without
	// a root the same omission is an error; see AttachWithoutRoot.
	EXPECT_EQ(Cup->GetAttachParent(), Mast);

	// An actor's transform is that of its root component, so Mast, which has no transform lines of
	// its own, carries the (100,0,0) and the yaw of 90.
	EXPECT_TRUE(Station->GetActorLocation().Equals(FVector(100, 0, 0), 1e-9));
	EXPECT_NEAR(Station->GetActorRotation().Yaw, 90.0, 1e-9);
	// The vane sits 10 units along the mast's X axis, which the actor's yaw turns to +Y.
	EXPECT_TRUE(Vane->GetComponentLocation().Equals(FVector(100, 10, 0), 1e-6)) << Utf8(Vane->GetComponentLocation().ToString());
	EXPECT_TRUE(Cup->GetRelativeScale3D().Equals(FVector(2, 2, 2), 1e-12));
}

TEST_F(ContentLevelLoader, LeavesTheIdentityWhereNoTransformIsGiven)
{
	LoadOrFail("Level\nActor A /Script/Engine.Actor\n\tComponent R /Script/Engine.SceneComponent\n\t\tRoot\n\tEnd\nEnd\n");
	AActor* Actor = Objects.FindActor(TEXT("A"));
	ASSERT_NE(Actor, nullptr);
	// A tolerance of 0 demands exact values: a missing Scale must mean (1,1,1), not (0,0,0).
	EXPECT_TRUE(Actor->GetActorLocation().Equals(FVector::ZeroVector, 0.0));
	EXPECT_TRUE(Actor->GetActorScale3D().Equals(FVector::OneVector, 0.0));
}

TEST_F(ContentLevelLoader, TheGameModeLineNamesTheWorldsGameMode)
{
	LoadOrFail("Level\nGameMode /Script/Engine.GameModeBase\n");
	const AWorldSettings* Settings = World->GetWorldSettings();
	ASSERT_NE(Settings, nullptr);
	EXPECT_EQ(Settings->DefaultGameMode.Get(), AGameModeBase::StaticClass());
}

TEST_F(ContentLevelLoader, ALevelWithoutAGameModeLineLeavesTheProjectsChoice)
{
	LoadOrFail(StationLevel);
	// A world loaded without the line has no world settings here, so nothing in it names a game
	// mode. Code that reads the settings has to expect null.
	EXPECT_EQ(World->GetWorldSettings(), nullptr);
}

TEST_F(ContentLevelLoader, DefaultsGiveTheClassItsStartingValuesBeforeTheActorsAreMade)
{
	// This is the one default object of the class, shared by the whole process, so a value left in
	// it would reach actors made in later tests.
	AContentTestActor* ClassDefaults = GetMutableDefault<AContentTestActor>();
	LoadOrFail("Level\nDefaults /Script/ContentTestTypes.ContentTestActor\n\tSet Health=7\nEnd\n"
	           "Actor Placed /Script/ContentTestTypes.ContentTestActor\nEnd\n");
	const int32 Loaded = ClassDefaults->Health;
	// Set back before the first assertion of this body: a fatal failure below would otherwise
	// return with 7 still in the defaults.
	ClassDefaults->Health = 0;

	EXPECT_EQ(Loaded, 7);
	const AContentTestActor* Placed = Cast<AContentTestActor>(Objects.FindActor(TEXT("Placed")));
	ASSERT_NE(Placed, nullptr);
	// Placed has no Set line, so its 7 comes from the class defaults at the time it was made.
	// Resetting the defaults afterwards does not touch existing actors.
	EXPECT_EQ(Placed->Health, 7);
}

TEST_F(ContentLevelLoader, APlacedPawnCanWaitForThePlayer)
{
	// The enumerator is given by its short name, and the Set line is not indented; indentation has
	// no meaning in the format.
	LoadOrFail("Level\nActor Walker /Script/Engine.DefaultPawn\nSet AutoPossessPlayer=Player0\nEnd\n");
	const APawn* Pawn = Cast<APawn>(Objects.FindActor(TEXT("Walker")));
	ASSERT_NE(Pawn, nullptr);
	EXPECT_EQ(Pawn->AutoPossessPlayer, EAutoReceiveInput::Player0);
}

// The fields point to string literals, which live for the whole program, so copying a case is
// cheap and its pointers stay valid.
struct FLoaderErrorCase
{
	const char* Name;
	const char* Level;
	const char* Message;
};

class ContentLevelLoaderError : public FContentWorldFixture, public testing::WithParamInterface<FLoaderErrorCase>
{
};

TEST_P(ContentLevelLoaderError, NamesTheLineAndThePlace)
{
	EXPECT_EQ(Load(GetParam().Level), GetParam().Message);
}

// Three kinds of line name a class here: GameMode, Actor and Component. For each there is a path
// with no class behind it and an existing class of the wrong kind; Component also has an abstract
// class. The reported line is the one that names the class, so 2 for the actor and 3 for its
// component.
INSTANTIATE_TEST_SUITE_P(
    Classes, ContentLevelLoaderError,
    testing::Values(
        FLoaderErrorCase{"UnknownActorClass", "Level\nActor A /Script/ContentTestTypes.NoSuchActor\nEnd\n",
                         "Content/Maps/Test.level:2: Actor 'A': unknown class '/Script/ContentTestTypes.NoSuchActor'"},
        FLoaderErrorCase{"ComponentClassAsActor", "Level\nActor A /Script/ContentTestTypes.ContentTestComponent\nEnd\n",
                         "Content/Maps/Test.level:2: Actor 'A': class ContentTestComponent is not an actor class"},
        FLoaderErrorCase{"UnknownComponentClass",
                         "Level\nActor A /Script/Engine.Actor\nComponent C /Script/Engine.NoSuchComponent\nEnd\nEnd\n",
                         "Content/Maps/Test.level:3: Actor 'A' component 'C': unknown class '/Script/Engine.NoSuchComponent'"},
        FLoaderErrorCase{
            "AbstractComponent",
            "Level\nActor A /Script/Engine.Actor\nComponent C /Script/ContentTestTypes.ContentTestAbstractComponent\nEnd\nEnd\n",
            "Content/Maps/Test.level:3: Actor 'A' component 'C': class ContentTestAbstractComponent is abstract; name a concrete class"},
        FLoaderErrorCase{"ActorClassAsComponent",
                         "Level\nActor A /Script/Engine.Actor\nComponent C /Script/ContentTestTypes.ContentTestActor\nEnd\nEnd\n",
                         "Content/Maps/Test.level:3: Actor 'A' component 'C': class ContentTestActor is not a component class"},
        FLoaderErrorCase{"UnknownGameMode", "Level\nGameMode /Script/Engine.NoSuchMode\n",
                         "Content/Maps/Test.level:2: GameMode: unknown class '/Script/Engine.NoSuchMode'"},
        FLoaderErrorCase{"ActorAsGameMode", "Level\nGameMode /Script/Engine.Actor\n",
                         "Content/Maps/Test.level:2: GameMode: class Actor is not a game mode class"},
        FLoaderErrorCase{"DataClassAsComponent",
                         "Level\nActor A /Script/Engine.Actor\nComponent C /Script/ContentTestTypes.ContentTestDataAsset\nEnd\nEnd\n",
                         "Content/Maps/Test.level:3: Actor 'A' component 'C': class ContentTestDataAsset is not a component class"}),
    [](const testing::TestParamInfo<FLoaderErrorCase>& Info) { return std::string(Info.param.Name); });

// Errors in a Set line point at that line and name the owner before the property. In
// TextAfterValue 3 is read as the integer, and the leftover 4 is refused rather than dropped. In
// WrongField the found text is everything from the bad value on, 'much,Count=2)', not just the one
// field. DelegateBySet is refused although the property exists, since delegates are bound with
// Bind lines.
INSTANTIATE_TEST_SUITE_P(
    Properties, ContentLevelLoaderError,
    testing::Values(
        FLoaderErrorCase{"UnknownDefaultsClass", "Level\nDefaults /Script/Engine.NoSuchThing\nEnd\n",
                         "Content/Maps/Test.level:2: Defaults '/Script/Engine.NoSuchThing': unknown class '/Script/Engine.NoSuchThing'"},
        FLoaderErrorCase{"UnknownDefaultsProperty", "Level\nDefaults /Script/ContentTestTypes.ContentTestActor\nSet Helth=3\nEnd\n",
                         "Content/Maps/Test.level:3: Defaults '/Script/ContentTestTypes.ContentTestActor': unknown property 'Helth' on "
                         "class ContentTestActor"},
        FLoaderErrorCase{"UnknownActorProperty", "Level\nActor A /Script/ContentTestTypes.ContentTestActor\nSet Helth=3\nEnd\n",
                         "Content/Maps/Test.level:3: Actor 'A': unknown property 'Helth' on class ContentTestActor"},
        FLoaderErrorCase{
            "UnknownComponentProperty",
            "Level\nActor A /Script/Engine.Actor\nComponent C /Script/ContentTestTypes.ContentTestComponent\nSet Tempreature=3\nEnd\nEnd\n",
            "Content/Maps/Test.level:4: Actor 'A' component 'C': unknown property 'Tempreature' on class ContentTestComponent"},
        FLoaderErrorCase{
            "WrongValue",
            "Level\nActor A /Script/Engine.Actor\nComponent C /Script/ContentTestTypes.ContentTestComponent\nSet Count=many\nEnd\nEnd\n",
            "Content/Maps/Test.level:4: Actor 'A' component 'C': property 'Count': expected an integer from -2147483648 to 2147483647 "
            "(int32), found 'many'"},
        FLoaderErrorCase{
            "TextAfterValue",
            "Level\nActor A /Script/Engine.Actor\nComponent C /Script/ContentTestTypes.ContentTestComponent\nSet Count=3 4\nEnd\nEnd\n",
            "Content/Maps/Test.level:4: Actor 'A' component 'C': property 'Count': '3 4': unexpected '4' after the value"},
        FLoaderErrorCase{
            "UnknownEnumerator",
            "Level\nActor A /Script/Engine.Actor\nComponent C /Script/ContentTestTypes.ContentTestComponent\nSet Mood=Sleepy\nEnd\nEnd\n",
            "Content/Maps/Test.level:4: Actor 'A' component 'C': property 'Mood': expected an enumerator of EContentTestMood, found "
            "'Sleepy'"},
        FLoaderErrorCase{"WrongField",
                         "Level\nActor A /Script/Engine.Actor\nComponent C /Script/ContentTestTypes.ContentTestComponent\nSet "
                         "Record=(Amount=much,Count=2)\nEnd\nEnd\n",
                         "Content/Maps/Test.level:4: Actor 'A' component 'C': property 'Record': Amount (float): expected a number "
                         "(float), found 'much,Count=2)'"},
        FLoaderErrorCase{
            "DelegateBySet",
            "Level\nActor A /Script/Engine.Actor\nComponent C /Script/ContentTestTypes.ContentTestComponent\nSet "
            "OnChanged=None\nEnd\nEnd\n",
            "Content/Maps/Test.level:4: Actor 'A' component 'C': property 'OnChanged' is a delegate: bind it with a 'Bind' line"}),
    [](const testing::TestParamInfo<FLoaderErrorCase>& Info) { return std::string(Info.param.Name); });

INSTANTIATE_TEST_SUITE_P(
    Attachment, ContentLevelLoaderError,
    testing::Values(
        FLoaderErrorCase{"TransformOnPlainComponent",
                         "Level\nActor A /Script/Engine.Actor\nComponent C /Script/ContentTestTypes.ContentTestComponent\nLocation "
                         "(X=1,Y=2,Z=3)\nEnd\nEnd\n",
                         "Content/Maps/Test.level:4: Actor 'A' component 'C': class ContentTestComponent is not a scene component; it has "
                         "no transform or attachment"},
        FLoaderErrorCase{"RootOnPlainComponent",
                         "Level\nActor A /Script/Engine.Actor\nComponent C /Script/ContentTestTypes.ContentTestComponent\nRoot\nEnd\nEnd\n",
                         "Content/Maps/Test.level:4: Actor 'A' component 'C': class ContentTestComponent is not a scene component; it has "
                         "no transform or attachment"},
        FLoaderErrorCase{
            "AttachToPlainComponent",
            "Level\nActor A /Script/Engine.Actor\nComponent P /Script/ContentTestTypes.ContentTestComponent\nEnd\nComponent S "
            "/Script/Engine.SceneComponent\nAttach P\nEnd\nEnd\n",
            "Content/Maps/Test.level:6: Actor 'A' component 'S': component 'P' is not a scene component and cannot be attached to"},
        FLoaderErrorCase{"AttachWithoutRoot", "Level\nActor A /Script/Engine.Actor\nComponent S /Script/Engine.SceneComponent\nEnd\nEnd\n",
                         "Content/Maps/Test.level:3: Actor 'A' component 'S': the actor has no root component to attach to; mark a scene "
                         "component with 'Root' first"},
        FLoaderErrorCase{"ActorTransformWithoutRoot", "Level\nActor A /Script/Engine.Actor\nScale (X=2,Y=2,Z=2)\nEnd\n",
                         "Content/Maps/Test.level:3: Actor 'A' has no root component to place; give it a scene component with 'Root'"}),
    [](const testing::TestParamInfo<FLoaderErrorCase>& Info) { return std::string(Info.param.Name); });
