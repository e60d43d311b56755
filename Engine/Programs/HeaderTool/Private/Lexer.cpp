/*
 * Splits the text of one header into tokens and include directives, without expanding macros. Lex
 * alternates between skipping blanks and comments and reading either a directive or a token, until
 * the text ends. All reading goes through Position, and Advance keeps line, column and the
 * line-start flag in step with it. Directives maintain a stack of open conditionals, and Emit
 * consults that stack to drop tokens from branches that are switched off.
 */
#include "Lexer.h"

#include <cctype>

namespace
{
	bool IsIdentifierStart(char C)
	{
		// The cast matters: the character functions of the C library are undefined for negative
		// values, which a plain char can hold.
		return std::isalpha(static_cast<unsigned char>(C)) || C == '_';
	}

	bool IsIdentifierChar(char C)
	{
		return std::isalnum(static_cast<unsigned char>(C)) || C == '_';
	}

	bool IsDigit(char C)
	{
		return std::isdigit(static_cast<unsigned char>(C)) != 0;
	}

	std::string Trim(const std::string& Text)
	{
		const size_t First = Text.find_first_not_of(" \t");
		if (First == std::string::npos)
		{
			return std::string();
		}
		const size_t Last = Text.find_last_not_of(" \t");
		return Text.substr(First, Last - First + 1);
	}
}

FLexer::FLexer(const FSourceFile& InSource, FDiagnostics& InDiagnostics) : Source(InSource), Diagnostics(InDiagnostics) {}

// Call it once per lexer, since the result is moved out at the end.
FLexedFile FLexer::Lex()
{
	while (true)
	{
		SkipWhitespaceAndComments();
		if (Position >= Source.Text.size())
		{
			break;
		}
		// A '#' opens a directive only as the first thing on its line after blanks and comments;
		// elsewhere it becomes an ordinary symbol token.
		if (bAtLineStart && PeekChar() == '#')
		{
			LexDirective();
			continue;
		}
		bAtLineStart = false;
		LexToken();
	}
	// Whatever is still on the stack was never closed, and each entry kept the location of its
	// opening directive for this message.
	for (const FConditional& Open : Conditionals)
	{
		Error(Open.Location, "#if without #endif");
	}
	FToken End;
	End.Kind = ETokenKind::EndOfFile;
	End.Location = Here();
	// Pushed directly instead of through Emit, so the end token is there even when an unclosed
	// '#if 0' is still skipping.
	Result.Tokens.push_back(End);
	return std::move(Result);
}

// Yields '\0' past the end, which lets callers look ahead without checking bounds first.
char FLexer::PeekChar(size_t Ahead) const
{
	const size_t Index = Position + Ahead;
	return Index < Source.Text.size() ? Source.Text[Index] : '\0';
}

// The one place that moves Position. The caller makes sure that a character is left; columns count
// bytes, so a tab is one column.
void FLexer::Advance()
{
	if (Source.Text[Position] == '\n')
	{
		++Line;
		Column = 1;
		bAtLineStart = true;
	}
	else
	{
		++Column;
	}
	++Position;
}

// Every level counts, not just the innermost: an '#if X' nested in '#if 0' is itself taken but
// must stay skipped.
bool FLexer::IsSkipping() const
{
	for (const FConditional& Conditional : Conditionals)
	{
		if (Conditional.bSkipping)
		{
			return true;
		}
	}
	return false;
}

void FLexer::SkipWhitespaceAndComments()
{
	while (Position < Source.Text.size())
	{
		const char C = PeekChar();
		if (C == ' ' || C == '\t' || C == '\r' || C == '\n' || C == '\f' || C == '\v')
		{
			Advance();
		}
		else if (C == '\\' && (PeekChar(1) == '\n' || (PeekChar(1) == '\r' && PeekChar(2) == '\n')))
		{
			// A line continuation outside a directive joins nothing we care about.
			Advance();
		}
		else if (C == '/' && PeekChar(1) == '/')
		{
			// Stops in front of the newline, so that the next round passes it to Advance and the
			// line-start flag is set.
			while (Position < Source.Text.size() && PeekChar() != '\n')
			{
				Advance();
			}
		}
		else if (C == '/' && PeekChar(1) == '*')
		{
			const FSourceLocation Start = Here();
			Advance();
			Advance();
			while (Position < Source.Text.size() && !(PeekChar() == '*' && PeekChar(1) == '/'))
			{
				Advance();
			}
			if (Position >= Source.Text.size())
			{
				Error(Start, "unterminated /* comment");
				return;
			}
			Advance();
			Advance();
		}
		else
		{
			return;
		}
	}
}

