/*
 * Feeds short texts to the lexer and checks the tokens, their kinds and positions, the recorded
 * includes and the error messages. Lex at the top gathers all of this in one FLexed: the token
 * texts for the tables, the full file for tests that need locations, and the formatted errors.
 * Conditional blocks matter most here, since the lexer picks one branch by itself and later stages
 * see only what it kept.
 */
#include "HeaderToolTestSupport.h"
#include "Lexer.h"

#include <gtest/gtest.h>

namespace
{
	// Texts leaves out the end marker, while File.Tokens keeps it; counts taken from File.Tokens
	// are therefore one higher.
	struct FLexed
	{
		std::vector<std::string> Texts;
		FLexedFile File;
		std::string Errors;
	};

	FLexed Lex(const std::string& Text)
	{
		// The name given here is the one that starts each expected error message, as in
		// "Lexed.h:2:3".
		const FSourceFile Source = HeaderToolTest::MakeSource("Lexed.h", Text);
		FDiagnostics Diagnostics;
		FLexed Result;
		Result.File = FLexer(Source, Diagnostics).Lex();
		for (const FToken& Token : Result.File.Tokens)
		{
			if (Token.Kind != ETokenKind::EndOfFile)
			{
				Result.Texts.push_back(Token.Text);
			}
		}
		Result.Errors = Diagnostics.Format();
		return Result;
	}

	struct FTokenCase
	{
		const char* Name;
		const char* Text;
		std::vector<std::string> Expected;
	};

	class HeaderToolLexerTokens : public testing::TestWithParam<FTokenCase>
	{
	};

	TEST_P(HeaderToolLexerTokens, ProducesTheExpectedTokens)
	{
		const FLexed Result = Lex(GetParam().Text);
		EXPECT_EQ(Result.Errors, "");
		EXPECT_EQ(Result.Texts, GetParam().Expected);
	}

