/*
 * Checks what the tool works out for a module's headers after parsing: function, parameter and
 * class flags, the return value, and the refusal of two headers with one name. The table tests
 * feed a single member declaration through CheckFunction, which wraps it in a small class, runs
 * the whole tool by way of CheckedHeader and hands back the described function. Flags are mostly
 * compared as formatted text, so a failure shows the names that differ. The first test calls Run
 * itself because it expects a diagnostic, which CheckedHeader would count as a failure.
 */
#include "HeaderToolTestSupport.h"

#include <gtest/gtest.h>

namespace
{
	// Both headers include Types.generated.h, so folders alone do not keep them apart within a
	// module. The error stands at 1:1 of the later header, B, and names the earlier one, A, so
	// that the reader has both paths.
	TEST(HeaderToolHeaderChecker, TwoHeadersOfOneNameInAModule)
	{
		const FHeaderTool::FResult Result = HeaderToolTest::Run(
		    {
		        HeaderToolTest::MakeSource("Source/Game/A/Types.h",
		                                   "#include \"Types.generated.h\"\nUENUM()\nenum class EFirst : uint8 { A };\n"),
		        HeaderToolTest::MakeSource("Source/Game/B/Types.h",
		                                   "#include \"Types.generated.h\"\nUENUM()\nenum class ESecond : uint8 { A };\n"),
		    },
		    "Game");
		EXPECT_EQ(Result.Diagnostics.Format(),
		          "Source/Game/B/Types.h:1:1: error: a second annotated header named Types.h in the module Game "
		          "(the first is Source/Game/A/Types.h); rename one of them\n");
	}
}

namespace
{
	// One UFUNCTION in a class; the access section and declaration come from the case.
	FFunctionDesc CheckFunction(const std::string& Declaration)
	{
		// The text is inserted directly after GENERATED_BODY(), where a class is still private. A
		// case without an access label therefore describes a private function, and any other case
		// has to bring its own "public:" or "protected:".
		const FHeaderDesc Header = HeaderToolTest::CheckedHeader(
		    "#include \"Test.generated.h\"\nUCLASS()\nclass UHolder : public UObject\n{\n\tGENERATED_BODY()\n" + Declaration + "\n};\n");
		const std::vector<FClassDesc> Classes = HeaderToolTest::All<FClassDesc>(Header);
		// Both sizes are checked before anything is indexed. ASSERT macros cannot be used here
		// because they return void, so the failure is added by hand.
		if (Classes.size() != 1 || Classes[0].Functions.size() != 1)
		{
			ADD_FAILURE() << "expected one function in: " << Declaration;
			// The empty description lets the caller finish its comparisons; the test has already
			// been marked as failed.
			return FFunctionDesc();
		}
		return Classes[0].Functions[0];
	}

	struct FFunctionFlagsCase
	{
		const char* Declaration;
		// The complete formatted set, not a subset: an extra flag fails the case as much as a
		// missing one, and the names must stand in the order that Format writes them.
		const char* Flags;
	};

	class HeaderToolFunctionFlags : public testing::TestWithParam<FFunctionFlagsCase>
	{
	};

	TEST_P(HeaderToolFunctionFlags, FollowFromSpecifiersAndDeclaration)
	{
		EXPECT_EQ(CheckFunction(GetParam().Declaration).Flags.Format(), GetParam().Flags) << GetParam().Declaration;
	}