void FLexer::LexDirective()
{
	const FSourceLocation Start = Here();
	std::string Text;
	Advance();
	while (Position < Source.Text.size() && PeekChar() != '\n')
	{
		if (PeekChar() == '\\' && (PeekChar(1) == '\n' || (PeekChar(1) == '\r' && PeekChar(2) == '\n')))
		{
			// Passes the backslash and an optional '\r' up to the newline, so that the directive
			// goes on with the next line.
			while (PeekChar() != '\n')
			{
				Advance();
			}
			Advance();
			Text += ' ';
			continue;
		}
		if (PeekChar() == '/' && PeekChar(1) == '/')
		{
			while (Position < Source.Text.size() && PeekChar() != '\n')
			{
				Advance();
			}
			break;
		}
		if (PeekChar() == '/' && PeekChar(1) == '*')
		{
			// A block comment inside a directive counts as a space, even when it runs past the line.
			Advance();
			Advance();
			while (Position < Source.Text.size() && !(PeekChar() == '*' && PeekChar(1) == '/'))
			{
				Advance();
			}
			if (Position < Source.Text.size())
			{
				Advance();
				Advance();
			}
			Text += ' ';
			continue;
		}
		Text += PeekChar();
		Advance();
	}
	// For '# if 0 // off' the loop collects ' if 0 ', which becomes 'if 0' here and then splits
	// into the name 'if' and the argument '0'.
	Text = Trim(Text);
	size_t NameEnd = 0;
	while (NameEnd < Text.size() && IsIdentifierChar(Text[NameEnd]))
	{
		++NameEnd;
	}
	const std::string Name = Text.substr(0, NameEnd);
	const std::string Argument = Trim(Text.substr(NameEnd));
	if (Name == "if" || Name == "ifdef" || Name == "ifndef" || Name == "elif" || Name == "else" || Name == "endif" || Name == "elifdef" ||
	    Name == "elifndef")
	{
		HandleConditional(Name, Argument, Start);
	}
	else if (Name == "include" && !IsSkipping())
	{
		HandleInclude(Argument, Start);
	}
}

// Conditions are not evaluated: only a literal 0 switches a branch off, anything else counts as
// true. At most one branch of a chain is kept. With '#if 0', '#elif 0', '#else' the first two are
// skipped and the third is lexed; with '#if X', '#else' the first is kept and the second skipped.
void FLexer::HandleConditional(const std::string& Name, const std::string& Argument, const FSourceLocation& Directive)
{
	if (Name == "if" || Name == "ifdef" || Name == "ifndef")
	{
		FConditional Conditional;
		Conditional.bSkipping = Name == "if" && Argument == "0";
		Conditional.bBranchTaken = !Conditional.bSkipping;
		Conditional.Location = Directive;
		Conditionals.push_back(Conditional);
		return;
	}
	if (Conditionals.empty())
	{
		Error(Directive, "#" + Name + " without #if");
		return;
	}
	FConditional& Current = Conditionals.back();
	if (Name == "endif")
	{
		Conditionals.pop_back();
	}
	else if (Current.bBranchTaken)
	{
		Current.bSkipping = true;
	}
	else
	{
		Current.bSkipping = Name == "elif" && Argument == "0";
		Current.bBranchTaken = !Current.bSkipping;
	}
}

void FLexer::HandleInclude(const std::string& Argument, const FSourceLocation& Directive)
{
	FIncludeDirective Include;
	Include.Location = Directive;
	if (Argument.size() >= 2 && (Argument.front() == '"' || Argument.front() == '<'))
	{
		const char Close = Argument.front() == '"' ? '"' : '>';
		const size_t End = Argument.find(Close, 1);
		Include.bAngled = Argument.front() == '<';
		// For "A.h" with its quotes, End is 4 and the three characters from index 1 are taken.
		// Without a closing character the rest of the argument is the path.
		Include.Path = Argument.substr(1, End == std::string::npos ? std::string::npos : End - 1);
	}
	else
	{
		// Neither quote nor angle bracket, as with a macro name: the argument is kept as written.
		Include.Path = Argument;
	}
	Result.Includes.push_back(Include);
}

// Also runs inside skipped branches, where the text must still be consumed; Emit then discards the
// token.
void FLexer::LexToken()
{
	FToken Token;
	Token.Location = Here();
	const char C = PeekChar();
	if (IsIdentifierStart(C))
	{
		LexIdentifierOrPrefixedLiteral(Token);
	}
	else if (IsDigit(C) || (C == '.' && IsDigit(PeekChar(1))))
	{
		LexNumber(Token);
	}
	else if (C == '"' || C == '\'')
	{
		LexQuoted(Token, C);
	}
	else
	{
		Token.Kind = ETokenKind::Symbol;
		Token.Text = C;
		Advance();
		// '::' is the only symbol of two characters. '>>' comes out as two '>' tokens, and '->' as
		// '-' and '>'.
		if (C == ':' && PeekChar() == ':')
		{
			Token.Text = "::";
			Advance();
		}
	}
	Emit(std::move(Token));
}

