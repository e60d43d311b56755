/*
 * Tests the parser alone, on descriptions that have not been through the checks of the full tool.
 * Most tests hand a header to ParseClean, which fails on any diagnostic, and then look at the
 * declarations, plain types or stray annotations it recorded. The table at the end uses Parse
 * directly, because there the messages are the result. Many expected lines and columns are counted
 * from the header text in the test, so a changed line break or indent in that text moves them.
 */
#include "HeaderToolTestSupport.h"

#include <gtest/gtest.h>

#include <variant>

namespace
{
	// Parses without the checking pass, so the raw descriptions show.
	HeaderToolTest::FParsed Parse(const std::string& Text)
	{
		// The path given here appears in the expected syntax errors, and one source means exactly
		// one entry in Headers.
		return HeaderToolTest::Parse({HeaderToolTest::MakeSource("Source/Test/Test.h", Text)});
	}

	FHeaderDesc ParseClean(const std::string& Text)
	{
		HeaderToolTest::FParsed Result = Parse(Text);
		EXPECT_EQ(Result.Diagnostics.Format(), "");
		// Headers cannot be empty here, since the support code adds one description for each
		// source. The explicit move avoids a copy, because a part of a local variable is not moved
		// on return by itself.
		return std::move(Result.Headers.front());
	}

	// Reduces properties to their names, so that a whole list is compared at once and a missing,
	// extra or reordered member shows up in one message.
	std::vector<std::string> PropertyNames(const std::vector<FPropertyDesc>& Properties)
	{
		std::vector<std::string> Names;
		for (const FPropertyDesc& Property : Properties)
		{
			Names.push_back(Property.Name);
		}
		return Names;
	}

	TEST(HeaderToolParser, ClassHeaderAndSpecifiers)
	{
		const FHeaderDesc Header =
		    ParseClean("UCLASS(Config = Game, meta = (BlueprintSpawnableComponent, DisplayName = \"Foo Bar\"), HideCategories = (A, B))\n"
		               "class KELVODA_API UFoo final : public UActorComponent\n"
		               "{\n"
		               "\tGENERATED_BODY()\n"
		               "};\n");
		ASSERT_EQ(HeaderToolTest::All<FClassDesc>(Header).size(), 1u);
		const FClassDesc Class = HeaderToolTest::All<FClassDesc>(Header)[0];
		EXPECT_EQ(Class.Name, "UFoo");
		EXPECT_EQ(Class.ApiMacro, "KELVODA_API");
		EXPECT_EQ(Class.BaseName, "UActorComponent");
		EXPECT_EQ(Class.BaseAccess, "public");
		EXPECT_EQ(Class.BaseCount, 1);
		// The location is that of the class name, not of the UCLASS line or the class keyword:
		// after "class " and the 11 letters of the macro with its space, UFoo starts at column 19.
		EXPECT_EQ(Class.Location.Line, 2);
		EXPECT_EQ(Class.Location.Column, 19);
		// Points at the name of the base, past "final : public ", so a message about the base can
		// mark exactly that word.
		EXPECT_EQ(Class.BaseLocation.Column, 39);
		// Locations are kept in a list, so the parser can record none or several and leave the
		// judgement to a later step.
		ASSERT_EQ(Class.GeneratedBodies.size(), 1u);
		EXPECT_EQ(Class.GeneratedBodies[0].Line, 4);
		EXPECT_EQ(Class.GeneratedBodies[0].Column, 2);
		ASSERT_EQ(Class.Specifiers.size(), 3u);
		EXPECT_EQ(Class.Specifiers[0].Name, "Config");
		// A simple specifier keeps its text in Value, while a list in parentheses goes into Items,
		// where each entry again has a name and perhaps a value.
		EXPECT_EQ(Class.Specifiers[0].Value, "Game");
		ASSERT_EQ(Class.Specifiers[1].Items.size(), 2u);
		EXPECT_EQ(Class.Specifiers[1].Items[1].Name, "DisplayName");
		// The quotes are removed from the value, and the space inside them stays.
		EXPECT_EQ(Class.Specifiers[1].Items[1].Value, "Foo Bar");
		EXPECT_EQ(Class.Specifiers[2].Items.size(), 2u);
	}

