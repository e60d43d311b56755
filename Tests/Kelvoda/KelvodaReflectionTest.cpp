/*
 * Pins down what the Kelvoda module registers with the reflection system: its package, headers,
 * classes, functions, properties and enumerations, along with their flags and order. Much of it is
 * tables of expected values compared with the live reflection data, so a changed specifier, a
 * renamed member or a new reflected type needs a matching change here. Further tests call
 * functions by name with arguments set from outside, which shows that the registered parameters
 * and return values lead to the native code. Reflected names leave out the C++ type prefix, so
 * UKELTechTreeComponent is looked up as KELTechTreeComponent.
 */
#include "KELBuildInfoUserWidget.h"
#include "KELCommonGameViewportClient.h"
#include "KELGameUserSettings.h"
#include "KELHealthSystem.h"
#include "KELTechTreeComponent.h"
#include "KELTechUpgradeDataAsset.h"
#include "KELWorldEvent.h"
#include "KELWorldEventDataAsset.h"
#include "Kelvoda.h"
#include "RootGrowthComponent.h"
#include "Systems/WeatherPredictor/KelWeatherPredictor.h"

#include "Engine/Engine.h"
#include "HAL/PlatformMisc.h"
#include "Misc/App.h"
#include "UObject/CodeGen.h"
#include "UObject/Package.h"
#include "UObject/ScriptCall.h"
#include "UObject/UnrealType.h"

#include "EnginePrinters.h"

#include <gtest/gtest.h>

namespace
{
	// Serves both as the prefix for object lookups and as the filter that picks this module's
	// entries out of the registrations.
	const TCHAR* const PackageName = TEXT("/Script/Kelvoda");

	// Joins package and name into a path such as /Script/Kelvoda.KELWorldEvent and searches the
	// objects already in memory. Gives null when nothing of type T has that path, so callers
	// assert before using the result.
	template <class T>
	T* FindInPackage(const TCHAR* ReflectedName)
	{
		return FindObject<T>(nullptr, *FString::Printf(TEXT("%s.%s"), PackageName, ReflectedName));
	}

	// Keeps the order of the class's own lookup table, so comparisons with the result depend on
	// order. Functions of parent classes are not in it.
	TArray<FString> NativeFunctionNames(const UClass* Class)
	{
		TArray<FString> Names;
		for (const FNativeFunctionLookup& Entry : Class->NativeFunctionLookupTable)
		{
			Names.Add(Entry.Name.ToString());
		}
		return Names;
	}

	// Expected registration of one class. A flag named in neither Flags nor NotFlags is not
	// checked, so a case states only what matters for its class.
	struct FClassCase
	{
		const TCHAR* Name;
		// Reflected name of the direct parent, not of a more distant ancestor.
		const TCHAR* Base;
		// The configuration name the class ends up with, whether it sets one itself or takes it
		// from its parent.
		const TCHAR* ConfigName;
		EClassFlags Flags;    // all present
		EClassFlags NotFlags; // all absent
		// In the order of the class's lookup table; empty for a class that registers no functions
		// of its own.
		TArray<FString> NativeFunctions;
	};

	// Names the case in test listings instead of dumping its bytes.
	inline void PrintTo(const FClassCase& Case, std::ostream* Stream)
	{
		*Stream << TCHAR_TO_UTF8(Case.Name);
	}

	class KelvodaClassTest : public testing::TestWithParam<FClassCase>
	{
	};
}

TEST(KelvodaModule, ReportsItsProjectAndBuildTargetName)
{
	// Compared as text through UTF-8, because comparing the pointers would say nothing about the
	// content.
	EXPECT_STREQ(TCHAR_TO_UTF8(FApp::GetProjectName()), "Kelvoda");
	EXPECT_STREQ(TCHAR_TO_UTF8(FPlatformMisc::GetUBTTargetName()), "Kelvoda");
}

TEST(KelvodaModule, DefinesItsLogCategories)
{
	EXPECT_EQ(LogKelvoda.GetCategoryName(), FName(TEXT("LogKelvoda")));
	EXPECT_EQ(LogKelvoda.GetVerbosity(), ELogVerbosity::Log);
	// This category lets everything up to Log through and holds back Verbose, the next more
	// detailed level.
	EXPECT_FALSE(LogTemplateCharacter.IsSuppressed(ELogVerbosity::Error));
	EXPECT_FALSE(LogTemplateCharacter.IsSuppressed(ELogVerbosity::Log));
	EXPECT_TRUE(LogTemplateCharacter.IsSuppressed(ELogVerbosity::Verbose));
}

