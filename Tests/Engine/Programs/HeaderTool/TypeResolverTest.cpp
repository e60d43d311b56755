/*
 * Checks how the resolver turns a parsed C++ type into a reflected property kind, and what it
 * answers when it can't. Type text goes through the lexer and the type parser, the resulting
 * descriptor goes to a resolver built over a shared registry, and the outcome is compared with a
 * table row. Three tables split the outcomes: supported types, known forms refused with advice,
 * and names the registry doesn't hold. The registry is built on first use and only read
 * afterwards, so the cases don't depend on their order.
 */
#include "HeaderToolTestSupport.h"
#include "Lexer.h"
#include "ParseCursor.h"
#include "TypeParser.h"
#include "PropertyParamsWriter.h"
#include "TypeRegistry.h"
#include "TypeResolver.h"

#include <gtest/gtest.h>

namespace
{
	// Lexes and parses a single type spelling. The text is the whole source, so columns in the
	// resulting descriptor count from its first character, which the unknown-type cases rely on.
	FTypeDesc ParseType(const std::string& Text)
	{
		const FSourceFile Source = HeaderToolTest::MakeSource("Type.h", Text);
		FDiagnostics Diagnostics;
		const FLexedFile Lexed = FLexer(Source, Diagnostics).Lex();
		FParseCursor Cursor(Lexed.Tokens, Diagnostics);
		const std::optional<FTypeDesc> Type = FTypeParser(Cursor).ParseType();
		// AtEnd makes leftover tokens a failure, so a type that is only half read can't pass.
		// These are EXPECTs because gtest's ASSERT macros need a function returning void.
		EXPECT_TRUE(Type.has_value() && Cursor.AtEnd()) << Text;
		EXPECT_EQ(Diagnostics.Format(), "");
		// After a failed parse an empty descriptor is returned, so the caller goes on to its own
		// checks instead of reading an empty optional.
		return Type.value_or(FTypeDesc());
	}

	// The module Game's own types and the engine's: the resolver knows nothing else.
	const FTypeRegistry& Registry()
	{
		// Built once, by whichever test asks first. The EXPECT inside therefore reports a broken
		// manifest against that test alone.
		static const FTypeRegistry Types = []
		{
			// This module name shows up again in the expected results: in the advice for unknown
			// types and in signature functions such as
			// Z_Construct_UDelegateFunction_Game_OnChanged__DelegateSignature.
			FTypeRegistry Result("Game");
			FManifest Game;
			FDiagnostics Diagnostics;
			EXPECT_TRUE(FManifest::Parse("module Game\nenum EMood\nnamespaced-enum EReason\nstruct FRecord\n"
			                             "multicast-delegate FOnChanged\ndelegate FOnPicked\nclass UGameThing UObject\n",
			                             "Game.manifest", Game, Diagnostics))
			    << Diagnostics.Format();
			Result.AddManifest(Game);
			// Names the cases use but the Game manifest lacks, such as AActor or FTransform, have
			// to come from these.
			for (const FManifest& Manifest : HeaderToolTest::EngineManifests())
			{
				Result.AddManifest(Manifest);
			}
			return Result;
		}();
		return Types;
	}

	FTypeResolver MakeResolver()
	{
		return FTypeResolver(Registry());
	}

	struct FSupportedCase
	{
		const char* Type;
		const char* Kind;
		// Expected DecayedSpelling. It drops a leading class keyword but keeps const on the
		// pointee: "class UWorld*" gives "UWorld*", while "const UObject*" stays as it is.
		const char* OpsType;
		// For an array this belongs to the element type. The Class kind lists two fields,
		// ClassFunc and then MetaClassFunc, in the writer's order.
		const char* Function; // the one *Func field the kind needs, as "Field=Value"
		// Kind of the array element; empty for a type without an inner type.
		const char* InnerKind;
	};

	// The fields the writer derives from the type, as "Field=Value" joined by spaces.
	std::string FunctionsOf(const FPropertyType& Type)
	{
		std::string Result;
		// Taken by value because each string is edited below.
		for (std::string Function : FPropertyParamsWriter::TypeFunctions(Type))
		{
			// Turns "EnumFunc = &StaticEnum<EMood>" into "EnumFunc=&StaticEnum<EMood>", so that a
			// space in the joined text separates fields only. Every entry must contain " = ":
			// without it find returns npos and replace throws.
			Function.replace(Function.find(" = "), 3, "=");
			Result += (Result.empty() ? "" : " ") + Function;
		}
		return Result;
	}