	TEST(HeaderToolParser, TracksAccessThroughTheBody)
	{
		// A class starts out private and a struct public, as in C++. GENERATED_BODY() does not
		// change the access for the parser: AfterBody is still private, just like BeforeBody.
		const FHeaderDesc Header = ParseClean(
		    "UCLASS()\nclass UFoo : public UObject\n{\n"
		    "\tUPROPERTY() int32 BeforeBody;\n"
		    "\tGENERATED_BODY()\n"
		    "\tUPROPERTY() int32 AfterBody;\n"
		    "public:\n\tUPROPERTY() int32 Open;\n"
		    "protected:\n\tUPROPERTY() int32 Guarded;\n"
		    "};\n"
		    "USTRUCT()\nstruct FBar\n{\n\tGENERATED_BODY()\n\tUPROPERTY() int32 InStruct;\nprivate:\n\tUPROPERTY() int32 Hidden;\n};\n");
		const std::vector<FPropertyDesc> Properties = HeaderToolTest::All<FClassDesc>(Header)[0].Properties;
		ASSERT_EQ(Properties.size(), 4u);
		EXPECT_EQ(Properties[0].Access, EAccessSpecifier::Private);
		EXPECT_EQ(Properties[1].Access, EAccessSpecifier::Private);
		EXPECT_EQ(Properties[2].Access, EAccessSpecifier::Public);
		EXPECT_EQ(Properties[3].Access, EAccessSpecifier::Protected);
		const std::vector<FPropertyDesc> StructProperties = HeaderToolTest::All<FStructDesc>(Header)[0].Properties;
		ASSERT_EQ(StructProperties.size(), 2u);
		EXPECT_EQ(StructProperties[0].Access, EAccessSpecifier::Public);
		EXPECT_EQ(StructProperties[1].Access, EAccessSpecifier::Private);
	}

	TEST(HeaderToolParser, SkipsUnreflectedMembersWhole)
	{
		// Each unreflected member ends in a different way: at a semicolon, at a closing brace,
		// after a brace followed by a declarator, or, for SOME_MACRO(Arg), with neither. If the
		// parser stopped too early or too late on one of them, the next UPROPERTY would be lost or
		// a wrong member taken up. A and B carry initializers in two forms for the same reason.
		const FHeaderDesc Header = ParseClean("UCLASS()\nclass UFoo : public UObject\n{\n\tGENERATED_BODY()\npublic:\n"
		                                      "\tUFoo(const FObjectInitializer& Init) : Super(Init), Values{1, 2} { if (true) { } }\n"
		                                      "\tUPROPERTY() int32 A = 3;\n"
		                                      "\tstatic constexpr double Step = 50.0;\n"
		                                      "\ttemplate <class T> T* Get() const { return nullptr; }\n"
		                                      "\tstruct FInner { int X; } Inner;\n"
		                                      "\tenum class ELocal : uint8 { X, Y };\n"
		                                      "\tTArray<TArray<float>> Weights;\n"
		                                      "\tSOME_MACRO(Arg)\n"
		                                      "\tUPROPERTY() TArray<int32> B{4, 5};\n"
		                                      "\tvoid Inline() { int32 Y = 0; }\n"
		                                      "\tUPROPERTY() FString C;\n"
		                                      "\tvirtual void Tick(float DeltaTime) override;\n"
		                                      "};\n");
		EXPECT_EQ(PropertyNames(HeaderToolTest::All<FClassDesc>(Header)[0].Properties), (std::vector<std::string>{"A", "B", "C"}));
		// Get, Inline and Tick are functions without UFUNCTION, so none of them may be recorded.
		EXPECT_TRUE(HeaderToolTest::All<FClassDesc>(Header)[0].Functions.empty());
		// Skipped members are still looked at for this: the constructor has no annotation, yet its
		// presence is noted.
		EXPECT_TRUE(HeaderToolTest::All<FClassDesc>(Header)[0].bDeclaresConstructor);
	}

