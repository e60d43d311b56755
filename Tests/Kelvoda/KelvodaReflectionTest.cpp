#include "Kelvoda.h"
#include "RootGrowthComponent.h"
#include "Systems/WeatherPredictor/KelWeatherPredictor.h"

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
	const TCHAR* const PackageName = TEXT("/Script/Kelvoda");

	template <class T>
	T* FindInPackage(const TCHAR* ReflectedName)
	{
		return FindObject<T>(nullptr, *FString::Printf(TEXT("%s.%s"), PackageName, ReflectedName));
	}

	TArray<FString> NativeFunctionNames(const UClass* Class)
	{
		TArray<FString> Names;
		for (const FNativeFunctionLookup& Entry : Class->NativeFunctionLookupTable)
		{
			Names.Add(Entry.Name.ToString());
		}
		return Names;
	}

	struct FClassCase
	{
		const TCHAR* Name;
		const TCHAR* Base;
		const TCHAR* ConfigName;
		EClassFlags Flags;    // all present
		EClassFlags NotFlags; // all absent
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
	EXPECT_STREQ(TCHAR_TO_UTF8(FApp::GetProjectName()), "Kelvoda");
	EXPECT_STREQ(TCHAR_TO_UTF8(FPlatformMisc::GetUBTTargetName()), "Kelvoda");
}

TEST(KelvodaModule, DefinesItsLogCategories)
{
	EXPECT_EQ(LogKelvoda.GetCategoryName(), FName(TEXT("LogKelvoda")));
	EXPECT_EQ(LogKelvoda.GetVerbosity(), ELogVerbosity::Log);
	EXPECT_FALSE(LogTemplateCharacter.IsSuppressed(ELogVerbosity::Error));
	EXPECT_FALSE(LogTemplateCharacter.IsSuppressed(ELogVerbosity::Log));
	EXPECT_TRUE(LogTemplateCharacter.IsSuppressed(ELogVerbosity::Verbose));
}

TEST(KelvodaModule, PackageIsCompiledIn)
{
	const UPackage* Package = FindObject<UPackage>(nullptr, PackageName);
	ASSERT_NE(Package, nullptr);
	EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
}

TEST(KelvodaModule, EachHeaderRegistersItsOwnTypes)
{
	TMap<FString, FString> TypesByHeader;
	for (const UE::CodeGen::FCompiledInRegistration& Registration : UE::CodeGen::GetCompiledInRegistrations())
	{
		if (FString(Registration.PackageName) != PackageName)
		{
			continue;
		}
		FString Types;
		for (int32 Index = 0; Index < Registration.NumClasses; ++Index)
		{
			Types += FString(TEXT("class ")) + Registration.Classes[Index].Name + TEXT(";");
		}
		for (int32 Index = 0; Index < Registration.NumStructs; ++Index)
		{
			Types += FString(TEXT("struct ")) + Registration.Structs[Index].Name + TEXT(";");
		}
		for (int32 Index = 0; Index < Registration.NumEnums; ++Index)
		{
			Types += FString(TEXT("enum ")) + Registration.Enums[Index].Name + TEXT(";");
		}
		TypesByHeader.Add(Registration.HeaderName, Types);
	}
	ASSERT_NE(TypesByHeader.Find(TEXT("KelWeatherPredictor.h")), nullptr);
	ASSERT_NE(TypesByHeader.Find(TEXT("RootGrowthComponent.h")), nullptr);
	EXPECT_EQ(TypesByHeader[TEXT("KelWeatherPredictor.h")],
	          TEXT("class KelWeatherPredictor;struct WeatherPrediction;enum EWeatherCondition;"));
	EXPECT_EQ(TypesByHeader[TEXT("RootGrowthComponent.h")], TEXT("class RootGrowthComponent;"));
}

TEST_P(KelvodaClassTest, IsRegisteredWithItsBaseConfigFlagsAndNatives)
{
	const FClassCase& Case = GetParam();
	const UClass* Class = FindInPackage<UClass>(Case.Name);
	ASSERT_NE(Class, nullptr) << TCHAR_TO_UTF8(Case.Name);
	ASSERT_NE(Class->GetSuperClass(), nullptr);
	EXPECT_EQ(Class->GetSuperClass()->GetName(), Case.Base);
	EXPECT_EQ(Class->ClassConfigName, FName(Case.ConfigName));
	EXPECT_TRUE(Class->HasAllClassFlags(Case.Flags));
	EXPECT_FALSE(Class->HasAnyClassFlags(Case.NotFlags));
	EXPECT_EQ(NativeFunctionNames(Class), Case.NativeFunctions);
}

INSTANTIATE_TEST_SUITE_P(Classes, KelvodaClassTest,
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
                                                    {TEXT("BuildRoot")}}),
                         [](const testing::TestParamInfo<FClassCase>& Info) { return std::string(TCHAR_TO_UTF8(Info.param.Name)); });

TEST(KelvodaReflection, FunctionsCarryTheirFlags)
{
	struct FFunctionCase
	{
		const UClass* Class;
		const TCHAR* Name;
		EFunctionFlags Flags;
	};
	const EFunctionFlags Callable = FUNC_Native | FUNC_Final | FUNC_Public | FUNC_BlueprintCallable;
	const FFunctionCase Cases[] = {
	    {UKelWeatherPredictor::StaticClass(), TEXT("LoadModel"), Callable},
	    {UKelWeatherPredictor::StaticClass(), TEXT("PredictWeather"), Callable},
	    {URootGrowthComponent::StaticClass(), TEXT("BuildRoot"), Callable | FUNC_HasDefaults},
	};
	for (const FFunctionCase& Case : Cases)
	{
		const UFunction* Function = Case.Class->FindFunctionByName(Case.Name);
		ASSERT_NE(Function, nullptr) << TCHAR_TO_UTF8(Case.Name);
		EXPECT_EQ(Function->FunctionFlags, Case.Flags) << TCHAR_TO_UTF8(Case.Name);
	}
}

