/*
 * Walks a token list with lookahead for the parsers, and reports errors at a token's location.
 * Peek and Next never run past the last token, so the list must not be empty and must end in an
 * EndOfFile token for AtEnd to become true. The skip methods step over text that a parser does not
 * interpret, and are built on the same two calls.
 */
#include "ParseCursor.h"

FParseCursor::FParseCursor(const std::vector<FToken>& InTokens, FDiagnostics& InDiagnostics) : Tokens(InTokens), Diagnostics(InDiagnostics)
{
}

const FToken& FParseCursor::Peek(size_t Ahead) const
{
	const size_t Index = Position + Ahead;
	return Index < Tokens.size() ? Tokens[Index] : Tokens.back();
}

// The returned reference points into the token list, so it still names the same token after later
// moves.
const FToken& FParseCursor::Next()
{
	const FToken& Token = Peek();
	if (Position < Tokens.size() - 1)
	{
		++Position;
	}
	return Token;
}

bool FParseCursor::AtEnd() const
{
	return Peek().Kind == ETokenKind::EndOfFile;
}

bool FParseCursor::Match(std::string_view Text)
{
	if (Peek().Is(Text))
	{
		Next();
		return true;
	}
	return false;
}

// On failure the cursor stays on the unexpected token, which lets the caller choose where to
// resume.
bool FParseCursor::Expect(std::string_view Text, std::string_view Context)
{
	if (Match(Text))
	{
		return true;
	}
	Error(Peek(), "expected '" + std::string(Text) + "' " + std::string(Context) + ", found " + Describe(Peek()));
	return false;
}

// Takes at least one token, even when it is no bracket. Closers is a stack of awaited brackets:
// after "( [" it holds ")" and "]", and a ")" is ignored until the "]" has come.
void FParseCursor::SkipBalanced()
{
	std::vector<char> Closers;
	do
	{
		const FToken& Token = Next();
		if (Token.Kind == ETokenKind::EndOfFile)
		{
			return;
		}
		if (Token.Is("(") || Token.Is("[") || Token.Is("{"))
		{
			Closers.push_back(Token.Text[0] == '(' ? ')' : Token.Text[0] == '[' ? ']' : '}');
		}
		else if (Token.Kind == ETokenKind::Symbol && !Closers.empty() && Token.Text[0] == Closers.back())
		{
			Closers.pop_back();
		}
	} while (!Closers.empty());
}

// Ends after a ';' or a body, but in front of a '}', which belongs to the enclosing scope. The
// first token may be an annotation or access label without stopping the loop, so that the call
// makes progress.
void FParseCursor::SkipStatement()
{
	bool bFirst = true;
	bool bSawParenthesis = false;
	while (!AtEnd())
	{
		const FToken& Token = Peek();
		if (Token.Is(";"))
		{
			Next();
			return;
		}
		if (Token.Is("}") || (!bFirst && (IsAnnotation(Token) || StartsAccessSection())))
		{
			return;
		}
		if (Token.Is("(") || Token.Is("["))
		{
			bSawParenthesis = bSawParenthesis || Token.Is("(");
			SkipBalanced();
		}
		else if (Token.Is("{"))
		{
			SkipBalanced();
			// "void Run() { }" ends at its body because a parenthesis came before it, while
			// "struct FPoint { } Origin;" goes on to the ';'.
			if (Match(";") || bFirst || bSawParenthesis)
			{
				return;
			}
		}
		else
		{
			Next();
		}
		bFirst = false;
	}
}

bool FParseCursor::IsAnnotation(const FToken& Token)
{
	if (!Token.IsIdentifier())
	{
		return false;
	}
	static constexpr std::string_view Annotations[] = {
	    "UPROPERTY",
	    "UFUNCTION",
	    "UCLASS",
	    "USTRUCT",
	    "UENUM",
	    "UINTERFACE",
	    "UDELEGATE",
	    "GENERATED_BODY",
	    "GENERATED_USTRUCT_BODY",
	    "GENERATED_UCLASS_BODY",
	};
	for (std::string_view Annotation : Annotations)
	{
		if (Token.Text == Annotation)
		{
			return true;
		}
	}
	return Token.Text.starts_with("DECLARE_DYNAMIC_");
}

bool FParseCursor::StartsAccessSection() const
{
	return (Peek().Is("public") || Peek().Is("protected") || Peek().Is("private")) && Peek(1).Is(":");
}

void FParseCursor::Error(const FToken& At, const std::string& Message)
{
	Diagnostics.Error(At.Location, Message);
}

std::string FParseCursor::Describe(const FToken& Token)
{
	if (Token.Kind == ETokenKind::EndOfFile)
	{
		return "end of file";
	}
	return "'" + Token.Text + "'";
}
