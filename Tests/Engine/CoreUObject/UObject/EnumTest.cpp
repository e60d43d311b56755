/*
 * Checks the hidden last entry that UEnum::SetEnums appends to the enumerators it is given. Each
 * parameterised case builds an enumeration at run time from names, values and a C++ form, then
 * compares the entry's name, value and position with the expected ones. A separate test covers a
 * list that already ends in such an entry and must not gain a second.
 */
#include "EnginePrinters.h"
#include "UObject/Enum.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
	struct FEnumerator
	{
		const TCHAR* Name;
		int64 Value;
	};

	// One enumeration to build and the hidden entry expected of it. Enumerator names are written
	// in full, with their scope for the EnumClass and Namespaced forms and bare for Regular.
	struct FMaxCase
	{
		const char* Case;
		const TCHAR* EnumName;
		UEnumCppForm::Type Form;
		std::vector<FEnumerator> Enumerators;
		const TCHAR* MaxName; // the hidden last entry's full name
		int64 MaxValue;
	};

	class EnumHiddenMax : public testing::TestWithParam<FMaxCase>
	{
	protected:
		// Nothing roots the enumeration a case creates, so it can be collected before the next
		// case runs.
		void TearDown() override { CollectGarbage(); }
	};

	// The hidden last entry follows the enumerators: one past the largest value, named after their
	// common prefix or, without one, after the enumeration.
	TEST_P(EnumHiddenMax, FollowsTheEnumerators)
	{
		const FMaxCase& Case = GetParam();
		UEnum* Enum = NewObject<UEnum>(CreatePackage(TEXT("/Script/EnumHiddenMax")), Case.EnumName);
		ASSERT_NE(Enum, nullptr);
		TArray<TPair<FName, int64>> Names;
		for (const FEnumerator& Enumerator : Case.Enumerators)
		{
			Names.Add(TPair<FName, int64>(FName(Enumerator.Name), Enumerator.Value));
		}
		// The list is moved into the enumeration, so Names must not be read afterwards. The checks
		// below go back to Case instead.
		Enum->SetEnums(MoveTemp(Names), Case.Form);

		const int32 Count = int32(Case.Enumerators.size());
		// The extra one is the hidden entry, found at index Count behind the given enumerators.
		// With no enumerators it is the single entry, at index 0.
		ASSERT_EQ(Enum->NumEnums(), Count + 1);
		EXPECT_TRUE(Enum->ContainsExistingMax());
		EXPECT_EQ(Enum->GetNameByIndex(Count), FName(Case.MaxName));
		EXPECT_EQ(Enum->GetValueByIndex(Count), Case.MaxValue);
		EXPECT_EQ(Enum->GetMaxEnumValue(), Case.MaxValue);
		int32 Index = 0;
		for (const FEnumerator& Enumerator : Case.Enumerators)
		{
			// Values are compared by position, so the given order must survive: 1000 followed by
			// -2 is not sorted.
			EXPECT_EQ(Enum->GetValueByIndex(Index++), Enumerator.Value) << TCHAR_TO_UTF8(Enumerator.Name);
		}
	}

	// The maximum comes from the largest value, not from the count or the last entry: 0 and 4 give
	// 5, 1000 and -2 give 1001, and -5 and -3 give -2. An empty list gives 0. For the Regular form
	// the name depends on the enumerators: those starting with ECC_ give ECC_MAX, while Animal and
	// Plant share no prefix and fall back to EKingdom_MAX.
	INSTANTIATE_TEST_SUITE_P(
	    Cases, EnumHiddenMax,
	    testing::Values(FMaxCase{"EnumClass",
	                             TEXT("EMood"),
	                             UEnumCppForm::EnumClass,
	                             {{TEXT("EMood::Calm"), 0}, {TEXT("EMood::Angry"), 1}},
	                             TEXT("EMood::EMood_MAX"),
	                             2},
	                    FMaxCase{"Namespaced",
	                             TEXT("EReason"),
	                             UEnumCppForm::Namespaced,
	                             {{TEXT("EReason::Quit"), 0}, {TEXT("EReason::Lost"), 4}},
	                             TEXT("EReason::EReason_MAX"),
	                             5},
	                    FMaxCase{"RegularWithAPrefix",
	                             TEXT("ECollision"),
	                             UEnumCppForm::Regular,
	                             {{TEXT("ECC_WorldStatic"), 0}, {TEXT("ECC_WorldDynamic"), 1}, {TEXT("ECC_Pawn"), 2}},
	                             TEXT("ECC_MAX"),
	                             3},
	                    FMaxCase{"RegularWithoutAPrefix",
	                             TEXT("EKingdom"),
	                             UEnumCppForm::Regular,
	                             {{TEXT("Animal"), 0}, {TEXT("Plant"), 1}},
	                             TEXT("EKingdom_MAX"),
	                             2},
	                    FMaxCase{"UnorderedAndNegative",
	                             TEXT("EKind"),
	                             UEnumCppForm::EnumClass,
	                             {{TEXT("EKind::Big"), 1000}, {TEXT("EKind::Low"), -2}},
	                             TEXT("EKind::EKind_MAX"),
	                             1001},
	                    FMaxCase{"AllNegative",
	                             TEXT("EBelow"),
	                             UEnumCppForm::EnumClass,
	                             {{TEXT("EBelow::A"), -5}, {TEXT("EBelow::B"), -3}},
	                             TEXT("EBelow::EBelow_MAX"),
	                             -2},
	                    FMaxCase{"Empty", TEXT("ENothing"), UEnumCppForm::EnumClass, {}, TEXT("ENothing::ENothing_MAX"), 0}),
	    [](const testing::TestParamInfo<FMaxCase>& Info) { return std::string(Info.param.Case); });

	TEST(EnumHiddenMaxWritten, AnEntryThatIsAlreadyTheMaxIsNotAddedAgain)
	{
		UEnum* Enum = NewObject<UEnum>(CreatePackage(TEXT("/Script/EnumHiddenMax")), TEXT("EWritten"));
		ASSERT_NE(Enum, nullptr);
		TArray<TPair<FName, int64>> Names;
		Names.Add(TPair<FName, int64>(FName(TEXT("EWritten::A")), 0));
		// Exactly the name and value that would be generated after A = 0.
		Names.Add(TPair<FName, int64>(FName(TEXT("EWritten::EWritten_MAX")), 1));
		Enum->SetEnums(MoveTemp(Names), UEnumCppForm::EnumClass);
		// A second hidden entry would make this 3 and raise the maximum to 2.
		EXPECT_EQ(Enum->NumEnums(), 2);
		EXPECT_EQ(Enum->GetMaxEnumValue(), 1);
		// This test has no fixture to collect for it, so it clears up its own enumeration.
		CollectGarbage();
	}
}