	TEST(HeaderToolParser, ConstructorsAndDestructor)
	{
		// UNone mentions its own name twice, as the type of a pointer and in a friend declaration.
		// Neither is a constructor, so finding the class name inside the body is not enough.
		// UDefault shows that "explicit" and "virtual" in front do not hide the special members.
		const FHeaderDesc Header =
		    ParseClean("UCLASS()\nclass UNone : public UObject\n{\n\tGENERATED_BODY()\n\tUNone* Self;\n\tfriend class UNone;\n};\n"
		               "UCLASS()\nclass UDefault : public UObject\n{\n\tGENERATED_BODY()\npublic:\n\texplicit UDefault();\n\tvirtual "
		               "~UDefault() override;\n};\n");
		EXPECT_FALSE(HeaderToolTest::All<FClassDesc>(Header)[0].bDeclaresConstructor);
		// An unset location stands for a class that declares no destructor.
		EXPECT_EQ(HeaderToolTest::All<FClassDesc>(Header)[0].DestructorLocation.IsSet(), false);
		EXPECT_TRUE(HeaderToolTest::All<FClassDesc>(Header)[1].bDeclaresConstructor);
		EXPECT_EQ(HeaderToolTest::All<FClassDesc>(Header)[1].DestructorLocation.Line, 14);
		// The column is that of the tilde, after the tab and "virtual ".
		EXPECT_EQ(HeaderToolTest::All<FClassDesc>(Header)[1].DestructorLocation.Column, 10);
	}

	TEST(HeaderToolParser, PropertyTypesAndDeclarators)
	{
		const FHeaderDesc Header = ParseClean("USTRUCT()\nstruct FS\n{\n\tGENERATED_BODY()\n"
		                                      "\tUPROPERTY() TArray<TObjectPtr<class UFoo>> Objects;\n"
		                                      "\tUPROPERTY() const UObject* Pointer;\n"
		                                      "\tUPROPERTY() uint8 bFlag : 1;\n"
		                                      "\tUPROPERTY() float Raw[4];\n"
		                                      "\tUPROPERTY() TMap<FString, int32> Map;\n"
		                                      "};\n");
		const std::vector<FPropertyDesc> Properties = HeaderToolTest::All<FStructDesc>(Header)[0].Properties;
		ASSERT_EQ(Properties.size(), 5u);
		// The "class" inside the template argument only declares UFoo in passing and is left out
		// of the spelling.
		EXPECT_EQ(Properties[0].Type.DecayedSpelling(), "TArray<TObjectPtr<UFoo>>");
		EXPECT_EQ(Properties[0].Type.Location.Line, 5);
		// The type starts after the tab, "UPROPERTY()" and a space: 1 + 11 + 1 columns come before
		// it.
		EXPECT_EQ(Properties[0].Type.Location.Column, 14);
		EXPECT_EQ(Properties[1].Type.DecayedSpelling(), "const UObject*");
		EXPECT_EQ(Properties[1].Type.PointerCount, 1);
		EXPECT_EQ(Properties[2].BitfieldLocation.Line, 7);
		// The colon of the bitfield. The parser records the place without an error, since
		// ParseClean would fail on one; the same goes for the array below.
		EXPECT_EQ(Properties[2].BitfieldLocation.Column, 26);
		EXPECT_EQ(Properties[3].ArrayLocation.Line, 8);
		// The comma between the angle brackets belongs to the type and must not be taken for a
		// second declarator.
		EXPECT_EQ(Properties[4].Type.DeclaredSpelling(), "TMap<FString, int32>");
	}