	// In 0x1E+2 the E is a hex digit, so the number ends before the plus and three tokens result,
	// while 1e+5 and 0x1p-3 carry a signed exponent and stay whole. Closing angles stay single so
	// that nested templates can be closed one at a time. "#if 0" skips to its #else; any other
	// condition is not evaluated and its first branch is kept. The last argument turns the case
	// name into the test name, so names must be unique and valid in an identifier.
	INSTANTIATE_TEST_SUITE_P(
	    Cases, HeaderToolLexerTokens,
	    testing::Values(FTokenCase{"LineComment", "a // b c\nd", {"a", "d"}},
	                    FTokenCase{"BlockCommentAcrossLines", "a /* b\n c */ d", {"a", "d"}},
	                    FTokenCase{"ScopeIsOneToken", "EFoo::Type", {"EFoo", "::", "Type"}},
	                    FTokenCase{"ClosingAnglesStaySeparate", "TArray<TArray<int32>>", {"TArray", "<", "TArray", "<", "int32", ">", ">"}},
	                    FTokenCase{"CommentMarkerInsideString", "X = \"a // b\";", {"X", "=", "\"a // b\"", ";"}},
	                    FTokenCase{"EscapedQuoteInString", R"(S("a\"b") T)", {"S", "(", R"("a\"b")", ")", "T"}},
	                    FTokenCase{"RawString", "R\"x(a \" ) b)x\" c", {"R\"x(a \" ) b)x\"", "c"}},
	                    FTokenCase{"CharacterLiteral", "'\\'' d", {"'\\''", "d"}},
	                    FTokenCase{"NumberLiterals",
	                               "0.f 1.5e-3f 1e+5 0x1F .5 0x1p-3 0x1E+2",
	                               {"0.f", "1.5e-3f", "1e+5", "0x1F", ".5", "0x1p-3", "0x1E", "+", "2"}},
	                    FTokenCase{"DirectiveWithContinuation", "#define X \\\n  Y Z\nW", {"W"}},
	                    FTokenCase{"IfZeroSkipsToElse", "#if 0\nA\n#else\nB\n#endif\nC", {"B", "C"}},
	                    FTokenCase{"OnlyFirstBranchOfAConditional", "#if WITH_EDITOR\nA\n#elif X\nB\n#else\nC\n#endif", {"A"}},
	                    FTokenCase{"NestedIfInsideSkippedBlock", "#if 0\n#if 1\nA\n#endif\nB\n#endif\nC", {"C"}},
	                    FTokenCase{"IndentedDirective", "A\n   #pragma once\nB", {"A", "B"}},
	                    FTokenCase{"HashInsideALineIsASymbol", "A # B", {"A", "#", "B"}}),
	    [](const testing::TestParamInfo<FTokenCase>& Info) { return std::string(Info.param.Name); });

	TEST(HeaderToolLexer, TokensCarryLineAndColumn)
	{
		const FLexed Result = Lex("UCLASS()\n\tclass  UFoo /* x\n */ : public");
		// Eight tokens: UCLASS, two parentheses, class, UFoo, the colon, public and the end
		// marker.
		ASSERT_EQ(Result.File.Tokens.size(), 8u);
		const FToken& Class = Result.File.Tokens[3];
		EXPECT_EQ(Class.Text, "class");
		EXPECT_EQ(Class.Location.Line, 2);
		// Lines and columns count from 1 and a tab is one column, which puts "class" at 2 and,
		// after two spaces, UFoo at 9.
		EXPECT_EQ(Class.Location.Column, 2);
		const FToken& Name = Result.File.Tokens[4];
		EXPECT_EQ(Name.Location.Line, 2);
		EXPECT_EQ(Name.Location.Column, 9);
		const FToken& Colon = Result.File.Tokens[5];
		EXPECT_EQ(Colon.Location.Line, 3);
		EXPECT_EQ(Colon.Location.Column, 5);
		EXPECT_EQ(Result.File.Tokens.back().Kind, ETokenKind::EndOfFile);
	}

	TEST(HeaderToolLexer, TokenKinds)
	{
		const FLexed Result = Lex("Name 12 \"s\" 'c' ;");
		ASSERT_EQ(Result.File.Tokens.size(), 6u);
		EXPECT_EQ(Result.File.Tokens[0].Kind, ETokenKind::Identifier);
		EXPECT_EQ(Result.File.Tokens[1].Kind, ETokenKind::Number);
		EXPECT_EQ(Result.File.Tokens[2].Kind, ETokenKind::String);
		EXPECT_EQ(Result.File.Tokens[3].Kind, ETokenKind::Character);
		EXPECT_EQ(Result.File.Tokens[4].Kind, ETokenKind::Symbol);
	}

	TEST(HeaderToolLexer, RecordsIncludesInOrderWithTheirLines)
	{
		const FLexed Result = Lex("#include \"CoreMinimal.h\"\n#include <vector>\n#if 0\n#include \"Skipped.h\"\n#endif\n  #  include "
		                          "\"Foo.generated.h\" // last\n");
		// Skipped.h lies in a "#if 0" block and must not be recorded. The last include also shows
		// that spaces around the hash and a trailing comment are accepted.
		ASSERT_EQ(Result.File.Includes.size(), 3u);
		EXPECT_EQ(Result.File.Includes[0].Path, "CoreMinimal.h");
		EXPECT_FALSE(Result.File.Includes[0].bAngled);
		EXPECT_EQ(Result.File.Includes[0].Location.Line, 1);
		EXPECT_EQ(Result.File.Includes[1].Path, "vector");
		EXPECT_TRUE(Result.File.Includes[1].bAngled);
		EXPECT_EQ(Result.File.Includes[2].Path, "Foo.generated.h");
		EXPECT_EQ(Result.File.Includes[2].Location.Line, 6);
		EXPECT_TRUE(Result.Texts.empty());
	}

	TEST(HeaderToolLexer, LinesStayRightAfterSkippedRegions)
	{
		const FLexed Result = Lex("#define A \\\n B\n/* one\ntwo */\n#if 0\nX\n#endif\nTarget");
		ASSERT_EQ(Result.Texts, std::vector<std::string>{"Target"});
		EXPECT_EQ(Result.File.Tokens[0].Location.Line, 8);
		EXPECT_EQ(Result.File.Tokens[0].Location.Column, 1);
	}

	struct FErrorCase
	{
		const char* Name;
		const char* Text;
		const char* Expected;
	};

	class HeaderToolLexerErrors : public testing::TestWithParam<FErrorCase>
	{
	};

	TEST_P(HeaderToolLexerErrors, ReportsWhereTheProblemStarts)
	{
		EXPECT_EQ(Lex(GetParam().Text).Errors, GetParam().Expected);
	}

	// An unterminated construct is reported where it opens, not where the text ends: the string
	// error points at the quote in column 5. An open #ifdef is reported with the wording for #if.
	INSTANTIATE_TEST_SUITE_P(
	    Cases, HeaderToolLexerErrors,
	    testing::Values(FErrorCase{"UnterminatedComment", "a\n  /* open", "Lexed.h:2:3: error: unterminated /* comment\n"},
	                    FErrorCase{"UnterminatedString", "X = \"abc\nY", "Lexed.h:1:5: error: unterminated string literal\n"},
	                    FErrorCase{"EndifWithoutIf", "A\n#endif", "Lexed.h:2:1: error: #endif without #if\n"},
	                    FErrorCase{"IfWithoutEndif", "#ifdef X\nA", "Lexed.h:1:1: error: #if without #endif\n"}),
	    [](const testing::TestParamInfo<FErrorCase>& Info) { return std::string(Info.param.Name); });
}
