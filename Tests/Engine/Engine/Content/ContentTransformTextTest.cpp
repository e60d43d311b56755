/*
 * Checks the reading of vectors, rotators and single numbers as they are written in content files.
 * Successful reads compare exact values; failures compare the full reason, which names the field
 * at fault.
 */
#include "Content/ContentTransformText.h"
#include "ContentTestHelpers.h"

#include <gtest/gtest.h>

using ContentTest::Text;
using ContentTest::Utf8;

TEST(ContentTransformText, ReadsVectorFieldsInAnyOrder)
{
	FVector Vector;
	FString Problem;
	// Fields are matched by name and not by position, a blank after a comma is allowed, and +2e2
	// is read as 200.
	ASSERT_TRUE(FContentTransformText::ParseVector(Text("(Z=3.5, X=-1,Y=+2e2)"), Vector, Problem)) << Utf8(Problem);
	EXPECT_EQ(Vector.X, -1.0);
	EXPECT_EQ(Vector.Y, 200.0);
	EXPECT_EQ(Vector.Z, 3.5);
}

TEST(ContentTransformText, ReadsRotatorInDegrees)
{
	FRotator Rotator;
	FString Problem;
	ASSERT_TRUE(FContentTransformText::ParseRotator(Text("(Pitch=10,Yaw=90.5,Roll=-45)"), Rotator, Problem)) << Utf8(Problem);
	EXPECT_EQ(Rotator.Pitch, 10.0);
	EXPECT_EQ(Rotator.Yaw, 90.5);
	EXPECT_EQ(Rotator.Roll, -45.0);
}

struct FVectorProblemCase
{
	const char* Input;
	const char* Problem;
};

class ContentTransformTextProblem : public testing::TestWithParam<FVectorProblemCase>
{
};

TEST_P(ContentTransformTextProblem, NamesWhatIsWrong)
{
	FVector Vector;
	FString Problem;
	EXPECT_FALSE(FContentTransformText::ParseVector(Text(GetParam().Input), Vector, Problem));
	EXPECT_EQ(Utf8(Problem), GetParam().Problem);
}

// Field names are case-sensitive, so 'x' is unknown. With W in place of Z the unknown field is
// reported, not the missing one, and a repeated field is an error rather than the last one
// winning.
INSTANTIATE_TEST_SUITE_P(Cases, ContentTransformTextProblem,
                         testing::Values(FVectorProblemCase{"X=1,Y=2,Z=3", "'X=1,Y=2,Z=3' is not in parentheses; write it as (X=...,...)"},
                                         FVectorProblemCase{"(X=1,Y=2)", "field 'Z' is missing"},
                                         FVectorProblemCase{"(X=1,Y=2,Z=3,X=4)", "field 'X' is given twice"},
                                         FVectorProblemCase{"(X=1,Y=2,W=3)", "unknown field 'W'"},
                                         FVectorProblemCase{"(X=1,Y=two,Z=3)", "field 'Y': 'two' is not a number"},
                                         FVectorProblemCase{"(X=1,Y=2,Z=)", "field 'Z': '' is not a number"},
                                         FVectorProblemCase{"(X=1,Y,Z=3)", "'Y' is not Field=Value; write it as (X=...,...)"},
                                         FVectorProblemCase{"(X=1 2,Y=2,Z=3)", "field 'X': '1 2' is not a number"},
                                         FVectorProblemCase{"(x=1,Y=2,Z=3)", "unknown field 'x'"}));

TEST(ContentTransformText, NumbersAreWholeDecimalText)
{
	double Value = 0.0;
	EXPECT_TRUE(FContentTransformText::ParseNumber(Text("-0.25"), Value));
	EXPECT_EQ(Value, -0.25);
	EXPECT_TRUE(FContentTransformText::ParseNumber(Text("1e-3"), Value));
	// Compared exactly, so the parser must give the same double as the compiler does for 0.001.
	EXPECT_EQ(Value, 0.001);
	EXPECT_FALSE(FContentTransformText::ParseNumber(Text("+"), Value));
	// The whole text must be the number: a C++ suffix, a leading blank or a second sign makes it
	// fail.
	EXPECT_FALSE(FContentTransformText::ParseNumber(Text("1.0f"), Value));
	EXPECT_FALSE(FContentTransformText::ParseNumber(Text(" 1"), Value));
	EXPECT_FALSE(FContentTransformText::ParseNumber(Text("--1"), Value));
}