	TEST(HeaderToolParser, FunctionsWithQualifiersAndParameters)
	{
		// The default FVector(0, 0, 0) has commas inside its parentheses, which must not split the
		// parameter: Make has four parameters, not six. Tick has a body in place of a semicolon,
		// and the UFUNCTION after it must still be found.
		const FHeaderDesc Header = ParseClean("UCLASS()\nclass UFoo : public UObject\n{\n\tGENERATED_BODY()\npublic:\n"
		                                      "\tUFUNCTION(BlueprintCallable, Category = \"X\")\n"
		                                      "\tstatic FVector Make(const FString& Label, UPARAM(ref) TArray<int32>& Out, bool bFlag = "
		                                      "false, FVector At = FVector(0, 0, 0));\n"
		                                      "protected:\n"
		                                      "\tUFUNCTION()\n"
		                                      "\tvirtual int32 Count() const;\n"
		                                      "\tUFUNCTION()\n"
		                                      "\tvoid Tick(float DeltaTime) override { }\n"
		                                      "\tUFUNCTION()\n"
		                                      "\tvoid NoParams(void);\n"
		                                      "};\n");
		const std::vector<FFunctionDesc> Functions = HeaderToolTest::All<FClassDesc>(Header)[0].Functions;
		ASSERT_EQ(Functions.size(), 4u);
		const FFunctionDesc& Make = Functions[0];
		EXPECT_EQ(Make.Name, "Make");
		EXPECT_TRUE(Make.bStatic);
		EXPECT_EQ(Make.Access, EAccessSpecifier::Public);
		EXPECT_EQ(Make.ReturnType.DeclaredSpelling(), "FVector");
		ASSERT_EQ(Make.Parameters.size(), 4u);
		EXPECT_EQ(Make.Parameters[0].Type.DeclaredSpelling(), "const FString&");
		// UPARAM(ref) is an annotation and not part of the type, so the spelling begins with
		// TArray.
		EXPECT_EQ(Make.Parameters[1].Type.DeclaredSpelling(), "TArray<int32>&");
		// A reference that is not const is an output parameter; the const reference checked next
		// is not.
		EXPECT_TRUE(Make.Parameters[1].IsOutParameter());
		EXPECT_FALSE(Make.Parameters[0].IsOutParameter());
		EXPECT_TRUE(Make.Parameters[2].bHasDefault);
		EXPECT_TRUE(Make.Parameters[3].bHasDefault);
		EXPECT_EQ(Make.Parameters[3].Name, "At");
		EXPECT_TRUE(Functions[1].bVirtual);
		EXPECT_TRUE(Functions[1].bConst);
		EXPECT_EQ(Functions[1].Access, EAccessSpecifier::Protected);
		EXPECT_TRUE(Functions[2].bVirtual) << "override makes a function virtual";
		// A lone void in the parentheses means an empty list, not a parameter without a name.
		EXPECT_TRUE(Functions[3].Parameters.empty());
	}

