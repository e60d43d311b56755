/*
 * Checks the lowest layer of reading content text: cutting it into statements, words, separated
 * parts and assignments, and recognizing names and counts. Most tests pass one literal and compare
 * the pieces; the refusals are tables of inputs. One rule runs through the splitting tests:
 * whatever stands in quotes or parentheses is kept whole, and text that leaves them unbalanced is
 * refused with a reason.
 */
#include "Content/ContentTokenizer.h"
#include "ContentTestHelpers.h"

#include <gtest/gtest.h>

#include <vector>

using ContentTest::Text;
using ContentTest::Utf8;

namespace
{
	// Converted to standard strings so that GoogleTest can compare whole lists and print them
	// readably.
	std::vector<std::string> Strings(const TArray<FString>& Values)
	{
		std::vector<std::string> Result;
		for (const FString& Value : Values)
		{
			Result.push_back(Utf8(Value));
		}
		return Result;
	}
}

TEST(ContentTokenizer, StatementsSkipCommentsAndBlankLinesAndKeepLineNumbers)
{
	const TArray<FContentStatement> Statements =
	    FContentTokenizer::SplitStatements(Text("# heading\r\n\r\nLevel\r\n\t  Frames   120  \n   # indented comment\nEnd"));

	ASSERT_EQ(Statements.Num(), 3);
	EXPECT_EQ(Statements[0].Line, 3);
	EXPECT_EQ(Utf8(Statements[0].Keyword), "Level");
	EXPECT_EQ(Utf8(Statements[0].Rest), "");
	EXPECT_EQ(Statements[1].Line, 4);
	EXPECT_EQ(Utf8(Statements[1].Keyword), "Frames");
	// The blanks before the keyword, between it and the rest, and at the line's end are all
	// dropped.
	EXPECT_EQ(Utf8(Statements[1].Rest), "120");
	EXPECT_EQ(Statements[2].Line, 6);
	EXPECT_EQ(Utf8(Statements[2].Keyword), "End");
	EXPECT_EQ(Utf8(Statements[2].Rest), "") << "a line's rest is not the line before's";
}

// One statement's storage serves every line: each visit sees only its own line, and a false
// from the visitor stops the walk there.
TEST(ContentTokenizer, StatementsVisitedOneAtATimeStopWhenTheVisitorSaysSo)
{
	std::vector<std::string> Seen;
	const bool bAll = FContentTokenizer::ForEachStatement(Text("Location (X=1.0,Y=2.0)\nRoot\nSet A=B\nEnd\nNever"),
	                                                      [&Seen](const FContentStatement& Statement) {
		                                                      Seen.push_back(Utf8(Statement.Keyword) + "|" + Utf8(Statement.Rest));
		                                                      // End is recorded before this returns false, so it
		                                                      // is the last entry in Seen and the line after it is
		                                                      // never visited.
		                                                      return !Statement.Keyword.Equals(TEXT("End"));
	                                                      });
	EXPECT_FALSE(bAll);
	EXPECT_EQ(Seen, (std::vector<std::string>{"Location|(X=1.0,Y=2.0)", "Root|", "Set|A=B", "End|"}));
}

TEST(ContentTokenizer, EmptyTextHasNoStatements)
{
	EXPECT_EQ(FContentTokenizer::SplitStatements(FString()).Num(), 0);
	EXPECT_EQ(FContentTokenizer::SplitStatements(Text("\n\n# only a comment\n")).Num(), 0);
}

TEST(ContentTokenizer, WordsKeepQuotesAndParenthesesWhole)
{
	TArray<FString> Words;
	FString Problem;
	ASSERT_TRUE(FContentTokenizer::SplitWords(Text("a \"b c\" (X=1, Y=(2 3))\td \"e \\\" f\""), Words, Problem));
	// Quotes and parentheses stay part of the word. Blanks inside them do not split it,
	// parentheses may nest, and an escaped quote does not end the quoted text. A tab separates
	// words just as a space does.
	EXPECT_EQ(Strings(Words), (std::vector<std::string>{"a", "\"b c\"", "(X=1, Y=(2 3))", "d", "\"e \\\" f\""}));
}

struct FNestingProblemCase
{
	const char* Input;
	const char* Problem;
};

class ContentTokenizerNesting : public testing::TestWithParam<FNestingProblemCase>
{
};

TEST_P(ContentTokenizerNesting, ReportsUnbalancedText)
{
	TArray<FString> Parts;
	FString Problem;
	EXPECT_FALSE(FContentTokenizer::SplitWords(Text(GetParam().Input), Parts, Problem));
	EXPECT_EQ(Utf8(Problem), GetParam().Problem);
	// Both splitters must refuse the same text with the same words.
	EXPECT_FALSE(FContentTokenizer::SplitOutside(Text(GetParam().Input), TEXT(','), Parts, Problem));
	EXPECT_EQ(Utf8(Problem), GetParam().Problem);
}

