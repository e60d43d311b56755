/*
 * Tests the manifest, the text by which one module tells its dependents which reflected types it
 * has. The first test lets the tool write one from a header with every kind, parses that text and
 * writes it again, so both directions must agree. The table test then gives Parse broken texts and
 * expects it to return false with one message at the right line.
 */
#include "HeaderToolTestSupport.h"
#include "Manifest.h"

#include <gtest/gtest.h>

namespace
{
	TEST(HeaderToolManifest, ListsEveryKindAndReadsBackWhatItWrote)
	{
		const FHeaderTool::FResult Result = HeaderToolTest::Run(
		    {HeaderToolTest::MakeSource("Source/Game/Kinds.h", "#include \"Kinds.generated.h\"\n"
		                                                       "UENUM()\nenum class EPlain : uint8 { A };\n"
		                                                       "UENUM()\nnamespace EScoped { enum Type { A }; }\n"
		                                                       "DECLARE_DYNAMIC_DELEGATE(FOnOne);\n"
		                                                       "DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnMany);\n"
		                                                       "USTRUCT()\nstruct FBase { GENERATED_BODY() };\n"
		                                                       "USTRUCT()\nstruct FDerived : public FBase { GENERATED_BODY() };\n"
		                                                       "UCLASS()\nclass AThing : public AActor { GENERATED_BODY() };\n")},
		    "Game");
		ASSERT_EQ(Result.Diagnostics.Format(), "");
		// After the module line comes one line per type in the order of the header: the kind, the
		// name and, for a struct or class with a base, the base name. AActor is written although
		// it is not declared in this header.
		const std::string Expected = "# The reflected types of the module Game, written by HeaderTool for the modules that depend on it.\n"
		                             "module Game\n"
		                             "enum EPlain\n"
		                             "namespaced-enum EScoped\n"
		                             "delegate FOnOne\n"
		                             "multicast-delegate FOnMany\n"
		                             "struct FBase\n"
		                             "struct FDerived FBase\n"
		                             "class AThing AActor\n";
		ASSERT_FALSE(Result.Files.empty());
		// The manifest is expected as the last of the result's files, behind the generated code.
		EXPECT_EQ(Result.Files.back().Name, "Game.manifest");
		EXPECT_EQ(Result.Files.back().Content, Expected);

		FManifest Read;
		FDiagnostics Diagnostics;
		ASSERT_TRUE(FManifest::Parse(Expected, "Game.manifest", Read, Diagnostics)) << Diagnostics.Format();
		// Written from the parsed form, the text must come back unchanged, including the comment
		// line at its head.
		EXPECT_EQ(Read.Write(), Expected);
		ASSERT_EQ(Read.Types.size(), 7u);
		// The line holds only EScoped; its kind, namespaced-enum, is what adds the inner "::Type".
		EXPECT_EQ(Read.Types[1].CppName(), "EScoped::Type");
		// A type line does not repeat its module, so the parser has to carry it over from the
		// module line.
		EXPECT_EQ(Read.Types[6].Module, "Game");
	}

	struct FMalformedCase
	{
		const char* Name;
		const char* Text;
		// A std::string, unlike the other fields, because several cases build it by joining a
		// message with Shape.
		std::string Expected;
	};

	class HeaderToolManifestMalformed : public testing::TestWithParam<FMalformedCase>
	{
	};

	TEST_P(HeaderToolManifestMalformed, IsReportedWithItsLine)
	{
		FManifest Manifest;
		FDiagnostics Diagnostics;
		EXPECT_FALSE(FManifest::Parse(GetParam().Text, "Dep.manifest", Manifest, Diagnostics));
		EXPECT_EQ(Diagnostics.Format(), GetParam().Expected);
	}

	// The common ending of every malformed-line message; it has to be defined before the table
	// that uses it.
	const std::string Shape = "; expected '<kind> <Name> [<Base>]' with a kind of class, struct, enum, namespaced-enum, delegate or "
	                          "multicast-delegate\n";

	INSTANTIATE_TEST_SUITE_P(
	    Cases, HeaderToolManifestMalformed,
	    testing::Values(
	        FMalformedCase{"Empty", "", "Dep.manifest:1:1: error: the manifest names no module; rebuild the module that writes it\n"},
	        FMalformedCase{
	            "TypeBeforeModule", "struct FA\nmodule Dep\n",
	            "Dep.manifest:1:1: error: the manifest does not start with 'module <Name>'; rebuild the module that writes it\n"},
	        FMalformedCase{"UnknownKind", "module Dep\ninterface IFoo\n",
	                       ("Dep.manifest:2:1: error: malformed manifest line 'interface IFoo'" + Shape)},
	        FMalformedCase{"MissingName", "module Dep\nstruct\n", ("Dep.manifest:2:1: error: malformed manifest line 'struct'" + Shape)},
	        FMalformedCase{"BaseOfAnEnum", "# comment\nmodule Dep\nenum EA EB\n",
	                       ("Dep.manifest:3:1: error: malformed manifest line 'enum EA EB'" + Shape)},
	        FMalformedCase{"ExtraWord", "module Dep\nclass UA UObject Extra\n",
	                       ("Dep.manifest:2:1: error: malformed manifest line 'class UA UObject Extra'" + Shape)}),
	    [](const testing::TestParamInfo<FMalformedCase>& Info) { return std::string(Info.param.Name); });
}