	TEST(HeaderToolParser, EnumerationForms)
	{
		const FHeaderDesc Header =
		    ParseClean("UENUM(BlueprintType)\nenum class EMood : uint8\n{\n\tCalm,\n\tAngry UMETA(DisplayName = \"Very "
		               "angry\"),\n\tFurious = 5 UMETA(Hidden),\n\tLast = Furious + 1\n};\n"
		               "UENUM()\nenum EKingdom\n{\n\tPlantae,\n\tFungi\n};\n"
		               "UENUM()\nnamespace EReason\n{\n\tenum Type : int\n\t{\n\t\tDestroyed,\n\t\tQuit = 0x10,\n\t};\n}\n");
		// The count covers the three forms in the text: an enum class, a plain enum and an enum
		// wrapped in a namespace.
		ASSERT_EQ(HeaderToolTest::All<FEnumDesc>(Header).size(), 3u);
		const FEnumDesc Mood = HeaderToolTest::All<FEnumDesc>(Header)[0];
		EXPECT_EQ(Mood.Form, EEnumForm::EnumClass);
		EXPECT_EQ(Mood.UnderlyingType, "uint8");
		ASSERT_EQ(Mood.Enumerators.size(), 4u);
		EXPECT_EQ(Mood.Enumerators[1].Name, "Angry");
		// The UMETA that follows the value is not part of its text.
		EXPECT_EQ(Mood.Enumerators[2].ValueText, "5");
		// Values are kept as written and not worked out, so an expression that names an earlier
		// enumerator stays a string.
		EXPECT_EQ(Mood.Enumerators[3].ValueText, "Furious + 1");
		EXPECT_EQ(HeaderToolTest::All<FEnumDesc>(Header)[1].Form, EEnumForm::Regular);
		// Empty when the declaration gives no underlying type; the parser does not fill in one.
		EXPECT_EQ(HeaderToolTest::All<FEnumDesc>(Header)[1].UnderlyingType, "");
		EXPECT_EQ(HeaderToolTest::All<FEnumDesc>(Header)[1].CppType(), "EKingdom");
		const FEnumDesc Reason = HeaderToolTest::All<FEnumDesc>(Header)[2];
		EXPECT_EQ(Reason.Form, EEnumForm::Namespaced);
		// The enum itself is called Type, so C++ code has to reach it through the namespace, while
		// the description takes the namespace's name.
		EXPECT_EQ(Reason.CppType(), "EReason::Type");
		EXPECT_EQ(Reason.UnderlyingType, "int");
		// The comma after the last enumerator must not produce an empty third one.
		ASSERT_EQ(Reason.Enumerators.size(), 2u);
		EXPECT_EQ(Reason.Enumerators[1].ValueText, "0x10");
	}

	TEST(HeaderToolParser, DelegatesAndDeclarationOrder)
	{
		const FHeaderDesc Header = ParseClean("UENUM()\nenum class EA : uint8 { X };\n"
		                                      "DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnNothing);\n"
		                                      "USTRUCT()\nstruct FB { GENERATED_BODY() };\n"
		                                      "DECLARE_DYNAMIC_DELEGATE_TwoParams(FOnPair, const FString&, Label, int32, Count);\n");
		const std::vector<FDelegateDesc> Delegates = HeaderToolTest::All<FDelegateDesc>(Header);
		ASSERT_EQ(Delegates.size(), 2u);
		EXPECT_TRUE(Delegates[0].bMulticast);
		EXPECT_TRUE(Delegates[0].Parameters.empty());
		// A delegate has no annotation line above it, so its location lies on the line of the
		// macro itself.
		EXPECT_EQ(Delegates[0].Location.Line, 3);
		EXPECT_FALSE(Delegates[1].bMulticast);
		// The macro lists type and name as separate arguments, so four of them after the
		// delegate's name make two parameters.
		ASSERT_EQ(Delegates[1].Parameters.size(), 2u);
		EXPECT_EQ(Delegates[1].Parameters[0].Type.DeclaredSpelling(), "const FString&");
		EXPECT_EQ(Delegates[1].Parameters[1].Name, "Count");
		// All the kinds share one list, which is what preserves their order in the header; All
		// picks out a single kind and loses the order between kinds.
		ASSERT_EQ(Header.Declarations.size(), 4u);
		EXPECT_TRUE(std::holds_alternative<FEnumDesc>(Header.Declarations[0]));
		EXPECT_TRUE(std::holds_alternative<FDelegateDesc>(Header.Declarations[1]));
		EXPECT_TRUE(std::holds_alternative<FStructDesc>(Header.Declarations[2]));
		// A fatal check, because std::get on the next line throws if the variant holds another
		// type.
		ASSERT_TRUE(std::holds_alternative<FDelegateDesc>(Header.Declarations[3]));
		EXPECT_EQ(std::get<FDelegateDesc>(Header.Declarations[3]).Name, "FOnPair");
	}