// In the last case the second quote is escaped, so the text is still open at its end.
INSTANTIATE_TEST_SUITE_P(Cases, ContentTokenizerNesting,
                         testing::Values(FNestingProblemCase{"(X=1", "'(' without a matching ')'"},
                                         FNestingProblemCase{"X=1)", "')' without a matching '('"},
                                         FNestingProblemCase{"\"open", "a quote is not closed"},
                                         FNestingProblemCase{"\"a\\\"", "a quote is not closed"}));

TEST(ContentTokenizer, SplitOutsideIgnoresSeparatorsInsideQuotesAndParentheses)
{
	TArray<FString> Parts;
	FString Problem;
	ASSERT_TRUE(FContentTokenizer::SplitOutside(Text(" A=(1,2) , B=\"x,y\",C= 3 "), TEXT(','), Parts, Problem));
	// Parts are trimmed at both ends, but blanks inside them stay, as in "C= 3".
	EXPECT_EQ(Strings(Parts), (std::vector<std::string>{"A=(1,2)", "B=\"x,y\"", "C= 3"}));

	ASSERT_TRUE(FContentTokenizer::SplitOutside(FString(), TEXT(','), Parts, Problem));
	// Empty text gives one empty part, not an empty list.
	EXPECT_EQ(Strings(Parts), (std::vector<std::string>{""}));
}

TEST(ContentTokenizer, FindOutsideSkipsNestedSeparators)
{
	// The equals sign at index 3 is inside the parentheses, so the one at index 7 is found.
	EXPECT_EQ(FContentTokenizer::FindOutside(Text("F(A=1) = G"), TEXT('=')), 7);
	EXPECT_EQ(FContentTokenizer::FindOutside(Text("F(A=1, B=\"=\")"), TEXT('=')), INDEX_NONE);
}

TEST(ContentTokenizer, AssignmentSplitsAtTheFirstEquals)
{
	FString Name;
	FString Value;
	ASSERT_TRUE(FContentTokenizer::SplitAssignment(Text(" Label = \"a=b\" "), Name, Value));
	EXPECT_EQ(Utf8(Name), "Label");
	// Only the first equals sign splits; the value keeps its quotes and the second sign in them.
	EXPECT_EQ(Utf8(Value), "\"a=b\"");
	EXPECT_FALSE(FContentTokenizer::SplitAssignment(Text("Label"), Name, Value));
}

struct FIdentifierCase
{
	const char* Input;
	bool bIdentifier;
};

class ContentTokenizerIdentifier : public testing::TestWithParam<FIdentifierCase>
{
};

TEST_P(ContentTokenizerIdentifier, AcceptsOnlyNames)
{
	EXPECT_EQ(FContentTokenizer::IsIdentifier(Text(GetParam().Input)), GetParam().bIdentifier) << GetParam().Input;
}

// A name starts with a letter or an underscore and goes on with letters, digits or underscores.
// The last case shows that letters beyond ASCII do not count.
INSTANTIATE_TEST_SUITE_P(Cases, ContentTokenizerIdentifier,
                         testing::Values(FIdentifierCase{"Station", true}, FIdentifierCase{"_Day_1", true}, FIdentifierCase{"b2", true},
                                         FIdentifierCase{"", false}, FIdentifierCase{"1Day", false}, FIdentifierCase{"Day-1", false},
                                         FIdentifierCase{"A.B", false}, FIdentifierCase{"Ä", false}));

struct FCountCase
{
	const char* Input;
	bool bValid;
	int32 Value;
};

class ContentTokenizerCount : public testing::TestWithParam<FCountCase>
{
};

TEST_P(ContentTokenizerCount, ReadsNonNegativeWholeNumbers)
{
	// No case expects -1, so a call that reports success without setting the value fails the check
	// below.
	int32 Value = -1;
	EXPECT_EQ(FContentTokenizer::ParseCount(Text(GetParam().Input), Value), GetParam().bValid) << GetParam().Input;
	// For refused input the test leaves open what the value holds.
	if (GetParam().bValid)
	{
		EXPECT_EQ(Value, GetParam().Value);
	}
}

// 2147483647 is the largest int32; one more is refused instead of wrapping round to a negative
// number. A sign is refused too, even a plus.
INSTANTIATE_TEST_SUITE_P(Cases, ContentTokenizerCount,
                         testing::Values(FCountCase{"0", true, 0}, FCountCase{"120", true, 120}, FCountCase{"2147483647", true, 2147483647},
                                         FCountCase{"2147483648", false, 0}, FCountCase{"99999999999", false, 0},
                                         FCountCase{"-1", false, 0}, FCountCase{"+3", false, 0}, FCountCase{"1.5", false, 0},
                                         FCountCase{"", false, 0}, FCountCase{"12a", false, 0}));