	// FUNC_Final goes to native functions that are neither virtual nor override; an implementable
	// event gets FUNC_Event in place of FUNC_Native. FUNC_HasDefaults needs a Blueprint specifier
	// here: Move(int32 Speed = 3) has it when BlueprintCallable, while a bare UFUNCTION() with a
	// default does not. Without any default, FTransform, FVector, FColor or FLinearColor also
	// bring it, but FIntPoint does not. BlueprintPure implies FUNC_BlueprintCallable, and
	// CallInEditor adds no flag.
	INSTANTIATE_TEST_SUITE_P(
	    Cases, HeaderToolFunctionFlags,
	    testing::Values(
	        FFunctionFlagsCase{"public: UFUNCTION(BlueprintCallable) FTransform BuildRoot(FTransform Goal, FTransform Current);",
	                           "FUNC_Final | FUNC_Native | FUNC_Public | FUNC_HasDefaults | FUNC_BlueprintCallable"},
	        FFunctionFlagsCase{"public: UFUNCTION(BlueprintCallable) FIntPoint PredictWeather(float A, float B, float C, float D, "
	                           "float E, float F);",
	                           "FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable"},
	        FFunctionFlagsCase{"public: UFUNCTION() void Move(FVector To, int32 Speed = 3);", "FUNC_Final | FUNC_Native | FUNC_Public"},
	        FFunctionFlagsCase{"public: UFUNCTION(BlueprintCallable) void Move(int32 Speed = 3);",
	                           "FUNC_Final | FUNC_Native | FUNC_Public | FUNC_HasDefaults | FUNC_BlueprintCallable"},
	        FFunctionFlagsCase{"public: UFUNCTION(BlueprintCallable) void Get(FVector& Out);",
	                           "FUNC_Final | FUNC_Native | FUNC_Public | FUNC_HasOutParms | FUNC_BlueprintCallable"},
	        FFunctionFlagsCase{"public: UFUNCTION(BlueprintCallable) void Take(const FLinearColor& Tint);",
	                           "FUNC_Final | FUNC_Native | FUNC_Public | FUNC_HasDefaults | FUNC_BlueprintCallable"},
	        FFunctionFlagsCase{"public: UFUNCTION(BlueprintCallable) void Pick(UObject* Target, FColor Color);",
	                           "FUNC_Final | FUNC_Native | FUNC_Public | FUNC_HasDefaults | FUNC_BlueprintCallable"},
	        FFunctionFlagsCase{"public: UFUNCTION(BlueprintPure) static float Twice(float X);",
	                           "FUNC_Final | FUNC_Native | FUNC_Static | FUNC_Public | FUNC_BlueprintCallable | FUNC_BlueprintPure"},
	        FFunctionFlagsCase{"public: UFUNCTION(BlueprintCallable) virtual bool IsReady() const;",
	                           "FUNC_Native | FUNC_Public | FUNC_BlueprintCallable | FUNC_Const"},
	        FFunctionFlagsCase{"public: UFUNCTION(BlueprintCallable) void Tick(float DeltaTime) override;",
	                           "FUNC_Native | FUNC_Public | FUNC_BlueprintCallable"},
	        FFunctionFlagsCase{"public: UFUNCTION(BlueprintImplementableEvent) void OnReady();",
	                           "FUNC_Event | FUNC_Public | FUNC_BlueprintEvent"},
	        FFunctionFlagsCase{"public: UFUNCTION(BlueprintImplementableEvent, BlueprintCallable) int32 Score(FVector At) const;",
	                           "FUNC_Event | FUNC_Public | FUNC_HasDefaults | FUNC_BlueprintCallable | FUNC_BlueprintEvent | FUNC_Const"},
	        FFunctionFlagsCase{"public: UFUNCTION(Exec, CallInEditor) void Cheat();", "FUNC_Final | FUNC_Exec | FUNC_Native | FUNC_Public"},
	        FFunctionFlagsCase{"protected: UFUNCTION() void Hidden();", "FUNC_Final | FUNC_Native | FUNC_Protected"},
	        FFunctionFlagsCase{"UFUNCTION() void Secret();", "FUNC_Final | FUNC_Native | FUNC_Private"},
	        FFunctionFlagsCase{"public: UFUNCTION(blueprintcallable, category = \"X\", meta = (Keywords = \"a b\")) void Lower();",
	                           "FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable"}));

	struct FParameterFlagsCase
	{
		const char* Parameter;
		const char* Flags;
		// The type without its reference and top-level const, so "const FString&" becomes
		// "FString". The const in "const UObject*" belongs to the object pointed at and stays.
		const char* ParmsType;
	};

	class HeaderToolParameterFlags : public testing::TestWithParam<FParameterFlagsCase>
	{
	};