	TEST(HeaderToolParser, RecordsPlainTypesDefinedAtFileScope)
	{
		const FHeaderDesc Header = ParseClean("struct FForward;\nstruct FPlain : FBase { int32 X; };\nenum class EPlain : uint8 { A };\n"
		                                      "namespace Inner { struct FHidden {}; }\nclass UObject;\n"
		                                      "USTRUCT()\nstruct FReflected { GENERATED_BODY() };\n");
		// Only FPlain and EPlain count. FForward and UObject are merely declared, FHidden is
		// inside a namespace, and FReflected carries USTRUCT and so belongs to the reflected
		// declarations.
		ASSERT_EQ(Header.PlainTypes.size(), 2u);
		EXPECT_EQ(Header.PlainTypes[0].Name, "FPlain");
		EXPECT_EQ(Header.PlainTypes[0].Keyword, "struct");
		EXPECT_EQ(Header.PlainTypes[0].Location.Line, 2);
		EXPECT_EQ(Header.PlainTypes[0].Location.Column, 8);
		EXPECT_EQ(Header.PlainTypes[1].Name, "EPlain");
		// An enum class is recorded with the keyword "enum" alone.
		EXPECT_EQ(Header.PlainTypes[1].Keyword, "enum");
	}

	TEST(HeaderToolParser, RecordsAnnotationsThatNothingReflectedHolds)
	{
		// A stray annotation is one that no reflected type can own: a property in a plain class, a
		// function at file scope, or a delegate or enum nested in a class. The parser only notes
		// them, so the header still parses without a diagnostic.
		const FHeaderDesc Header =
		    ParseClean("class FPlain\n{\n\tUPROPERTY() int32 X;\n};\n"
		               "UFUNCTION() void Free();\n"
		               "UCLASS()\nclass UFoo : public UObject\n{\n\tGENERATED_BODY()\n\tDECLARE_DYNAMIC_DELEGATE(FInner);\n\tUENUM() enum "
		               "class ENested : uint8 { A };\n\tUPROPERTY() int32 Kept;\n};\n");
		ASSERT_EQ(Header.StrayAnnotations.size(), 4u);
		EXPECT_EQ(Header.StrayAnnotations[0].Annotation, "UPROPERTY");
		EXPECT_EQ(Header.StrayAnnotations[0].Context, "FPlain");
		EXPECT_EQ(Header.StrayAnnotations[1].Annotation, "UFUNCTION");
		// Empty at file scope; otherwise Context is the name of the class around the annotation.
		EXPECT_EQ(Header.StrayAnnotations[1].Context, "");
		EXPECT_EQ(Header.StrayAnnotations[2].Annotation, "DECLARE_DYNAMIC_DELEGATE");
		EXPECT_EQ(Header.StrayAnnotations[2].Context, "UFoo");
		EXPECT_EQ(Header.StrayAnnotations[3].Annotation, "UENUM");
		// The strays in UFoo must not disturb what follows them, so the property after them is
		// still recorded.
		EXPECT_EQ(PropertyNames(HeaderToolTest::All<FClassDesc>(Header)[0].Properties), std::vector<std::string>{"Kept"});
	}

	struct FSyntaxCase
	{
		const char* Name;
		const char* Text;
		// The full diagnostic text, so a case also fails when recovery produces a second message.
		const char* Expected;
	};

	class HeaderToolParserSyntaxErrors : public testing::TestWithParam<FSyntaxCase>
	{
	};

