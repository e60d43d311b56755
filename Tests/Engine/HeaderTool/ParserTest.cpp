/*
 * Feeds small header texts to the parser and compares the resulting descriptions: classes,
 * structs, enums, delegates, their members, and the source positions kept for later messages.
 * Parse runs the lexer and parser without the checker, and ParseClean also demands that nothing
 * was reported. The last, parameterised test does the opposite: it expects one exact error per
 * broken declaration and a parser that carries on to the next class. Lines and columns count from
 * 1, and a tab is one column.
 */
#include "HeaderToolTestSupport.h"

#include <gtest/gtest.h>

namespace
{
	// Parses without the checking pass, so the raw descriptions show.
	HeaderToolTest::FRun Parse(const std::string& Text)
	{
		return HeaderToolTest::Run({HeaderToolTest::MakeSource("Source/Test/Test.h", Text)}, "Example", false);
	}

	// For texts that must parse without any report. The description is moved out of the local
	// result, which holds one header because Parse passes one source.
	FHeaderDesc ParseClean(const std::string& Text)
	{
		HeaderToolTest::FRun Result = Parse(Text);
		EXPECT_EQ(Result.Diagnostics.Format(), "");
		return std::move(Result.Headers.front());
	}

	// Reduces properties to their names in declaration order, so that one comparison shows a
	// missing, extra or misplaced member.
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
		ASSERT_EQ(Header.Classes.size(), 1u);
		const FClassDesc& Class = Header.Classes[0];
		EXPECT_EQ(Class.Name, "UFoo");
		EXPECT_EQ(Class.ApiMacro, "KELVODA_API");
		EXPECT_EQ(Class.BaseName, "UActorComponent");
		EXPECT_EQ(Class.BaseAccess, "public");
		EXPECT_EQ(Class.BaseCount, 1);
		EXPECT_EQ(Class.Line, 2);
		// The position is that of the class name, not of the keyword: 'class ' takes columns 1 to
		// 6, the API macro 7 to 17, and after a space the name starts at 19.
		EXPECT_EQ(Class.Column, 19);
		ASSERT_EQ(Class.GeneratedBodies.size(), 1u);
		// Stored as line and column; the leading tab fills column 1, so the macro is at 2.
		EXPECT_EQ(Class.GeneratedBodies[0], std::make_pair(4, 2));
		// The commas inside the parentheses of meta and HideCategories do not split the outer
		// list, which leaves three specifiers. A parenthesised list goes to Items, a single value
		// to Value.
		ASSERT_EQ(Class.Specifiers.size(), 3u);
		EXPECT_EQ(Class.Specifiers[0].Name, "Config");
		EXPECT_EQ(Class.Specifiers[0].Value, "Game");
		ASSERT_EQ(Class.Specifiers[1].Items.size(), 2u);
		EXPECT_EQ(Class.Specifiers[1].Items[1].Name, "DisplayName");
		// The quotes are dropped from the stored value, but the space inside them stays.
		EXPECT_EQ(Class.Specifiers[1].Items[1].Value, "Foo Bar");
		EXPECT_EQ(Class.Specifiers[2].Items.size(), 2u);
	}

	TEST(HeaderToolParser, TracksAccessThroughTheBody)
	{
		const FHeaderDesc Header = ParseClean(
		    "UCLASS()\nclass UFoo : public UObject\n{\n"
		    "\tUPROPERTY() int32 BeforeBody;\n"
		    "\tGENERATED_BODY()\n"
		    "\tUPROPERTY() int32 AfterBody;\n"
		    "public:\n\tUPROPERTY() int32 Open;\n"
		    "protected:\n\tUPROPERTY() int32 Guarded;\n"
		    "};\n"
		    "USTRUCT()\nstruct FBar\n{\n\tGENERATED_BODY()\n\tUPROPERTY() int32 InStruct;\nprivate:\n\tUPROPERTY() int32 Hidden;\n};\n");
		const std::vector<FPropertyDesc>& Properties = Header.Classes[0].Properties;
		ASSERT_EQ(Properties.size(), 4u);
		// A class body begins as private, even ahead of GENERATED_BODY(), and the macro leaves the
		// access at private for what follows it.
		EXPECT_EQ(Properties[0].Access, EAccessSpecifier::Private);
		EXPECT_EQ(Properties[1].Access, EAccessSpecifier::Private);
		EXPECT_EQ(Properties[2].Access, EAccessSpecifier::Public);
		EXPECT_EQ(Properties[3].Access, EAccessSpecifier::Protected);
		const std::vector<FPropertyDesc>& StructProperties = Header.Structs[0].Properties;
		ASSERT_EQ(StructProperties.size(), 2u);
		// A struct starts as public instead, until its own label changes that.
		EXPECT_EQ(StructProperties[0].Access, EAccessSpecifier::Public);
		EXPECT_EQ(StructProperties[1].Access, EAccessSpecifier::Private);
	}

	// Only annotated members may be described, so the parser has to find the end of everything
	// else. The text mixes the awkward endings: a constructor with a braced initialiser and a
	// nested body, a template, nested types, '>>' closing two lists, and a macro call and an
	// inline body without a semicolon.
	TEST(HeaderToolParser, SkipsUnreflectedMembersWhole)
	{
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
		// Each of the three follows members that must be skipped. Stopping too late would swallow
		// a name, and stopping too early would leave fragments to trip over.
		EXPECT_EQ(PropertyNames(Header.Classes[0].Properties), (std::vector<std::string>{"A", "B", "C"}));
		// Inline and Tick carry no UFUNCTION, so neither is recorded.
		EXPECT_TRUE(Header.Classes[0].Functions.empty());
		// Although skipped as a member, the constructor still leaves its mark on the class.
		EXPECT_TRUE(Header.Classes[0].bDeclaresConstructor);
	}

	TEST(HeaderToolParser, ConstructorsAndDestructor)
	{
		const FHeaderDesc Header =
		    ParseClean("UCLASS()\nclass UNone : public UObject\n{\n\tGENERATED_BODY()\n\tUNone* Self;\n\tfriend class UNone;\n};\n"
		               "UCLASS()\nclass UDefault : public UObject\n{\n\tGENERATED_BODY()\npublic:\n\texplicit UDefault();\n\tvirtual "
		               "~UDefault() override;\n};\n");
		// The class name also appears in a pointer member and a friend declaration here; neither
		// may pass for a constructor.
		EXPECT_FALSE(Header.Classes[0].bDeclaresConstructor);
		// Zero stands for no destructor, as real lines start at 1.
		EXPECT_EQ(Header.Classes[0].DestructorLine, 0);
		EXPECT_TRUE(Header.Classes[1].bDeclaresConstructor);
		EXPECT_EQ(Header.Classes[1].DestructorLine, 14);
		// The position is that of the '~': a tab and 'virtual ' fill columns 1 to 9.
		EXPECT_EQ(Header.Classes[1].DestructorColumn, 10);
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
		const std::vector<FPropertyDesc>& Properties = Header.Structs[0].Properties;
		ASSERT_EQ(Properties.size(), 5u);
		// The 'class' keyword inside the template argument is left out of the spelling.
		EXPECT_EQ(Properties[0].Type.DecayedSpelling(), "TArray<TObjectPtr<UFoo>>");
		EXPECT_EQ(Properties[0].Type.Line, 5);
		// The type starts after the annotation: a tab, the 11 characters of UPROPERTY() and a
		// space fill columns 1 to 13.
		EXPECT_EQ(Properties[0].Type.Column, 14);
		EXPECT_EQ(Properties[1].Type.DecayedSpelling(), "const UObject*");
		// The const belongs to the object pointed to and stays in the spelling; the single '*' is
		// counted separately.
		EXPECT_EQ(Properties[1].Type.PointerCount, 1);
		EXPECT_EQ(Properties[2].BitfieldLine, 7);
		// Points at the colon: 'uint8 ' takes columns 14 to 19, 'bFlag' 20 to 24, and a space 25.
		EXPECT_EQ(Properties[2].BitfieldColumn, 26);
		EXPECT_EQ(Properties[3].ArrayLine, 8);
		// The comma between the key and value types must not end the declaration or split the
		// type.
		EXPECT_EQ(Properties[4].Type.DeclaredSpelling(), "TMap<FString, int32>");
	}

	TEST(HeaderToolParser, FunctionsWithQualifiersAndParameters)
	{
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
		const std::vector<FFunctionDesc>& Functions = Header.Classes[0].Functions;
		ASSERT_EQ(Functions.size(), 4u);
		const FFunctionDesc& Make = Functions[0];
		EXPECT_EQ(Make.Name, "Make");
		EXPECT_TRUE(Make.bStatic);
		EXPECT_EQ(Make.Access, EAccessSpecifier::Public);
		EXPECT_EQ(Make.ReturnType.DeclaredSpelling(), "FVector");
		// The commas in FVector(0, 0, 0) belong to the default value, so there are four parameters
		// and not six.
		ASSERT_EQ(Make.Parameters.size(), 4u);
		EXPECT_EQ(Make.Parameters[0].Type.DeclaredSpelling(), "const FString&");
		// UPARAM(ref) annotates the parameter and must not leak into the type's spelling.
		EXPECT_EQ(Make.Parameters[1].Type.DeclaredSpelling(), "TArray<int32>&");
		EXPECT_TRUE(Make.Parameters[1].IsOutParameter());
		// A const reference is an input, although it is also passed by reference.
		EXPECT_FALSE(Make.Parameters[0].IsOutParameter());
		EXPECT_TRUE(Make.Parameters[2].bHasDefault);
		EXPECT_TRUE(Make.Parameters[3].bHasDefault);
		EXPECT_EQ(Make.Parameters[3].Name, "At");
		EXPECT_TRUE(Functions[1].bVirtual);
		EXPECT_TRUE(Functions[1].bConst);
		EXPECT_EQ(Functions[1].Access, EAccessSpecifier::Protected);
		EXPECT_TRUE(Functions[2].bVirtual) << "override makes a function virtual";
		// A lone void means an empty list, not one parameter without a name. Finding this function
		// also shows that the inline body of Tick before it was passed over.
		EXPECT_TRUE(Functions[3].Parameters.empty());
	}

	TEST(HeaderToolParser, EnumerationForms)
	{
		const FHeaderDesc Header =
		    ParseClean("UENUM(BlueprintType)\nenum class EMood : uint8\n{\n\tCalm,\n\tAngry UMETA(DisplayName = \"Very "
		               "angry\"),\n\tFurious = 5 UMETA(Hidden),\n\tLast = Furious + 1\n};\n"
		               "UENUM()\nenum EKingdom\n{\n\tPlantae,\n\tFungi\n};\n"
		               "UENUM()\nnamespace EReason\n{\n\tenum Type : int\n\t{\n\t\tDestroyed,\n\t\tQuit = 0x10,\n\t};\n}\n");
		ASSERT_EQ(Header.Enums.size(), 3u);
		const FEnumDesc& Mood = Header.Enums[0];
		EXPECT_EQ(Mood.Form, EEnumForm::EnumClass);
		EXPECT_EQ(Mood.UnderlyingType, "uint8");
		ASSERT_EQ(Mood.Enumerators.size(), 4u);
		EXPECT_EQ(Mood.Enumerators[1].Name, "Angry");
		// The value ends before UMETA, so the annotation is not taken into its text.
		EXPECT_EQ(Mood.Enumerators[2].ValueText, "5");
		// Values are kept as written and not computed: this stays an expression, and 0x10 below
		// stays hexadecimal.
		EXPECT_EQ(Mood.Enumerators[3].ValueText, "Furious + 1");
		EXPECT_EQ(Header.Enums[1].Form, EEnumForm::Regular);
		// An enum without ': type' has nothing to record here; no default is filled in.
		EXPECT_EQ(Header.Enums[1].UnderlyingType, "");
		EXPECT_EQ(Header.Enums[1].CppType(), "EKingdom");
		const FEnumDesc& Reason = Header.Enums[2];
		EXPECT_EQ(Reason.Form, EEnumForm::Namespaced);
		// The old style names the type through the namespace, so C++ code has to spell it with the
		// inner enum's name.
		EXPECT_EQ(Reason.CppType(), "EReason::Type");
		EXPECT_EQ(Reason.UnderlyingType, "int");
		// The comma after the last enumerator must not create a third, empty one.
		ASSERT_EQ(Reason.Enumerators.size(), 2u);
		EXPECT_EQ(Reason.Enumerators[1].ValueText, "0x10");
	}

	TEST(HeaderToolParser, DelegatesAndDeclarationOrder)
	{
		const FHeaderDesc Header = ParseClean("UENUM()\nenum class EA : uint8 { X };\n"
		                                      "DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnNothing);\n"
		                                      "USTRUCT()\nstruct FB { GENERATED_BODY() };\n"
		                                      "DECLARE_DYNAMIC_DELEGATE_TwoParams(FOnPair, const FString&, Label, int32, Count);\n");
		ASSERT_EQ(Header.Delegates.size(), 2u);
		EXPECT_TRUE(Header.Delegates[0].bMulticast);
		EXPECT_TRUE(Header.Delegates[0].Parameters.empty());
		EXPECT_EQ(Header.Delegates[0].Line, 3);
		EXPECT_FALSE(Header.Delegates[1].bMulticast);
		// The macro takes type and name as separate arguments, so the four after the delegate's
		// name make two parameters.
		ASSERT_EQ(Header.Delegates[1].Parameters.size(), 2u);
		EXPECT_EQ(Header.Delegates[1].Parameters[0].Type.DeclaredSpelling(), "const FString&");
		EXPECT_EQ(Header.Delegates[1].Parameters[1].Name, "Count");
		// Each kind has its own list, which loses the order between kinds; Order keeps the order
		// in the file.
		ASSERT_EQ(Header.Order.size(), 4u);
		EXPECT_EQ(Header.Order[0].Kind, EReflectedKind::Enum);
		EXPECT_EQ(Header.Order[1].Kind, EReflectedKind::Delegate);
		EXPECT_EQ(Header.Order[2].Kind, EReflectedKind::Struct);
		EXPECT_EQ(Header.Order[3].Kind, EReflectedKind::Delegate);
		// Index counts within the list of its kind: this is the fourth declaration but the second
		// delegate, hence 1.
		EXPECT_EQ(Header.Order[3].Index, 1u);
	}

	// An annotation in a place where reflection cannot use it is recorded with the class around
	// it. The parser itself reports nothing, which ParseClean confirms, so any message has to come
	// from a later stage.
	TEST(HeaderToolParser, RecordsAnnotationsThatNothingReflectedHolds)
	{
		const FHeaderDesc Header =
		    ParseClean("class FPlain\n{\n\tUPROPERTY() int32 X;\n};\n"
		               "UFUNCTION() void Free();\n"
		               "UCLASS()\nclass UFoo : public UObject\n{\n\tGENERATED_BODY()\n\tDECLARE_DYNAMIC_DELEGATE(FInner);\n\tUENUM() enum "
		               "class ENested : uint8 { A };\n\tUPROPERTY() int32 Kept;\n};\n");
		ASSERT_EQ(Header.StrayAnnotations.size(), 4u);
		EXPECT_EQ(Header.StrayAnnotations[0].Annotation, "UPROPERTY");
		EXPECT_EQ(Header.StrayAnnotations[0].Context, "FPlain");
		EXPECT_EQ(Header.StrayAnnotations[1].Annotation, "UFUNCTION");
		// A declaration at file scope has no class around it, so the context stays empty.
		EXPECT_EQ(Header.StrayAnnotations[1].Context, "");
		EXPECT_EQ(Header.StrayAnnotations[2].Annotation, "DECLARE_DYNAMIC_DELEGATE");
		EXPECT_EQ(Header.StrayAnnotations[2].Context, "UFoo");
		EXPECT_EQ(Header.StrayAnnotations[3].Annotation, "UENUM");
		// The delegate and enum nested in the class must not cost it the valid property after
		// them.
		EXPECT_EQ(PropertyNames(Header.Classes[0].Properties), std::vector<std::string>{"Kept"});
	}

	struct FSyntaxCase
	{
		const char* Name;
		const char* Text;
		// The whole formatted output, with path, position and line break, so that an extra error
		// fails the case as well.
		const char* Expected;
	};

	class HeaderToolParserSyntaxErrors : public testing::TestWithParam<FSyntaxCase>
	{
	};

	TEST_P(HeaderToolParserSyntaxErrors, ReportsAndGoesOn)
	{
		// Each case is followed by a valid class: the parser must recover and still find it.
		const std::string Text = std::string(GetParam().Text) + "\nUCLASS()\nclass UAfter : public UObject\n{\n\tGENERATED_BODY()\n};\n";
		const HeaderToolTest::FRun Result = Parse(Text);
		EXPECT_EQ(Result.Diagnostics.Format(), GetParam().Expected);
		ASSERT_FALSE(Result.Headers.front().Classes.empty());
		// Some cases contain a class of their own, which may still be described, so the class
		// added at the end is looked up from the back.
		EXPECT_EQ(Result.Headers.front().Classes.back().Name, "UAfter");
	}

	// Columns mark the token where the problem shows. With one parameter too many, that is the
	// comma after A: the macro name and '(' take 34 columns, 'FOnX, ' 35 to 40, 'int32, A' needs
	// one comma more, and the error lands on 49. An unnamed parameter is reported at the ')' in
	// column 26, where a name was still due. Unsupported macros are reported at their own start,
	// 1:1.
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
