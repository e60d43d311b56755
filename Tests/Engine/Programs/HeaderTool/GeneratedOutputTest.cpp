/*
 * Feeds small headers, written as strings, through the tool and looks for exact pieces of the
 * generated text. The package tests run whole modules; the others check a single header and hand
 * its description to a writer. Tabs and line breaks are part of the expected text, so a change of
 * layout in a writer fails these tests too.
 */
#include "GeneratedHeaderWriter.h"
#include "GeneratedSourceWriter.h"
#include "HeaderToolTestSupport.h"
#include "PackageSourceWriter.h"

#include <gtest/gtest.h>

namespace
{
	// Zeta.h is given before Alpha.h, and FOnZetaSecond is declared before FOnZetaFirst, so
	// sorting by name at either level would change the result.
	TEST(HeaderToolPackageSource, ListsSignaturesInHeaderOrderThenDeclarationOrder)
	{
		const std::string Prefix = "#pragma once\n#include \"CoreMinimal.h\"\n";
		const FHeaderTool::FResult Result = HeaderToolTest::Run(
		    {
		        HeaderToolTest::MakeSource(
		            "Source/Game/Zeta.h",
		            Prefix + "#include \"Zeta.generated.h\"\n"
		                     "DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnZetaSecond);\nDECLARE_DYNAMIC_DELEGATE(FOnZetaFirst);\n"),
		        HeaderToolTest::MakeSource("Source/Game/Alpha.h", Prefix + "#include \"Alpha.generated.h\"\n"
		                                                                   "DECLARE_DYNAMIC_DELEGATE_OneParam(FOnAlpha, int32, Value);\n"),
		    },
		    "Game");
		ASSERT_EQ(Result.Diagnostics.Format(), "");
		const std::string Package = FPackageSourceWriter(Result.Headers, "Game").Write();
		// The indent, ampersand and comma make the search match an entry of the list and not
		// another mention of the function. The entry drops the F of the delegate's name.
		const size_t ZetaSecond = Package.find("\t\t\t&Z_Construct_UDelegateFunction_Game_OnZetaSecond__DelegateSignature,");
		const size_t ZetaFirst = Package.find("\t\t\t&Z_Construct_UDelegateFunction_Game_OnZetaFirst__DelegateSignature,");
		const size_t Alpha = Package.find("\t\t\t&Z_Construct_UDelegateFunction_Game_OnAlpha__DelegateSignature,");
		// Each position must be found first: npos is the largest size_t, so a missing Alpha would
		// pass the comparison below.
		ASSERT_NE(ZetaSecond, std::string::npos);
		ASSERT_NE(ZetaFirst, std::string::npos);
		ASSERT_NE(Alpha, std::string::npos);
		EXPECT_LT(ZetaSecond, ZetaFirst);
		EXPECT_LT(ZetaFirst, Alpha);
		EXPECT_NE(Package.find("\"/Script/Game\",\n\t\t\tSingletons,\n\t\t\tUE_ARRAY_COUNT(Singletons),"), std::string::npos);
	}

	TEST(HeaderToolPackageSource, WithoutDelegatesHasAnEmptySingletonList)
	{
		const FHeaderTool::FResult Result =
		    HeaderToolTest::Run({HeaderToolTest::MakeSource("Source/Game/Plain.h",
		                                                    "#include \"Plain.generated.h\"\nUENUM()\nenum class EPlain : uint8 { A };\n")},
		                        "Game");
		ASSERT_EQ(Result.Diagnostics.Format(), "");
		const std::string Package = FPackageSourceWriter(Result.Headers, "Game").Write();
		// Not even an empty array may appear, as C++ has no arrays of size zero; the package gets
		// nullptr and 0 instead.
		EXPECT_EQ(Package.find("Singletons"), std::string::npos);
		EXPECT_NE(Package.find("\t\t\t\"/Script/Game\",\n\t\t\tnullptr,\n\t\t\t0,\n\t\t\tPKG_CompiledIn,"), std::string::npos);
		// The function follows the include directly, so nothing is declared between them.
		EXPECT_NE(Package.find("#include \"UObject/GeneratedCppIncludes.h\"\n\nUPackage* Z_Construct_UPackage__Script_Game()"),
		          std::string::npos);
	}

	TEST(HeaderToolGeneratedSource, HeaderWithOnlyADelegateRegistersEmptyLists)
	{
		const FHeaderDesc Header =
		    HeaderToolTest::CheckedHeader("#include \"Test.generated.h\"\nDECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnNothing);\n", "Game");
		const std::string Source = FGeneratedSourceWriter(Header, "Game").Write();
		// The bracket limits the search to the array's definition.
		EXPECT_EQ(Source.find("Z_CompiledInClasses_Test_h["), std::string::npos);
		// Three pairs of a null pointer and a zero count stand for the lists this header leaves
		// empty.
		EXPECT_NE(Source.find("\tTEXT(\"Test.h\"),\n\tnullptr,\n\t0,\n\tnullptr,\n\t0,\n\tnullptr,\n\t0,\n});"), std::string::npos);
	}