	TEST_P(HeaderToolParserSyntaxErrors, ReportsAndGoesOn)
	{
		// Each case is followed by a valid class: the parser must recover and still find it.
		const std::string Text = std::string(GetParam().Text) + "\nUCLASS()\nclass UAfter : public UObject\n{\n\tGENERATED_BODY()\n};\n";
		const HeaderToolTest::FParsed Result = Parse(Text);
		EXPECT_EQ(Result.Diagnostics.Format(), GetParam().Expected);
		// Checked before back() is called, which is undefined on an empty vector.
		ASSERT_FALSE(HeaderToolTest::All<FClassDesc>(Result.Headers.front()).empty());
		// The last class is examined, so it does not matter whether the broken text before it also
		// left a class behind.
		EXPECT_EQ(HeaderToolTest::All<FClassDesc>(Result.Headers.front()).back().Name, "UAfter");
	}

	// The position is that of the token where the parser notices the problem. For "int32 Get()"
	// this is the parenthesis in column 23, for "int32 A, B" the comma in column 21, and for the
	// unnamed parameter the closing parenthesis in column 26. Macros that are not supported at all
	// are reported at their own first letter.
	INSTANTIATE_TEST_SUITE_P(
	    Cases, HeaderToolParserSyntaxErrors,
	    testing::Values(
	        FSyntaxCase{"ClassKeywordMissing", "UCLASS() struct UFoo : public UObject { };",
	                    "Source/Test/Test.h:1:10: error: expected 'class' after UCLASS(...), found 'struct'\n"},
	        FSyntaxCase{"UnclosedSpecifierList", "USTRUCT(BlueprintType Atomic) struct FFoo { };",
	                    "Source/Test/Test.h:1:23: error: expected ',' or ')' in the specifier list, found 'Atomic'\n"},
	        FSyntaxCase{
	            "DelegateWithTooManyParameters", "DECLARE_DYNAMIC_DELEGATE_OneParam(FOnX, int32, A, int32, B);",
	            "Source/Test/Test.h:1:49: error: DECLARE_DYNAMIC_DELEGATE_OneParam takes 1 parameter(s) after the name; found more\n"},
	        FSyntaxCase{"DelegateWithReturnValue", "DECLARE_DYNAMIC_DELEGATE_RetVal(int32, FOnX);",
	                    "Source/Test/Test.h:1:1: error: 'DECLARE_DYNAMIC_DELEGATE_RetVal' is not supported; declare dynamic delegates with "
	                    "DECLARE_DYNAMIC_MULTICAST_DELEGATE[_<N>Params] or DECLARE_DYNAMIC_DELEGATE[_<N>Params], without a return value\n"},
	        FSyntaxCase{"UnknownDynamicMacro", "DECLARE_DYNAMIC_X(FOnX);",
	                    "Source/Test/Test.h:1:1: error: 'DECLARE_DYNAMIC_X' is not supported; declare dynamic delegates with "
	                    "DECLARE_DYNAMIC_MULTICAST_DELEGATE[_<N>Params] or DECLARE_DYNAMIC_DELEGATE[_<N>Params], without a return value\n"},
	        FSyntaxCase{"PropertyOnAFunction",
	                    "UCLASS()\nclass UFoo : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY() int32 Get();\n};",
	                    "Source/Test/Test.h:5:23: error: UPROPERTY on the function 'Get'; use UFUNCTION for functions\n"},
	        FSyntaxCase{"TwoPropertiesInOneDeclaration",
	                    "UCLASS()\nclass UFoo : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY() int32 A, B;\n};",
	                    "Source/Test/Test.h:5:21: error: one UPROPERTY declares one member; give 'A' its own declaration\n"},
	        FSyntaxCase{"UnnamedParameter",
	                    "UCLASS()\nclass UFoo : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION() void F(int32);\n};",
	                    "Source/Test/Test.h:5:26: error: every parameter of the UFUNCTION 'F' needs a name\n"},
	        FSyntaxCase{
	            "Interface", "UINTERFACE()\nclass UFooInterface : public UInterface { };",
	            "Source/Test/Test.h:1:1: error: UINTERFACE is not supported; reflected classes derive from one reflected class only\n"}),
	    [](const testing::TestParamInfo<FSyntaxCase>& Info) { return std::string(Info.param.Name); });
}