TEST(KelvodaModule, PackageIsCompiledIn)
{
	const UPackage* Package = FindObject<UPackage>(nullptr, PackageName);
	ASSERT_NE(Package, nullptr);
	// The flag marks a package that comes from compiled code and not from a content file.
	EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
}

namespace
{
	// "class A;struct B;enum C;" for each header of the package.
	TMap<FString, FString> TypesByHeader()
	{
		TMap<FString, FString> Types;
		for (const UE::CodeGen::FCompiledInRegistration& Registration : UE::CodeGen::GetCompiledInRegistrations())
		{
			// The registrations cover the whole program, so entries of other packages are skipped.
			if (FString(Registration.PackageName) != PackageName)
			{
				continue;
			}
			// Classes come first, then structs, then enumerations, each in registration order. The
			// strings in the Headers table have to follow the same order to compare equal.
			FString Listed;
			for (int32 Index = 0; Index < Registration.NumClasses; ++Index)
			{
				Listed += FString(TEXT("class ")) + Registration.Classes[Index].Name + TEXT(";");
			}
			for (int32 Index = 0; Index < Registration.NumStructs; ++Index)
			{
				Listed += FString(TEXT("struct ")) + Registration.Structs[Index].Name + TEXT(";");
			}
			for (int32 Index = 0; Index < Registration.NumEnums; ++Index)
			{
				Listed += FString(TEXT("enum ")) + Registration.Enums[Index].Name + TEXT(";");
			}
			// The key is the bare file name: KelWeatherPredictor.h is included from
			// Systems/WeatherPredictor but appears here without that folder.
			Types.Add(Registration.HeaderName, Listed);
		}
		return Types;
	}

	// A header and the exact string TypesByHeader builds for it, including the semicolon after the
	// last type.
	struct FHeaderCase
	{
		const TCHAR* Header;
		const TCHAR* Types;
	};

	// A new reflected header needs a row here, and the totals in the tests below change with the
	// types it brings.
	const FHeaderCase Headers[] = {
	    {TEXT("KELBuildInfoUserWidget.h"), TEXT("class KELBuildInfoUserWidget;")},
	    {TEXT("KELGameMode.h"), TEXT("class KELGameMode;")},
	    {TEXT("KELPlayerController.h"), TEXT("class KELPlayerController;")},
	    {TEXT("KELPlayerPawn.h"), TEXT("class KELPlayerPawn;")},
	    {TEXT("KELGameUserSettings.h"), TEXT("class KELGameUserSettings;")},
	    {TEXT("KELHealthSystem.h"), TEXT("struct KELHealthSystem;")},
	    {TEXT("RootGrowthComponent.h"), TEXT("class RootGrowthComponent;")},
	    {TEXT("KELTechTreeComponent.h"), TEXT("class KELTechTreeComponent;")},
	    {TEXT("KELTechUpgradeDataAsset.h"), TEXT("class KELTechUpgradeDataAsset;enum ETechTreeType;")},
	    {TEXT("KelWeatherPredictor.h"), TEXT("class KelWeatherPredictor;struct WeatherPrediction;enum EWeatherCondition;")},
	    {TEXT("KELWorldEventDataAsset.h"), TEXT("class KELWorldEventDataAsset;struct PDWorldEventData;")},
	    {TEXT("KELWorldEvent.h"), TEXT("class KELWorldEvent;")},
	    {TEXT("KELActivatableUserWidget.h"), TEXT("class KELActivatableUserWidget;")},
	    {TEXT("KELCommonGameViewportClient.h"), TEXT("class KELCommonGameViewportClient;")},
	    {TEXT("KELUserWidget.h"), TEXT("class KELUserWidget;")},
	};
}

// The loop shows that every listed header is registered with the right types, and the final count
// shows that no unlisted one is. Neither check alone would prove an exact match.
TEST(KelvodaModule, EachOfTheFifteenHeadersRegistersExactlyItsTypes)
{
	const TMap<FString, FString> Registered = TypesByHeader();
	for (const FHeaderCase& Case : Headers)
	{
		const FString* Types = Registered.Find(Case.Header);
		// Stops the test for a missing header, since the pointer is dereferenced on the next line.
		ASSERT_NE(Types, nullptr) << TCHAR_TO_UTF8(Case.Header);
		EXPECT_EQ(*Types, Case.Types) << TCHAR_TO_UTF8(Case.Header);
	}
	EXPECT_EQ(Registered.Num(), int32(UE_ARRAY_COUNT(Headers))) << "the package registers headers beyond the fifteen";
}

