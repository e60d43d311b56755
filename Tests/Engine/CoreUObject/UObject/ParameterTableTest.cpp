/*
 * Compares the parameter table of a reflected function with the properties it was built from and
 * with the values cached on the UFunction. Each case names a class and a function, and the one
 * test body walks the table, collects the argument names and then checks the return value apart
 * from them. A return value is never counted among the arguments.
 */
#include "Example.h"
#include "EnginePrinters.h"
#include "TestObjects.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	struct FParameterTableCase
	{
		const char* Label;
		// A pointer to StaticClass, so the class is asked for when the test runs and not when the
		// list of cases is built.
		UClass* (*Class)();
		const TCHAR* Function;
		// Names in the order of the parameter block, out parameters included and the return value
		// left out.
		std::vector<std::string> Arguments;
		const TCHAR* ReturnValue; // null: returns nothing
		// True for Scale, which passes only vectors and numbers, and false for Combine, which has
		// a string among its parameters.
		bool bPlainData;
	};

	class ParameterTableTest : public ::testing::TestWithParam<FParameterTableCase>
	{
	};
}

TEST_P(ParameterTableTest, ListsTheParametersWhereTheBlockHasThem)
{
	const FParameterTableCase& Case = GetParam();
	const UFunction* Function = Case.Class()->FindFunctionByName(Case.Function);
	ASSERT_NE(Function, nullptr);
	const FParameterTable& Table = Function->GetParameterTable();
	std::vector<std::string> Arguments;
	for (int32 Index = 0; Index < Table.NumArguments(); ++Index)
	{
		const FFunctionParameter& Argument = Table.GetArgument(Index);
		Arguments.push_back(TCHAR_TO_UTF8(*Argument.Property->GetName()));
		EXPECT_EQ(Argument.Offset, Argument.Property->GetOffset_ForUFunction());
		EXPECT_EQ(Argument.Size, Argument.Property->GetSize());
		// Looking the name up again must lead back to the same index.
		EXPECT_EQ(Table.FindArgument(Argument.Property->GetFName()), Index);
	}
	EXPECT_EQ(Arguments, Case.Arguments);
	EXPECT_EQ(Table.FindArgument(TEXT("NoSuchParameter")), INDEX_NONE);
	if (Case.ReturnValue)
	{
		ASSERT_NE(Table.GetReturnProperty(), nullptr);
		EXPECT_EQ(Table.GetReturnProperty()->GetName(), Case.ReturnValue);
		EXPECT_EQ(Function->ReturnValueOffset, Table.GetReturnValue().Offset);
		// The return property has a name as well, but a search among the arguments must not find
		// it.
		EXPECT_EQ(Table.FindArgument(Table.GetReturnProperty()->GetFName()), INDEX_NONE);
	}
	else
	{
		EXPECT_EQ(Table.GetReturnProperty(), nullptr);
		// The largest uint16 marks a function without a return value, as 0 would be a valid
		// offset.
		EXPECT_EQ(Function->ReturnValueOffset, MAX_uint16);
	}
	EXPECT_EQ(Table.IsPlainData(), Case.bPlainData);
	// NumParms counts the return value too: Scale has 3 arguments and a result, giving 4, while
	// Add has 1 and no result, giving 1.
	EXPECT_EQ(Function->NumParms, int32(Case.Arguments.size()) + (Case.ReturnValue ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(
    Functions, ParameterTableTest,
    ::testing::Values(
        FParameterTableCase{
            "StringArgument", &UExampleObject::StaticClass, TEXT("Combine"), {"Amount", "Label"}, TEXT("ReturnValue"), false},
        FParameterTableCase{
            "OutParameter", &UPropertyTestObject::StaticClass, TEXT("Scale"), {"Value", "Factor", "OutCalls"}, TEXT("ReturnValue"), true},
        FParameterTableCase{"NoReturnValue", &UExampleObject::StaticClass, TEXT("Add"), {"Count"}, nullptr, true}),
    [](const ::testing::TestParamInfo<FParameterTableCase>& Info) { return std::string(Info.param.Label); });