	class HeaderToolTypeResolverSupported : public testing::TestWithParam<FSupportedCase>
	{
	};

	TEST_P(HeaderToolTypeResolverSupported, ResolvesKindOpsAndFunctions)
	{
		const FSupportedCase& Case = GetParam();
		const FTypeResolver::FResult Result = MakeResolver().Resolve(ParseType(Case.Type));
		// Fatal, because the checks below read Result.Type, which is meaningful only for a
		// supported type.
		ASSERT_TRUE(Result.bSupported) << Case.Type << ": " << Result.Advice;
		EXPECT_EQ(FPropertyParamsWriter::KindName(Result.Type.Kind), Case.Kind);
		EXPECT_EQ(Result.Type.CppType.DecayedSpelling(), Case.OpsType);
		// An array is checked through its element: TArray<FRecord> is expected to give
		// StructFunc=&StaticStruct<FRecord>, taken from the inner type, and TArray<float> gives
		// nothing.
		const FPropertyType& Typed = Result.Type.Inner.empty() ? Result.Type : Result.Type.Inner.front();
		EXPECT_EQ(FunctionsOf(Typed), Case.Function);
		EXPECT_EQ(Result.Type.Inner.empty() ? std::string() : std::string(FPropertyParamsWriter::KindName(Result.Type.Inner.front().Kind)),
		          Case.InnerKind);
	}

	// Pairs that look alike but differ: plain uint8 is a Byte without functions,
	// TEnumAsByte<EMood> is a Byte with an EnumFunc, and EMood by itself is an Enum. UClass*
	// resolves like TSubclassOf with UObject as its meta class. Tests are named by index, since
	// type spellings hold characters gtest doesn't allow in test names; inserting a row renumbers
	// those after it.
	INSTANTIATE_TEST_SUITE_P(
	    Cases, HeaderToolTypeResolverSupported,
	    testing::Values(
	        FSupportedCase{"bool", "Bool", "bool", "", ""}, FSupportedCase{"int8", "Int8", "int8", "", ""},
	        FSupportedCase{"uint8", "Byte", "uint8", "", ""}, FSupportedCase{"int16", "Int16", "int16", "", ""},
	        FSupportedCase{"uint16", "UInt16", "uint16", "", ""}, FSupportedCase{"int32", "Int", "int32", "", ""},
	        FSupportedCase{"uint32", "UInt32", "uint32", "", ""}, FSupportedCase{"int64", "Int64", "int64", "", ""},
	        FSupportedCase{"uint64", "UInt64", "uint64", "", ""}, FSupportedCase{"float", "Float", "float", "", ""},
	        FSupportedCase{"double", "Double", "double", "", ""}, FSupportedCase{"FString", "Str", "FString", "", ""},
	        FSupportedCase{"FName", "Name", "FName", "", ""}, FSupportedCase{"FText", "Text", "FText", "", ""},
	        FSupportedCase{"EMood", "Enum", "EMood", "EnumFunc=&StaticEnum<EMood>", ""},
	        FSupportedCase{"EReason::Type", "Enum", "EReason::Type", "EnumFunc=&StaticEnum<EReason::Type>", ""},
	        FSupportedCase{"EEndPlayReason::Type", "Enum", "EEndPlayReason::Type", "EnumFunc=&StaticEnum<EEndPlayReason::Type>", ""},
	        FSupportedCase{"ECollisionChannel", "Enum", "ECollisionChannel", "EnumFunc=&StaticEnum<ECollisionChannel>", ""},
	        FSupportedCase{"TEnumAsByte<EMood>", "Byte", "TEnumAsByte<EMood>", "EnumFunc=&StaticEnum<EMood>", ""},
	        FSupportedCase{"FRecord", "Struct", "FRecord", "StructFunc=&StaticStruct<FRecord>", ""},
	        FSupportedCase{"FTransform", "Struct", "FTransform", "StructFunc=&StaticStruct<FTransform>", ""},
	        FSupportedCase{"FOnActorDestroyed", "MulticastDelegate", "FOnActorDestroyed",
	                       "SignatureFunc=&Z_Construct_UDelegateFunction_Engine_OnActorDestroyed__DelegateSignature", ""},
	        FSupportedCase{"TSoftClassPtr<AActor>", "SoftClass", "TSoftClassPtr<AActor>", "MetaClassFunc=&AActor::StaticClass", ""},
	        FSupportedCase{"TObjectPtr<UGameThing>", "Object", "TObjectPtr<UGameThing>", "ClassFunc=&UGameThing::StaticClass", ""},
	        FSupportedCase{"FOnChanged", "MulticastDelegate", "FOnChanged",
	                       "SignatureFunc=&Z_Construct_UDelegateFunction_Game_OnChanged__DelegateSignature", ""},
	        FSupportedCase{"FOnPicked", "Delegate", "FOnPicked",
	                       "SignatureFunc=&Z_Construct_UDelegateFunction_Game_OnPicked__DelegateSignature", ""},
	        FSupportedCase{"AActor*", "Object", "AActor*", "ClassFunc=&AActor::StaticClass", ""},
	        FSupportedCase{"class UWorld*", "Object", "UWorld*", "ClassFunc=&UWorld::StaticClass", ""},
	        FSupportedCase{"const UObject*", "Object", "const UObject*", "ClassFunc=&UObject::StaticClass", ""},
	        FSupportedCase{"TObjectPtr<USceneComponent>", "Object", "TObjectPtr<USceneComponent>",
	                       "ClassFunc=&USceneComponent::StaticClass", ""},
	        FSupportedCase{"TWeakObjectPtr<AActor>", "WeakObject", "TWeakObjectPtr<AActor>", "ClassFunc=&AActor::StaticClass", ""},
	        FSupportedCase{"TSoftObjectPtr<UTexture>", "SoftObject", "TSoftObjectPtr<UTexture>", "ClassFunc=&UTexture::StaticClass", ""},
	        FSupportedCase{"TSubclassOf<AActor>", "Class", "TSubclassOf<AActor>",
	                       "ClassFunc=&UClass::StaticClass MetaClassFunc=&AActor::StaticClass", ""},
	        FSupportedCase{"UClass*", "Class", "UClass*", "ClassFunc=&UClass::StaticClass MetaClassFunc=&UObject::StaticClass", ""},
	        FSupportedCase{"TArray<float>", "Array", "TArray<float>", "", "Float"},
	        FSupportedCase{"TArray<TObjectPtr<AActor>>", "Array", "TArray<TObjectPtr<AActor>>", "ClassFunc=&AActor::StaticClass", "Object"},
	        FSupportedCase{"TArray<FRecord>", "Array", "TArray<FRecord>", "StructFunc=&StaticStruct<FRecord>", "Struct"},
	        FSupportedCase{"TArray<TEnumAsByte<EMood>>", "Array", "TArray<TEnumAsByte<EMood>>", "EnumFunc=&StaticEnum<EMood>", "Byte"}),
	    [](const testing::TestParamInfo<FSupportedCase>& Info) { return "Case" + std::to_string(Info.index); });