// Types are counted from the registrations, functions from the lookup tables of the live classes.
// Of the fifteen headers only KELHealthSystem.h brings no class, which leaves 14. The functions
// add up as 2 for the weather predictor, 1 for root growth, 3 for the tech tree, 4 for the user
// settings and 1 for the build info widget, 11 in all.
TEST(KelvodaModule, PackageHoldsFourteenClassesThreeRecordsTwoEnumerationsAndElevenFunctions)
{
	int32 Classes = 0;
	int32 Records = 0;
	int32 Enumerations = 0;
	int32 Functions = 0;
	for (const UE::CodeGen::FCompiledInRegistration& Registration : UE::CodeGen::GetCompiledInRegistrations())
	{
		if (FString(Registration.PackageName) == PackageName)
		{
			Classes += Registration.NumClasses;
			Records += Registration.NumStructs;
			Enumerations += Registration.NumEnums;
		}
	}
	for (TObjectIterator<UClass> It; It; ++It)
	{
		// The outer of a native class is its package, so this keeps only the classes of this
		// module. The outer is tested for null before its name is read.
		if (It->GetOuter() && It->GetOuter()->GetName() == PackageName)
		{
			Functions += It->NativeFunctionLookupTable.Num();
		}
	}
	EXPECT_EQ(Classes, 14);
	EXPECT_EQ(Records, 3);
	EXPECT_EQ(Enumerations, 2);
	EXPECT_EQ(Functions, 11);
}

// Looks the class up by name and compares it with its case. The two assertions come first because
// everything after them reads through the class or its parent.
TEST_P(KelvodaClassTest, IsRegisteredWithItsBaseConfigFlagsAndNatives)
{
	const FClassCase& Case = GetParam();
	const UClass* Class = FindInPackage<UClass>(Case.Name);
	ASSERT_NE(Class, nullptr) << TCHAR_TO_UTF8(Case.Name);
	ASSERT_NE(Class->GetSuperClass(), nullptr);
	EXPECT_EQ(Class->GetSuperClass()->GetName(), Case.Base);
	EXPECT_EQ(Class->ClassConfigName, FName(Case.ConfigName));
	// All wanted flags must be present together, while a single unwanted flag is enough to fail
	// the next check.
	EXPECT_TRUE(Class->HasAllClassFlags(Case.Flags));
	EXPECT_FALSE(Class->HasAnyClassFlags(Case.NotFlags));
	EXPECT_EQ(NativeFunctionNames(Class), Case.NativeFunctions);
}