void FLexer::LexIdentifierOrPrefixedLiteral(FToken& Token)
{
	Token.Kind = ETokenKind::Identifier;
	while (IsIdentifierChar(PeekChar()))
	{
		Token.Text += PeekChar();
		Advance();
	}
	const std::string& Prefix = Token.Text;
	// Both flags are computed before the literal is read, since Prefix refers to Token.Text and
	// changes as the literal is appended to it.
	const bool bStringPrefix = Prefix == "L" || Prefix == "u" || Prefix == "U" || Prefix == "u8";
	const bool bRawPrefix = Prefix == "R" || Prefix == "LR" || Prefix == "uR" || Prefix == "UR" || Prefix == "u8R";
	if (bRawPrefix && PeekChar() == '"')
	{
		LexRawString(Token);
	}
	else if (bStringPrefix && (PeekChar() == '"' || PeekChar() == '\''))
	{
		LexQuoted(Token, PeekChar());
	}
}

// Accepts suffixes, digit separators and malformed numbers alike. '1e+5' is one token, while
// '0x1e+5' gives '0x1e', '+' and '5', because e is a digit in hexadecimal.
void FLexer::LexNumber(FToken& Token)
{
	Token.Kind = ETokenKind::Number;
	const bool bHex = PeekChar() == '0' && (PeekChar(1) == 'x' || PeekChar(1) == 'X');
	while (true)
	{
		const char C = PeekChar();
		const char Last = Token.Text.empty() ? '\0' : Token.Text.back();
		// A sign belongs to an exponent: after e or E in decimal, after p or P in hexadecimal.
		const bool bExponentSign = (C == '+' || C == '-') && (bHex ? (Last == 'p' || Last == 'P') : (Last == 'e' || Last == 'E'));
		if (!IsIdentifierChar(C) && C != '.' && C != '\'' && !bExponentSign)
		{
			return;
		}
		Token.Text += C;
		Advance();
	}
}

void FLexer::LexQuoted(FToken& Token, char Quote)
{
	Token.Kind = Quote == '"' ? ETokenKind::String : ETokenKind::Character;
	Token.Text += Quote;
	Advance();
	while (Position < Source.Text.size() && PeekChar() != Quote && PeekChar() != '\n')
	{
		// Copies the backslash here and the escaped character below, so an escaped quote does not
		// end the literal.
		if (PeekChar() == '\\' && Position + 1 < Source.Text.size())
		{
			Token.Text += PeekChar();
			Advance();
		}
		Token.Text += PeekChar();
		Advance();
	}
	if (PeekChar() != Quote)
	{
		// The partial token is still emitted, and lexing resumes at the newline or the end of the
		// text.
		Error(Token.Location, Quote == '"' ? "unterminated string literal" : "unterminated character literal");
		return;
	}
	Token.Text += Quote;
	Advance();
}

void FLexer::LexRawString(FToken& Token)
{
	Token.Kind = ETokenKind::String;
	Token.Text += '"';
	Advance();
	std::string Delimiter;
	while (Position < Source.Text.size() && PeekChar() != '(')
	{
		Delimiter += PeekChar();
		Token.Text += PeekChar();
		Advance();
	}
	// R"x(a)")x" has the delimiter x and ends only at )x", so the )" inside belongs to the
	// content. Backslashes and newlines have no special meaning here.
	const std::string Terminator = ")" + Delimiter + "\"";
	while (Position < Source.Text.size() && Source.Text.compare(Position, Terminator.size(), Terminator) != 0)
	{
		Token.Text += PeekChar();
		Advance();
	}
	if (Position >= Source.Text.size())
	{
		Error(Token.Location, "unterminated raw string literal");
		return;
	}
	for (size_t Index = 0; Index < Terminator.size(); ++Index)
	{
		Token.Text += PeekChar();
		Advance();
	}
}

void FLexer::Emit(FToken&& Token)
{
	if (!IsSkipping())
	{
		Result.Tokens.push_back(std::move(Token));
	}
}

FSourceLocation FLexer::Here() const
{
	return FSourceLocation{Source.DisplayPath, Line, Column};
}

void FLexer::Error(const FSourceLocation& Location, const std::string& Message)
{
	Diagnostics.Error(Location, Message);
}