	// A BlueprintImplementableEvent has no C++ body to register, so the class passes a null list
	// with count 0.
	TEST(HeaderToolGeneratedSource, ClassWithoutNativeFunctionsRegistersNone)
	{
		const FHeaderDesc Header = HeaderToolTest::CheckedHeader(
		    "#include \"Test.generated.h\"\nUCLASS()\nclass UQuiet : public UObject\n{\n\tGENERATED_BODY()\npublic:\n"
		    "\tUFUNCTION(BlueprintImplementableEvent)\n\tvoid OnPing();\n};\n",
		    "Game");
		const std::string Source = FGeneratedSourceWriter(Header, "Game").Write();
		EXPECT_NE(Source.find("void UQuiet::StaticRegisterNativesUQuiet()\n{\n\tFNativeFunctionRegistrar::RegisterFunctions(StaticClass(), "
		                      "nullptr, 0);\n}"),
		          std::string::npos);
		EXPECT_EQ(Source.find("DEFINE_FUNCTION"), std::string::npos);
		// The event is still a reflected function of the class.
		EXPECT_NE(Source.find("{ &Z_Construct_UFunction_UQuiet_OnPing, \"OnPing\" },"), std::string::npos);
		// The generated event body calls ProcessEvent only when the function object has a native
		// function set; otherwise the call does nothing. Parms is value-initialised even though
		// OnPing takes no parameters.
		EXPECT_NE(Source.find("void UQuiet::OnPing()\n{\n"
		                      "\tUFunction* const Z_Event = Z_Construct_UFunction_UQuiet_OnPing();\n"
		                      "\tif (Z_Event->GetNativeFunc())\n\t{\n"
		                      "\t\tZ_Construct_UFunction_UQuiet_OnPing_Statics::Parms Parms{};\n"
		                      "\t\tProcessEvent(Z_Event, &Parms);\n\t}\n}"),
		          std::string::npos);
		const std::string Generated = FGeneratedHeaderWriter(Header, "Game").Write();
		EXPECT_EQ(Generated.find("DECLARE_FUNCTION"), std::string::npos);
	}

	TEST(HeaderToolGeneratedHeader, DeclaresTheHotReloadConstructorUnlessTheClassDoes)
	{
		const std::string Own = "#include \"Test.generated.h\"\nUCLASS()\nclass UOwn : public UObject\n{\n\tGENERATED_BODY()\npublic:\n"
		                        "\tUOwn();\n\tUOwn(FVTableHelper& Helper);\n};\n";
		const std::string Generated = FGeneratedHeaderWriter(HeaderToolTest::CheckedHeader(Own, "Game"), "Game").Write();
		// A second declaration beside the class's own would not compile, so the generated header
		// must leave this constructor out.
		EXPECT_EQ(Generated.find("FVTableHelper& Helper"), std::string::npos) << Generated;

		// Taking one const reference is not enough to count: only an FVTableHelper parameter stops
		// the generated constructor.
		const std::string Plain = "#include \"Test.generated.h\"\nUCLASS()\nclass UPlain : public UObject\n{\n\tGENERATED_BODY()\npublic:\n"
		                          "\tUPlain();\n\tUPlain(const FObjectInitializer& Initializer);\n};\n";
		const std::string Default = FGeneratedHeaderWriter(HeaderToolTest::CheckedHeader(Plain, "Game"), "Game").Write();
		// The backslash at the end shows that the constructor is a line of a macro.
		EXPECT_NE(Default.find("\tUPlain(FVTableHelper& Helper) : Super(Helper) {} \\"), std::string::npos) << Default;
	}

	// The NewProp_ prefix keeps the variables for the properties Functions and Properties apart
	// from those plain names, while the registered name and the offset still use the name from the
	// header.
	TEST(HeaderToolGeneratedSource, ReservedPropertyNamesGetTheirOwnVariables)
	{
		const FHeaderDesc Header = HeaderToolTest::CheckedHeader(
		    "#include \"Test.generated.h\"\nUCLASS()\nclass UClash : public UObject\n{\n\tGENERATED_BODY()\npublic:\n"
		    "\tUPROPERTY() int32 Functions;\n\tUPROPERTY() TArray<int32> Properties;\n};\n",
		    "Game");
		const std::string Source = FGeneratedSourceWriter(Header, "Game").Write();
		EXPECT_NE(Source.find("FPropertyParams NewProp_Functions = {\n\t\t.Name = \"Functions\","), std::string::npos);
		EXPECT_NE(Source.find(".Offset = STRUCT_OFFSET(UClash, Functions),"), std::string::npos);
		// The array's element gets a variable of its own, reached through Inner.
		EXPECT_NE(Source.find(".Inner = &NewProp_Properties_Inner,"), std::string::npos);
		// The list holds the two properties side by side in declaration order, so the element
		// variable is not an entry between them.
		EXPECT_NE(Source.find("\t\t&NewProp_Functions,\n\t\t&NewProp_Properties,\n"), std::string::npos);
	}
}