// One case for each of the fourteen classes, and none of them may be abstract. Components and
// widgets carry CLASS_DefaultToInstanced, while the two data assets must not. Only the weather
// predictor and the build info widget export their whole class with CLASS_RequiredAPI, and only
// the game mode uses CLASS_MinimalAPI. A class that gains a function needs it added here at its
// place in the lookup table.
INSTANTIATE_TEST_SUITE_P(
    Classes, KelvodaClassTest,
    testing::Values(FClassCase{TEXT("KelWeatherPredictor"),
                               TEXT("ActorComponent"),
                               TEXT("Engine"),
                               CLASS_Native | CLASS_RequiredAPI | CLASS_DefaultToInstanced,
                               CLASS_Abstract | CLASS_MinimalAPI,
                               {TEXT("LoadModel"), TEXT("PredictWeather")}},
                    FClassCase{TEXT("RootGrowthComponent"),
                               TEXT("ActorComponent"),
                               TEXT("Engine"),
                               CLASS_Native | CLASS_DefaultToInstanced,
                               CLASS_Abstract | CLASS_RequiredAPI | CLASS_MinimalAPI,
                               {TEXT("BuildRoot")}},
                    FClassCase{TEXT("KELTechTreeComponent"),
                               TEXT("ActorComponent"),
                               TEXT("Engine"),
                               CLASS_Native | CLASS_DefaultToInstanced,
                               CLASS_Abstract | CLASS_RequiredAPI | CLASS_MinimalAPI,
                               {TEXT("AddResearchPoints"), TEXT("GetCurrentResearchPoints"), TEXT("SubtractResearchPoints")}},
                    FClassCase{TEXT("KELTechUpgradeDataAsset"),
                               TEXT("PrimaryDataAsset"),
                               TEXT("Engine"),
                               CLASS_Native,
                               CLASS_Abstract | CLASS_RequiredAPI | CLASS_MinimalAPI | CLASS_DefaultToInstanced,
                               {}},
                    FClassCase{TEXT("KELWorldEventDataAsset"),
                               TEXT("PrimaryDataAsset"),
                               TEXT("Engine"),
                               CLASS_Native,
                               CLASS_Abstract | CLASS_RequiredAPI | CLASS_MinimalAPI | CLASS_DefaultToInstanced,
                               {}},
                    FClassCase{TEXT("KELWorldEvent"),
                               TEXT("Actor"),
                               TEXT("Engine"),
                               CLASS_Native,
                               CLASS_Abstract | CLASS_RequiredAPI | CLASS_MinimalAPI | CLASS_NotPlaceable,
                               {}},
                    FClassCase{TEXT("KELGameMode"),
                               TEXT("GameModeBase"),
                               TEXT("Game"),
                               CLASS_Native | CLASS_MinimalAPI | CLASS_NotPlaceable | CLASS_Transient,
                               CLASS_Abstract | CLASS_RequiredAPI,
                               {}},
                    FClassCase{TEXT("KELPlayerController"),
                               TEXT("PlayerController"),
                               TEXT("Game"),
                               CLASS_Native | CLASS_NotPlaceable,
                               CLASS_Abstract | CLASS_RequiredAPI | CLASS_MinimalAPI,
                               {}},
                    FClassCase{TEXT("KELPlayerPawn"),
                               TEXT("Pawn"),
                               TEXT("Game"),
                               CLASS_Native,
                               CLASS_Abstract | CLASS_RequiredAPI | CLASS_MinimalAPI | CLASS_NotPlaceable,
                               {}},
                    FClassCase{TEXT("KELGameUserSettings"),
                               TEXT("GameUserSettings"),
                               TEXT("GameUserSettings"),
                               CLASS_Native | CLASS_Config | CLASS_ConfigDoNotCheckDefaults,
                               CLASS_Abstract | CLASS_RequiredAPI | CLASS_MinimalAPI,
                               {TEXT("GetDebugMode"), TEXT("GetSkipTitleScreen"), TEXT("SetDebugMode"), TEXT("SetSkipTitleScreen")}},
                    FClassCase{TEXT("KELUserWidget"),
                               TEXT("CommonUserWidget"),
                               TEXT("Engine"),
                               CLASS_Native | CLASS_EditInlineNew | CLASS_DefaultToInstanced,
                               CLASS_Abstract | CLASS_RequiredAPI | CLASS_MinimalAPI,
                               {}},
                    FClassCase{TEXT("KELActivatableUserWidget"),
                               TEXT("CommonActivatableWidget"),
                               TEXT("Engine"),
                               CLASS_Native | CLASS_EditInlineNew | CLASS_DefaultToInstanced,
                               CLASS_Abstract | CLASS_RequiredAPI | CLASS_MinimalAPI,
                               {}},
                    FClassCase{TEXT("KELBuildInfoUserWidget"),
                               TEXT("KELUserWidget"),
                               TEXT("Engine"),
                               CLASS_Native | CLASS_RequiredAPI | CLASS_EditInlineNew | CLASS_DefaultToInstanced,
                               CLASS_Abstract | CLASS_MinimalAPI,
                               {TEXT("GetProjectVersion")}},
                    FClassCase{TEXT("KELCommonGameViewportClient"),
                               TEXT("CommonGameViewportClient"),
                               TEXT("Engine"),
                               CLASS_Native | CLASS_Config | CLASS_Transient,
                               CLASS_Abstract | CLASS_RequiredAPI | CLASS_MinimalAPI,
                               {}}),
    [](const testing::TestParamInfo<FClassCase>& Info) { return std::string(TCHAR_TO_UTF8(Info.param.Name)); });

// Covers the eleven functions the module registers. In contrast to the class flags, the whole flag
// value is compared, so an additional flag fails just as a missing one does.
TEST(KelvodaReflection, FunctionsCarryTheirFlags)
{
	struct FFunctionCase
	{
		const UClass* Class;
		const TCHAR* Name;
		EFunctionFlags Flags;
	};
	// The flags shared by all the cases. BuildRoot adds FUNC_HasDefaults, the two settings getters
	// add pure and const, and GetProjectVersion is pure without being const.
	const EFunctionFlags Callable = FUNC_Native | FUNC_Final | FUNC_Public | FUNC_BlueprintCallable;
	const FFunctionCase Cases[] = {
	    {UKelWeatherPredictor::StaticClass(), TEXT("LoadModel"), Callable},
	    {UKelWeatherPredictor::StaticClass(), TEXT("PredictWeather"), Callable},
	    {URootGrowthComponent::StaticClass(), TEXT("BuildRoot"), Callable | FUNC_HasDefaults},
	    {UKELTechTreeComponent::StaticClass(), TEXT("AddResearchPoints"), Callable},
	    {UKELTechTreeComponent::StaticClass(), TEXT("GetCurrentResearchPoints"), Callable},
	    {UKELTechTreeComponent::StaticClass(), TEXT("SubtractResearchPoints"), Callable},
	    {UKELGameUserSettings::StaticClass(), TEXT("GetDebugMode"), Callable | FUNC_BlueprintPure | FUNC_Const},
	    {UKELGameUserSettings::StaticClass(), TEXT("GetSkipTitleScreen"), Callable | FUNC_BlueprintPure | FUNC_Const},
	    {UKELGameUserSettings::StaticClass(), TEXT("SetDebugMode"), Callable},
	    {UKELGameUserSettings::StaticClass(), TEXT("SetSkipTitleScreen"), Callable},
	    {UKELBuildInfoUserWidget::StaticClass(), TEXT("GetProjectVersion"), Callable | FUNC_BlueprintPure},
	};
	for (const FFunctionCase& Case : Cases)
	{
		const UFunction* Function = Case.Class->FindFunctionByName(Case.Name);
		// A function that was renamed or is no longer reflected stops the test here, before its
		// flags are read.
		ASSERT_NE(Function, nullptr) << TCHAR_TO_UTF8(Case.Name);
		EXPECT_EQ(Function->FunctionFlags, Case.Flags) << TCHAR_TO_UTF8(Case.Name);
	}
}

