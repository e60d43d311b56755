/*
 * Checks how a set of reflection flags prints and answers queries for the class, struct, property
 * and function families. Flags go in by name, and Format joins them in an order fixed by the
 * family, so the output does not depend on the order of the Add calls. An empty set prints the
 * family's own name for no flags.
 */
#include "FlagSet.h"

#include <gtest/gtest.h>

namespace
{
	TEST(HeaderToolFlagSet, EmptySetsNameTheirFamilysNone)
	{
		EXPECT_EQ(FFlagSet(EFlagFamily::Class).Format(), "CLASS_None");
		EXPECT_EQ(FFlagSet(EFlagFamily::Struct).Format(), "STRUCT_NoFlags");
		EXPECT_EQ(FFlagSet(EFlagFamily::Property).Format(), "CPF_None");
		EXPECT_EQ(FFlagSet(EFlagFamily::Function).Format(), "FUNC_None");
	}

	TEST(HeaderToolFlagSet, WritesInTheFamilyOrderWhateverTheAddOrder)
	{
		FFlagSet Property(EFlagFamily::Property);
		Property.Add("CPF_ReferenceParm");
		Property.Add("CPF_ConstParm");
		Property.Add("CPF_Parm");
		// Added a second time on purpose: the flag must still print once.
		Property.Add("CPF_ConstParm");
		EXPECT_EQ(Property.Format(), "CPF_Parm | CPF_ConstParm | CPF_ReferenceParm");

		FFlagSet Function(EFlagFamily::Function);
		Function.Add("FUNC_MulticastDelegate");
		Function.Add("FUNC_Delegate");
		Function.Add("FUNC_Public");
		EXPECT_EQ(Function.Format(), "FUNC_Public | FUNC_Delegate | FUNC_MulticastDelegate");

		FFlagSet Class(EFlagFamily::Class);
		Class.Add("CLASS_Config");
		Class.Add("CLASS_Native");
		EXPECT_EQ(Class.Format(), "CLASS_Native | CLASS_Config");
	}

	TEST(HeaderToolFlagSet, HasReportsOnlyAddedFlags)
	{
		FFlagSet Function(EFlagFamily::Function);
		Function.Add("FUNC_BlueprintCallable");
		EXPECT_TRUE(Function.Has("FUNC_BlueprintCallable"));
		EXPECT_FALSE(Function.Has("FUNC_BlueprintPure"));
		EXPECT_FALSE(Function.IsEmpty());
	}

	TEST(HeaderToolFlagSetDeathTest, AFlagOutsideTheFamilyIsAToolBug)
	{
		// Add ends the process on an unknown name, so the check needs a death test, which matches
		// the message written before the exit.
		EXPECT_DEATH(FFlagSet(EFlagFamily::Struct).Add("CPF_Edit"), "flag 'CPF_Edit' is not in its family's table");
	}
}