	// A type the resolver must turn down, with the complete advice expected for it.
	struct FRefusedCase
	{
		const char* Type;
		const char* Advice;
	};

	class HeaderToolTypeResolverRefused : public testing::TestWithParam<FRefusedCase>
	{
	};

	TEST_P(HeaderToolTypeResolverRefused, SaysWhatToUseInstead)
	{
		const FTypeResolver::FResult Result = MakeResolver().Resolve(ParseType(GetParam().Type));
		// Not fatal, so that the advice is still compared and shown when a type is wrongly
		// accepted.
		EXPECT_FALSE(Result.bSupported) << GetParam().Type;
		EXPECT_EQ(Result.Advice, GetParam().Advice);
	}

	// The advice depends on which rule applies. TArray<TMap<int32, int32>> gets the advice for the
	// map, not the one for nested arrays, and TSharedPtr<FRecord> is refused for its template
	// although FRecord is known. TEnumAsByte<FRecord> belongs here because FRecord is declared but
	// is no enumeration; an undeclared name in the same place is reported as unknown instead.
	INSTANTIATE_TEST_SUITE_P(
	    Cases, HeaderToolTypeResolverRefused,
	    testing::Values(
	        FRefusedCase{"TMap<FString, int32>", "use TArray or a USTRUCT"}, FRefusedCase{"TSet<FName>", "use TArray or a USTRUCT"},
	        FRefusedCase{"TArray<TArray<float>>", "arrays of arrays are not reflected; wrap the inner array in a USTRUCT"},
	        FRefusedCase{"TArray<TMap<int32, int32>>", "use TArray or a USTRUCT"},
	        FRefusedCase{"TArray<int32, TInlineAllocator<4>>", "TArray takes one element type and the default allocator"},
	        FRefusedCase{"FVector*", "only pointers to UObject classes are reflected; hold structures by value"},
	        FRefusedCase{"int32*", "only pointers to UObject classes are reflected; hold structures by value"},
	        FRefusedCase{"UObject**", "only single pointers to UObject classes are reflected"},
	        FRefusedCase{"TObjectPtr<FVector>", "TObjectPtr takes a UObject class such as TObjectPtr<UObject>"},
	        FRefusedCase{"TSubclassOf<UObject*>", "TSubclassOf takes a UObject class such as TSubclassOf<UObject>"},
	        FRefusedCase{"TEnumAsByte<int32>", "TEnumAsByte takes one reflected enumeration"},
	        FRefusedCase{"TSharedPtr<FRecord>",
	                     "the supported templates are TArray, TObjectPtr, TWeakObjectPtr, TSoftObjectPtr, TSubclassOf, TSoftClassPtr and "
	                     "TEnumAsByte"},
	        FRefusedCase{"TEnumAsByte<FRecord>", "TEnumAsByte takes one reflected enumeration"},
	        FRefusedCase{"FOnChanged*", "only pointers to UObject classes are reflected; hold structures by value"},
	        FRefusedCase{"int", "use int32"}, FRefusedCase{"unsigned int", "use uint32"}, FRefusedCase{"unsigned char", "use uint8"},
	        FRefusedCase{"short", "use int16"}, FRefusedCase{"AActor", "objects are held by pointer: use AActor* or TObjectPtr<AActor>"},
	        FRefusedCase{"FString&&", "pass by value or by reference"}),
	    [](const testing::TestParamInfo<FRefusedCase>& Info) { return "Case" + std::to_string(Info.index); });