TEST(KelvodaReflection, WeatherPredictorReflectsTheModelArraysPrivately)
{
	TArray<FString> Names;
	// Leaves out what the component inherits, so the list below holds only the predictor's own
	// properties.
	for (TFieldIterator<FProperty> It(UKelWeatherPredictor::StaticClass(), EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		Names.Add(It->GetName());
		EXPECT_TRUE(It->HasAnyPropertyFlags(CPF_NativeAccessSpecifierPrivate)) << TCHAR_TO_UTF8(*It->GetName());
		// None of these flags may be set, so the properties are neither editable, nor visible to
		// Blueprints, nor read from configuration.
		EXPECT_FALSE(It->HasAnyPropertyFlags(CPF_Edit | CPF_BlueprintVisible | CPF_Config)) << TCHAR_TO_UTF8(*It->GetName());
	}
	// The comparison is exact and in declaration order: reflecting another member or moving one
	// changes the list.
	EXPECT_EQ(Names, (TArray<FString>{TEXT("Bias"), TEXT("XMean"), TEXT("XStd"), TEXT("YMean"), TEXT("YStd")}));
}

TEST(KelvodaReflection, WeatherPredictionFieldsAreReadOnlyToScripts)
{
	const UScriptStruct* Struct = FindInPackage<UScriptStruct>(TEXT("WeatherPrediction"));
	ASSERT_NE(Struct, nullptr);
	// The lookup by name and the C++ type must lead to the same object, or scripts and native code
	// would work with different descriptions of the record.
	EXPECT_EQ(Struct, FWeatherPrediction::StaticStruct());
	TArray<FString> Names;
	for (TFieldIterator<FProperty> It(Struct); It; ++It)
	{
		Names.Add(It->GetName());
		// Visible together with read-only means Blueprints can read the fields but not set them.
		EXPECT_TRUE(It->HasAllPropertyFlags(CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_NativeAccessSpecifierPublic));
		EXPECT_FALSE(It->HasAnyPropertyFlags(CPF_Edit));
	}
	// Declaration order is part of the check, so moving a field in the struct fails here as well
	// as renaming one.
	EXPECT_EQ(Names, (TArray<FString>{TEXT("Temperature"), TEXT("Humidity"), TEXT("DewPoint"), TEXT("Wind"), TEXT("Precipitation"),
	                                  TEXT("Condition")}));
}

TEST(KelvodaReflection, WeatherConditionIsAnEnumClassOfSevenValues)
{
	const UEnum* Enum = FindInPackage<UEnum>(TEXT("EWeatherCondition"));
	ASSERT_NE(Enum, nullptr);
	// The enum class form keeps its entries scoped, unlike ETechTreeType further down, which is a
	// plain enumeration.
	EXPECT_EQ(Enum->GetCppForm(), UEnumCppForm::EnumClass);
	const TCHAR* const Names[] = {TEXT("Clear"), TEXT("Cloudy"), TEXT("Rain"), TEXT("Snow"), TEXT("Storm"), TEXT("Fog"), TEXT("Drought")};
	const int32 Count = int32(UE_ARRAY_COUNT(Names));
	// The seven values keep their numbers; the engine's hidden last entry follows them.
	ASSERT_EQ(Enum->NumEnums(), Count + 1);
	// Goes by value and not by index, so it fixes the numbers: Clear is 0 and Drought is 6.
	// Inserting a condition in the middle would shift the later ones and fail.
	for (int32 Value = 0; Value < Count; ++Value)
	{
		EXPECT_EQ(Enum->GetNameStringByValue(Value), Names[Value]);
	}
	EXPECT_EQ(Enum->GetNameStringByIndex(Count), TEXT("EWeatherCondition_MAX"));
	// Seven entries take the values 0 to 6, so the hidden one sits at index 7 with the value 7.
	EXPECT_EQ(Enum->GetValueByIndex(Count), Count);
}

// Covers the whole way of a call by name: finding the function, filling in its parameters,
// invoking it and reading a struct back.
TEST(KelvodaScriptCall, PredictWeatherByNameReturnsTheRecord)
{
	UKelWeatherPredictor* Predictor = NewObject<UKelWeatherPredictor>();
	FScriptCall Call(Predictor->GetClass(), TEXT("PredictWeather"));
	ASSERT_TRUE(Call.IsValid()) << TCHAR_TO_UTF8(*Call.GetError());
	// Six values in parameter order, set by position so that the test does not depend on the
	// parameter names.
	const float Arguments[] = {100, 10, 50, 5, 3, 0};
	for (int32 Index = 0; Index < int32(UE_ARRAY_COUNT(Arguments)); ++Index)
	{
		// Each argument is checked before the call, so a parameter that does not accept a float is
		// reported with its error.
		ASSERT_TRUE(Call.SetArgumentValue(Index, Arguments[Index])) << TCHAR_TO_UTF8(*Call.GetError());
	}
	ASSERT_TRUE(Call.Invoke(Predictor)) << TCHAR_TO_UTF8(*Call.GetError());

	// No model is loaded: the call reaches the function, which answers with the empty record.
	const FWeatherPrediction& Result = Call.GetReturnValue<FWeatherPrediction>();
	EXPECT_EQ(Result.Temperature, 0.f);
	// Clear has the value 0, so it is also what an empty record holds.
	EXPECT_EQ(Result.Condition, EWeatherCondition::Clear);
}

// Sets the parameters by name from text, then checks the result against a hand calculation. The
// two transforms differ in position and scale, so mixing them up would change the outcome.
TEST(KelvodaScriptCall, BuildRootByNameTakesGoalFirst)
{
	URootGrowthComponent* Grower = NewObject<URootGrowthComponent>();
	FScriptCall Call(Grower->GetClass(), TEXT("BuildRoot"));
	ASSERT_TRUE(Call.IsValid()) << TCHAR_TO_UTF8(*Call.GetError());
	ASSERT_TRUE(Call.SetArgument(TEXT("GoalTransform"), TEXT("(Translation=(X=100,Y=0,Z=0))"))) << TCHAR_TO_UTF8(*Call.GetError());
	ASSERT_TRUE(Call.SetArgument(TEXT("CurrentTransform"), TEXT("(Translation=(X=10,Y=20,Z=30),Scale3D=(X=2,Y=2,Z=2))")))
	    << TCHAR_TO_UTF8(*Call.GetError());
	ASSERT_TRUE(Call.Invoke(Grower)) << TCHAR_TO_UTF8(*Call.GetError());

	const FTransform& Result = Call.GetReturnValue<FTransform>();
	// Goal minus current is (100 - 10, 0 - 20, 0 - 30) = (90, -20, -30), with a length of about
	// 96.95. The unit direction is then about (0.928, -0.206, -0.309).
	const FVector Direction = FVector(90, -20, -30).GetSafeNormal();
	// The step is 50 units along that direction, applied to X and Y only: about (10 + 46.41, 20 -
	// 10.31, 30) = (56.41, 9.69, 30). Z keeps its current value, although the Z difference still
	// counts in the length and so shortens the step in the plane.
	EXPECT_TRUE(Result.GetLocation().Equals(FVector(10 + Direction.X * 50, 20 + Direction.Y * 50, 30), 1e-9));
	// The scale comes from the current transform.
	EXPECT_EQ(Result.GetScale3D(), FVector(2, 2, 2));
}

// Bad input shows up as a false return or an invalid call that the caller can test. Nothing is
// invoked in this test.
TEST(KelvodaScriptCall, WrongArgumentsAreReportedNotCalled)
{
	UKelWeatherPredictor* Predictor = NewObject<UKelWeatherPredictor>();
	FScriptCall Call(Predictor->GetClass(), TEXT("PredictWeather"));
	// The parameter takes a number, so this text cannot be converted, and the call object keeps an
	// error message for it.
	EXPECT_FALSE(Call.SetArgument(TEXT("DayOfYear"), TEXT("tomorrow")));
	EXPECT_FALSE(Call.GetError().IsEmpty());
	// The value would be a fine number here; it is the parameter name that is refused.
	EXPECT_FALSE(Call.SetArgument(TEXT("Rainfall"), TEXT("1")));

	// Creating a call for an unknown function is allowed, and IsValid is where the caller finds
	// out.
	FScriptCall Missing(Predictor->GetClass(), TEXT("PredictTheFuture"));
	EXPECT_FALSE(Missing.IsValid());
}

namespace
{
	// The properties a type declares, in order, each with the flags it must and must not carry.
	struct FPropertyFlagsCase
	{
		const char* Name;
		// A function returning the common base, so that classes and structs fit into one table. It
		// is called when the test runs.
		const UStruct* (*Type)();
		// Leading properties in declaration order. Properties after the last one named here are
		// outside the case.
		TArray<FString> Properties;
		EPropertyFlags Flags;
		EPropertyFlags NotFlags;
	};

	class KelvodaPropertyFlags : public testing::TestWithParam<FPropertyFlagsCase>
	{
	};

	// The flags behind a public property that can be edited on class defaults but not on placed
	// instances, and that Blueprints can only read.
	const EPropertyFlags EditDefaultsOnlyReadOnly =
	    CPF_Edit | CPF_DisableEditOnInstance | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_NativeAccessSpecifierPublic;
	// Without the read-only flag, Blueprints can write the property as well. The cases that need
	// this list CPF_BlueprintReadOnly among their unwanted flags.
	const EPropertyFlags EditAnywhereReadWrite = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic;
}

// Checks the names and their order first, then looks up each expected name and checks its flags.
TEST_P(KelvodaPropertyFlags, EachPropertyCarriesItsFlags)
{
	const UStruct* Type = GetParam().Type();
	TArray<FString> Declared;
	for (TFieldIterator<FProperty> It(Type, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		Declared.Add(It->GetName());
	}
	// The record's last field has flags of its own, checked on its own below.
	Declared.SetNum(FMath::Min(Declared.Num(), GetParam().Properties.Num()));
	// The declared list was cut to the expected length: the world event record has ten fields, and
	// its case names nine. Taking the smaller length keeps a type with too few properties from
	// being padded with empty names, so it fails here as a plain difference.
	EXPECT_EQ(Declared, GetParam().Properties);
	for (const FString& Name : GetParam().Properties)
	{
		const FProperty* Property = Type->FindPropertyByName(FName(*Name));
		// A missing property ends the case here, as its flags could not be read.
		ASSERT_NE(Property, nullptr) << TCHAR_TO_UTF8(*Name);
		EXPECT_TRUE(Property->HasAllPropertyFlags(GetParam().Flags)) << TCHAR_TO_UTF8(*Name);
		EXPECT_FALSE(Property->HasAnyPropertyFlags(GetParam().NotFlags)) << TCHAR_TO_UTF8(*Name);
	}
}

// The casts in the lambdas are needed: a lambda converts to a function pointer only if its return
// type matches exactly, and StaticClass and StaticStruct return different pointer types. The first
// two cases cover properties set on defaults only, the other three cover properties that can be
// edited anywhere.
INSTANTIATE_TEST_SUITE_P(
    Types, KelvodaPropertyFlags,
    testing::Values(FPropertyFlagsCase{"UpgradeAsset",
                                       [] { return static_cast<const UStruct*>(UKELTechUpgradeDataAsset::StaticClass()); },
                                       {TEXT("TechTreeType"), TEXT("UpgradeTag"), TEXT("bBiomeSpecific"), TEXT("Biomes"),
                                        TEXT("UpgradeName"), TEXT("UpgradeDescription"), TEXT("Cost"), TEXT("Prerequisites")},
                                       EditDefaultsOnlyReadOnly,
                                       CPF_Config},
                    FPropertyFlagsCase{"WorldEventRecordEditable",
                                       [] { return static_cast<const UStruct*>(FPDWorldEventData::StaticStruct()); },
                                       {TEXT("WorldEventTag"), TEXT("BiomeTags"), TEXT("WorldEventName"),
                                        TEXT("WorldEventStartDescription"), TEXT("WorldEventIcon"), TEXT("WorldEventEndDescription"),
                                        TEXT("MinimumDuration"), TEXT("MaximumDuration"), TEXT("WorldEventClass")},
                                       EditDefaultsOnlyReadOnly,
                                       CPF_Config},
                    FPropertyFlagsCase{"TechTree",
                                       [] { return static_cast<const UStruct*>(UKELTechTreeComponent::StaticClass()); },
                                       {TEXT("TechTree")},
                                       EditAnywhereReadWrite,
                                       CPF_BlueprintReadOnly | CPF_DisableEditOnInstance},
                    FPropertyFlagsCase{"WorldEventAsset",
                                       [] { return static_cast<const UStruct*>(UKELWorldEventDataAsset::StaticClass()); },
                                       {TEXT("WorldEventData")},
                                       EditAnywhereReadWrite,
                                       CPF_BlueprintReadOnly | CPF_DisableEditOnInstance},
                    FPropertyFlagsCase{"HealthRecord",
                                       [] { return static_cast<const UStruct*>(FKELHealthSystem::StaticStruct()); },
                                       {TEXT("Health"), TEXT("MaxHealth")},
                                       EditAnywhereReadWrite,
                                       CPF_BlueprintReadOnly}),
    [](const testing::TestParamInfo<FPropertyFlagsCase>& Info) { return std::string(Info.param.Name); });

// Completes the world event record case above, whose flags require CPF_Edit and so cannot include
// this field. Two property types are checked here as well.
TEST(KelvodaReflection, TheRecordsPrerequisitesAreReadOnlyAndNotEditable)
{
	const FProperty* Prerequisites = FPDWorldEventData::StaticStruct()->FindPropertyByName(TEXT("Prerequisites"));
	ASSERT_NE(Prerequisites, nullptr);
	EXPECT_TRUE(Prerequisites->HasAllPropertyFlags(CPF_BlueprintVisible | CPF_BlueprintReadOnly));
	EXPECT_FALSE(Prerequisites->HasAnyPropertyFlags(CPF_Edit));
	// The type text includes the template argument, so this also fixes which base class the editor
	// offers for the property.
	EXPECT_EQ(FPDWorldEventData::StaticStruct()->FindPropertyByName(TEXT("WorldEventClass"))->GetCPPType(),
	          TEXT("TSubclassOf<AKELWorldEvent>"));
	EXPECT_EQ(UKELTechUpgradeDataAsset::StaticClass()->FindPropertyByName(TEXT("TechTreeType"))->GetCPPType(),
	          TEXT("TEnumAsByte<ETechTreeType>"));
}

// Fixes the names and their numbers, from Plantae at 0 to FungiAnimalia at 5. A new branch in the
// middle would renumber the ones after it.
TEST(KelvodaReflection, TechTreeTypeIsAPlainEnumerationOfSixBranches)
{
	const UEnum* Enum = FindInPackage<UEnum>(TEXT("ETechTreeType"));
	ASSERT_NE(Enum, nullptr);
	EXPECT_EQ(Enum->GetCppForm(), UEnumCppForm::Regular);
	const TCHAR* const Names[] = {TEXT("Plantae"),      TEXT("Fungi"),           TEXT("Animalia"),
	                              TEXT("PlantaeFungi"), TEXT("PlantaeAnimalia"), TEXT("FungiAnimalia")};
	for (int32 Value = 0; Value < int32(UE_ARRAY_COUNT(Names)); ++Value)
	{
		// This gives the full registered name, which for a plain enumeration has no type name and
		// double colon in front.
		EXPECT_EQ(Enum->GetNameByValue(Value), FName(Names[Value])) << "entries go by their bare names";
	}
	// TEnumAsByte stores the value in a single byte, whatever size the enumeration itself has. The
	// sizeof needs no object, as its operand is not evaluated.
	EXPECT_EQ(sizeof(UKELTechUpgradeDataAsset::TechTreeType), 1u);
}

TEST(KelvodaReflection, TheViewportClientLivesWithinTheEngine)
{
	// Instances of the class must be created with an engine object as their outer.
	EXPECT_EQ(UKELCommonGameViewportClient::StaticClass()->ClassWithin, UEngine::StaticClass());
}

TEST(KelvodaReflection, TheSettingsSwitchesAreProtectedConfigBools)
{
	TArray<FString> Names;
	// Inherited settings are left out, so only the two switches added by this class are examined.
	for (TFieldIterator<FProperty> It(UKELGameUserSettings::StaticClass(), EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		Names.Add(It->GetName());
		EXPECT_EQ(It->GetCPPType(), TEXT("bool")) << TCHAR_TO_UTF8(*It->GetName());
		EXPECT_TRUE(It->HasAllPropertyFlags(CPF_Config | CPF_NativeAccessSpecifierProtected)) << TCHAR_TO_UTF8(*It->GetName());
		// Without CPF_GlobalConfig, a subclass can have values of its own in its own configuration
		// section.
		EXPECT_FALSE(It->HasAnyPropertyFlags(CPF_Edit | CPF_BlueprintVisible | CPF_GlobalConfig)) << TCHAR_TO_UTF8(*It->GetName());
	}
	// Another reflected setting in this class has to be added here in its declared place.
	EXPECT_EQ(Names, (TArray<FString>{TEXT("bSkipTitleScreen"), TEXT("bDebugMode")}));
	// The widget must not expose a property of this name to reflection, so the lookup has to come
	// back empty.
	EXPECT_EQ(UKELBuildInfoUserWidget::StaticClass()->FindPropertyByName(TEXT("CapturedProjectVersion")), nullptr);
}