	TEST_P(HeaderToolParameterFlags, FollowFromHowTheParameterIsPassed)
	{
		// The parameter is placed in a void function on its own, so that Parameters holds it alone
		// and no return value comes into play.
		const FFunctionDesc Function = CheckFunction(std::string("public: UFUNCTION() void Call(") + GetParam().Parameter + ");");
		ASSERT_EQ(Function.Parameters.size(), 1u);
		EXPECT_EQ(Function.Parameters[0].Flags.Format(), GetParam().Flags);
		EXPECT_EQ(Function.Parameters[0].Type.DecayedSpelling(), GetParam().ParmsType);
	}

	// A reference that is not const counts as an output, with or without UPARAM(ref). A const
	// reference gets CPF_ConstParm in place of CPF_OutParm, and const on a plain value or on a
	// pointer's target leaves no trace in the flags.
	INSTANTIATE_TEST_SUITE_P(
	    Cases, HeaderToolParameterFlags,
	    testing::Values(FParameterFlagsCase{"float Value", "CPF_Parm", "float"},
	                    FParameterFlagsCase{"const float Value", "CPF_Parm", "float"},
	                    FParameterFlagsCase{"const FString& Label", "CPF_Parm | CPF_ConstParm | CPF_ReferenceParm", "FString"},
	                    FParameterFlagsCase{"TArray<AActor*>& OutActors", "CPF_Parm | CPF_OutParm | CPF_ReferenceParm", "TArray<AActor*>"},
	                    FParameterFlagsCase{"UPARAM(ref) FVector& Location", "CPF_Parm | CPF_OutParm | CPF_ReferenceParm", "FVector"},
	                    FParameterFlagsCase{"const UObject* Context", "CPF_Parm", "const UObject*"}));

	TEST(HeaderToolHeaderChecker, ReturnValueIsTheLastParameterWithReturnFlags)
	{
		const FFunctionDesc Function = CheckFunction("public: UFUNCTION() const FString& Label(int32 Index) const;");
		// ReturnValue is an optional that the following lines dereference, so the test has to stop
		// here when it is empty.
		ASSERT_TRUE(Function.ReturnValue.has_value());
		EXPECT_EQ(Function.ReturnValue->Name, "ReturnValue");
		EXPECT_EQ(Function.ReturnValue->Type.DecayedSpelling(), "FString");
		// The function returns a const reference, yet neither CPF_ConstParm nor CPF_ReferenceParm
		// appears: the return value is described as the decayed FString.
		EXPECT_EQ(Function.ReturnValue->Flags.Format(), "CPF_Parm | CPF_OutParm | CPF_ReturnParm");
		EXPECT_EQ(Function.ReturnValue->Resolved.Kind, EPropertyKind::Str);
		EXPECT_FALSE(CheckFunction("public: UFUNCTION() void Nothing();").ReturnValue.has_value());
	}

	TEST(HeaderToolHeaderChecker, ClassFlagsConfigAndExport)
	{
		const FHeaderDesc Header = HeaderToolTest::CheckedHeader(
		    "#include \"Test.generated.h\"\n"
		    "UCLASS(config = Game, abstract)\nclass GAME_API UExported : public UObject { GENERATED_BODY() };\n"
		    "UCLASS()\nclass UInternal : public UObject { GENERATED_BODY() };\n",
		    "Game");
		const std::vector<FClassDesc> Classes = HeaderToolTest::All<FClassDesc>(Header);
		ASSERT_EQ(Classes.size(), 2u);
		// RequiredAPI follows from the GAME_API macro in front of the class name, and Config from
		// the config specifier. UInternal has neither and keeps Native alone, with an empty
		// ConfigName.
		EXPECT_EQ(Classes[0].Flags, (FClassFlags{EClassFlag::Native, EClassFlag::Abstract, EClassFlag::Config, EClassFlag::RequiredAPI}));
		EXPECT_EQ(Classes[0].ConfigName, "Game");
		EXPECT_EQ(Classes[1].Flags, FClassFlags{EClassFlag::Native});
		EXPECT_EQ(Classes[1].ConfigName, "");
	}
}
