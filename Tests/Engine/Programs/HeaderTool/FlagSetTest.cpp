/*
 * Checks how flag sets turn into the text of generated code. Flags are held as a set, so neither
 * the order nor the number of additions affects the output.
 */
#include "ReflectionFlags.h"

#include <gtest/gtest.h>

namespace
{
	// Structures say NoFlags where the other three families say None.
	TEST(HeaderToolFlagSet, EmptySetsNameTheirFamilysNone)
	{
		EXPECT_EQ(FClassFlags().Format(), "CLASS_None");
		EXPECT_EQ(FStructFlags().Format(), "STRUCT_NoFlags");
		EXPECT_EQ(FPropertyFlags().Format(), "CPF_None");
		EXPECT_EQ(FFunctionFlags().Format(), "FUNC_None");
	}

	TEST(HeaderToolFlagSet, WritesInTheFamilyOrderWhateverTheAddOrder)
	{
		FPropertyFlags Property;
		Property.Add(EPropertyFlag::ReferenceParm);
		Property.Add(EPropertyFlag::ConstParm);
		Property.Add(EPropertyFlag::Parm);
		// ConstParm is added a second time, yet it is printed once.
		Property.Add(EPropertyFlag::ConstParm);
		EXPECT_EQ(Property.Format(), "CPF_Parm | CPF_ConstParm | CPF_ReferenceParm");
		// The list runs from last to first, and the text still comes out in family order.
		EXPECT_EQ(FFunctionFlags({EFunctionFlag::MulticastDelegate, EFunctionFlag::Delegate, EFunctionFlag::Public}).Format(),
		          "FUNC_Public | FUNC_Delegate | FUNC_MulticastDelegate");
		EXPECT_EQ(FClassFlags({EClassFlag::Config, EClassFlag::Native}).Format(), "CLASS_Native | CLASS_Config");
	}

	TEST(HeaderToolFlagSet, SpellsTheLastFlagOfEachFamily)
	{
		// The spellings follow the enumerations; the last of each shows that none was skipped.
		EXPECT_EQ(FClassFlags{EClassFlag::ConfigDoNotCheckDefaults}.Format(), "CLASS_ConfigDoNotCheckDefaults");
		EXPECT_EQ(FStructFlags{EStructFlag::Immutable}.Format(), "STRUCT_Immutable");
		EXPECT_EQ(FPropertyFlags{EPropertyFlag::NativeAccessSpecifierPrivate}.Format(), "CPF_NativeAccessSpecifierPrivate");
		EXPECT_EQ(FFunctionFlags{EFunctionFlag::Const}.Format(), "FUNC_Const");
	}

	TEST(HeaderToolFlagSet, HasAndAddOfASetReportOnlyAddedFlags)
	{
		FFunctionFlags Function{EFunctionFlag::BlueprintCallable};
		EXPECT_TRUE(Function.Has(EFunctionFlag::BlueprintCallable));
		EXPECT_FALSE(Function.Has(EFunctionFlag::BlueprintPure));
		// Adding a set merges it with the flags already there. Final was added last but is printed
		// first, and BlueprintCallable is kept.
		Function.Add(FFunctionFlags{EFunctionFlag::BlueprintPure, EFunctionFlag::Final});
		EXPECT_EQ(Function.Format(), "FUNC_Final | FUNC_BlueprintCallable | FUNC_BlueprintPure");
		EXPECT_FALSE(Function.IsEmpty());
	}
}