TEST(KelvodaReflection, WeatherPredictorReflectsTheModelArraysPrivately)
{
	TArray<FString> Names;
	for (TFieldIterator<FProperty> It(UKelWeatherPredictor::StaticClass(), EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		Names.Add(It->GetName());
		EXPECT_TRUE(It->HasAnyPropertyFlags(CPF_NativeAccessSpecifierPrivate)) << TCHAR_TO_UTF8(*It->GetName());
		EXPECT_FALSE(It->HasAnyPropertyFlags(CPF_Edit | CPF_BlueprintVisible | CPF_Config)) << TCHAR_TO_UTF8(*It->GetName());
	}
	EXPECT_EQ(Names, (TArray<FString>{TEXT("Bias"), TEXT("XMean"), TEXT("XStd"), TEXT("YMean"), TEXT("YStd")}));
}

TEST(KelvodaReflection, WeatherPredictionFieldsAreReadOnlyToScripts)
{
	const UScriptStruct* Struct = FindInPackage<UScriptStruct>(TEXT("WeatherPrediction"));
	ASSERT_NE(Struct, nullptr);
	EXPECT_EQ(Struct, FWeatherPrediction::StaticStruct());
	TArray<FString> Names;
	for (TFieldIterator<FProperty> It(Struct); It; ++It)
	{
		Names.Add(It->GetName());
		EXPECT_TRUE(It->HasAllPropertyFlags(CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_NativeAccessSpecifierPublic));
		EXPECT_FALSE(It->HasAnyPropertyFlags(CPF_Edit));
	}
	EXPECT_EQ(Names, (TArray<FString>{TEXT("Temperature"), TEXT("Humidity"), TEXT("DewPoint"), TEXT("Wind"), TEXT("Precipitation"),
	                                  TEXT("Condition")}));
}

TEST(KelvodaReflection, WeatherConditionIsAnEnumClassOfSevenValues)
{
	const UEnum* Enum = FindInPackage<UEnum>(TEXT("EWeatherCondition"));
	ASSERT_NE(Enum, nullptr);
	EXPECT_EQ(Enum->GetCppForm(), UEnumCppForm::EnumClass);
	const TCHAR* const Names[] = {TEXT("Clear"), TEXT("Cloudy"), TEXT("Rain"), TEXT("Snow"), TEXT("Storm"), TEXT("Fog"), TEXT("Drought")};
	const int32 Count = int32(UE_ARRAY_COUNT(Names));
	// The seven values keep their numbers; the engine's hidden last entry follows them.
	ASSERT_EQ(Enum->NumEnums(), Count + 1);
	for (int32 Value = 0; Value < Count; ++Value)
	{
		EXPECT_EQ(Enum->GetNameStringByValue(Value), Names[Value]);
	}
	EXPECT_EQ(Enum->GetNameStringByIndex(Count), TEXT("EWeatherCondition_MAX"));
	EXPECT_EQ(Enum->GetValueByIndex(Count), Count);
}

TEST(KelvodaScriptCall, PredictWeatherByNameReturnsTheRecord)
{
	UKelWeatherPredictor* Predictor = NewObject<UKelWeatherPredictor>();
	FScriptCall Call(Predictor->GetClass(), TEXT("PredictWeather"));
	ASSERT_TRUE(Call.IsValid()) << TCHAR_TO_UTF8(*Call.GetError());
	const float Arguments[] = {100, 10, 50, 5, 3, 0};
	for (int32 Index = 0; Index < int32(UE_ARRAY_COUNT(Arguments)); ++Index)
	{
		ASSERT_TRUE(Call.SetArgumentValue(Index, Arguments[Index])) << TCHAR_TO_UTF8(*Call.GetError());
	}
	ASSERT_TRUE(Call.Invoke(Predictor)) << TCHAR_TO_UTF8(*Call.GetError());

	// No model is loaded: the call reaches the function, which answers with the empty record.
	const FWeatherPrediction& Result = Call.GetReturnValue<FWeatherPrediction>();
	EXPECT_EQ(Result.Temperature, 0.f);
	EXPECT_EQ(Result.Condition, EWeatherCondition::Clear);
}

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
	const FVector Direction = FVector(90, -20, -30).GetSafeNormal();
	EXPECT_TRUE(Result.GetLocation().Equals(FVector(10 + Direction.X * 50, 20 + Direction.Y * 50, 30), 1e-9));
	EXPECT_EQ(Result.GetScale3D(), FVector(2, 2, 2));
}

TEST(KelvodaScriptCall, WrongArgumentsAreReportedNotCalled)
{
	UKelWeatherPredictor* Predictor = NewObject<UKelWeatherPredictor>();
	FScriptCall Call(Predictor->GetClass(), TEXT("PredictWeather"));
	EXPECT_FALSE(Call.SetArgument(TEXT("DayOfYear"), TEXT("tomorrow")));
	EXPECT_FALSE(Call.GetError().IsEmpty());
	EXPECT_FALSE(Call.SetArgument(TEXT("Rainfall"), TEXT("1")));

	FScriptCall Missing(Predictor->GetClass(), TEXT("PredictTheFuture"));
	EXPECT_FALSE(Missing.IsValid());
}
