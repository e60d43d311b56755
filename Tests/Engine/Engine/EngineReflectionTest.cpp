/*
 * Checks how the engine's classes look through reflection: the paths they are found by, their
 * config names and flags, and some properties that are reached by name. One table-driven test
 * covers the classes, and two plain tests look up properties of actors and scene components.
 * Everything is read from static class data, so no world is needed.
 */
#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "EnginePrinters.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace
{
	// What content sees of the engine's classes through reflection.
	struct FEngineClassCase
	{
		const char* Name;
		const TCHAR* Path;
		// A pointer to StaticClass, called only inside the test, so building the table does not
		// itself fetch a class.
		UClass* (*Class)();
		const TCHAR* ConfigName;
		// All of these must be set; the test adds CLASS_Native for each row.
		EClassFlags RequiredFlags;
		// None of these may be set; CLASS_None forbids nothing.
		EClassFlags ForbiddenFlags;
	};

	class EngineClassReflection : public testing::TestWithParam<FEngineClassCase>
	{
	};
}

TEST_P(EngineClassReflection, IsFoundByPathWithItsSpecifiers)
{
	const FEngineClassCase& Case = GetParam();
	// The path is complete, so no outer is given. FindObject does not load anything: the class
	// must already be registered.
	UClass* Class = FindObject<UClass>(nullptr, Case.Path);
	// Asserted rather than expected, because a null Class would be dereferenced below.
	ASSERT_EQ(Class, Case.Class());
	EXPECT_EQ(Class->ClassConfigName, FName(Case.ConfigName));
	EXPECT_TRUE(Class->HasAllClassFlags(Case.RequiredFlags | CLASS_Native));
	EXPECT_FALSE(Class->HasAnyClassFlags(Case.ForbiddenFlags));
}

INSTANTIATE_TEST_SUITE_P(
    EngineClasses, EngineClassReflection,
    testing::Values(
        FEngineClassCase{"Actor", TEXT("/Script/Engine.Actor"), &AActor::StaticClass, TEXT("Engine"), CLASS_Config, CLASS_Abstract},
        // Content makes plain components, and every component reference is instanced.
        FEngineClassCase{"ActorComponent", TEXT("/Script/Engine.ActorComponent"), &UActorComponent::StaticClass, TEXT("Engine"),
                         CLASS_Config | CLASS_DefaultToInstanced, CLASS_Abstract},
        FEngineClassCase{"SceneComponent", TEXT("/Script/Engine.SceneComponent"), &USceneComponent::StaticClass, TEXT("Engine"),
                         CLASS_Config | CLASS_DefaultToInstanced, CLASS_Abstract},
        FEngineClassCase{"PrimitiveComponent", TEXT("/Script/Engine.PrimitiveComponent"), &UPrimitiveComponent::StaticClass, TEXT("Engine"),
                         CLASS_Abstract | CLASS_DefaultToInstanced, CLASS_None},
        FEngineClassCase{"Engine", TEXT("/Script/Engine.Engine"), &UEngine::StaticClass, TEXT("Engine"), CLASS_Config | CLASS_Transient,
                         CLASS_Abstract},
        FEngineClassCase{"GameInstance", TEXT("/Script/Engine.GameInstance"), &UGameInstance::StaticClass, TEXT("Game"),
                         CLASS_Config | CLASS_Transient, CLASS_Abstract},
        FEngineClassCase{"World", TEXT("/Script/Engine.World"), &UWorld::StaticClass, TEXT("Engine"), CLASS_Config, CLASS_Abstract}),
    [](const testing::TestParamInfo<FEngineClassCase>& Info) { return std::string(Info.param.Name); });

TEST(EngineReflection, OwnedComponentsAreAReflectedListSoTheCollectorSeesThem)
{
	const FProperty* Owned = AActor::StaticClass()->FindPropertyByName(TEXT("OwnedComponents"));
	ASSERT_NE(Owned, nullptr);
	// CastField gives null for a property of another type, so this proves that the list is an
	// array.
	EXPECT_NE(CastField<FArrayProperty>(Owned), nullptr);
	// Transient properties are left out when the actor is saved.
	EXPECT_TRUE(Owned->HasAnyPropertyFlags(CPF_Transient));
}

TEST(EngineReflection, ComponentTransformAndTagsAreSettableByName)
{
	const TCHAR* Names[] = {TEXT("RelativeLocation"), TEXT("RelativeRotation"), TEXT("RelativeScale3D"), TEXT("bVisible"),
	                        TEXT("bHiddenInGame"),    TEXT("ComponentTags"),    TEXT("bAutoActivate")};
	// The lookup also covers inherited properties, so a name may be declared by a parent class of
	// USceneComponent.
	for (const TCHAR* Name : Names)
	{
		EXPECT_NE(USceneComponent::StaticClass()->FindPropertyByName(Name), nullptr) << TCHAR_TO_UTF8(Name);
	}
	EXPECT_NE(AActor::StaticClass()->FindPropertyByName(TEXT("Tags")), nullptr);
}