	struct FUnknownCase
	{
		const char* Type;
		const char* Unknown; // the name reported
		// Counted from 1.
		int Column;          // where it is written
	};

	class HeaderToolTypeResolverUnknown : public testing::TestWithParam<FUnknownCase>
	{
	};

	// Nothing is taken for a reflected type from its prefix: a name no module declares is unknown,
	// wherever it is written.
	TEST_P(HeaderToolTypeResolverUnknown, NamesTheUnknownTypeWhereItIsWritten)
	{
		// Kept in a local, unlike in the tests above, so that the parsed type outlives Resolve
		// while the checks below read through the pointer Result.Unknown.
		const FTypeDesc Type = ParseType(GetParam().Type);
		const FTypeResolver::FResult Result = MakeResolver().Resolve(Type);
		ASSERT_FALSE(Result.bSupported) << GetParam().Type;
		// Fatal, because the next lines dereference it. A null Unknown means the type was refused
		// for some other reason, which the printed advice shows.
		ASSERT_NE(Result.Unknown, nullptr) << GetParam().Type << ": " << Result.Advice;
		// A qualified name is reported whole: EOther::Type, not EOther.
		EXPECT_EQ(Result.Unknown->Name, GetParam().Unknown);
		EXPECT_EQ(Result.Unknown->Location.Column, GetParam().Column);
		EXPECT_EQ(Result.Advice, "unknown type '" + std::string(GetParam().Unknown) +
		                             "'; no reflected type of that name is declared in the module Game or in the modules it depends "
		                             "on: declare it with USTRUCT(), UCLASS() or UENUM(), or add the module that declares it to the "
		                             "DEPENDS of Game");
	}

	// Columns point at the unknown name itself, not at the template around it: "TArray<" takes 7
	// characters, so FNotAType starts at 8, and "TSubclassOf<" takes 12, so ANotAnActor starts at
	// 13.
	INSTANTIATE_TEST_SUITE_P(
	    Cases, HeaderToolTypeResolverUnknown,
	    testing::Values(FUnknownCase{"FNotAType", "FNotAType", 1}, FUnknownCase{"ENotAnEnum", "ENotAnEnum", 1},
	                    FUnknownCase{"TArray<FNotAType>", "FNotAType", 8}, FUnknownCase{"TObjectPtr<UNotAClass>", "UNotAClass", 12},
	                    FUnknownCase{"UNotAClass*", "UNotAClass", 1}, FUnknownCase{"TSubclassOf<ANotAnActor>", "ANotAnActor", 13},
	                    FUnknownCase{"TEnumAsByte<ENotAnEnum>", "ENotAnEnum", 13}, FUnknownCase{"EOther::Type", "EOther::Type", 1},
	                    FUnknownCase{"std::string", "std::string", 1}),
	    [](const testing::TestParamInfo<FUnknownCase>& Info) { return "Case" + std::to_string(Info.index); });
}
