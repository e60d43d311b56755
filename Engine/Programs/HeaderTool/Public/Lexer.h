#pragma once

#include "Diagnostics.h"
#include "LexedFile.h"
#include "SourceFile.h"

#include <string>
#include <vector>

// Splits a header into tokens. Comments and preprocessor lines produce no tokens; #include lines
// are recorded. Of each #if block only the first branch is read (the one after #if 0 is skipped,
// so its #else branch is read instead): reflected declarations are never duplicated across branches.
class FLexer
{
public:
	FLexer(const FSourceFile& InSource, FDiagnostics& InDiagnostics);

	FLexedFile Lex();

private:
	struct FConditional
	{
		bool bSkipping = false;
		bool bBranchTaken = false;
		FSourceLocation Location;
	};

	char PeekChar(size_t Ahead = 0) const;
	void Advance();
	bool IsSkipping() const;

	void SkipWhitespaceAndComments();
	void LexDirective();
	void HandleConditional(const std::string& Name, const std::string& Argument, const FSourceLocation& Directive);
	void HandleInclude(const std::string& Argument, const FSourceLocation& Directive);
	void LexToken();
	void LexIdentifierOrPrefixedLiteral(FToken& Token);
	void LexNumber(FToken& Token);
	void LexQuoted(FToken& Token, char Quote);
	void LexRawString(FToken& Token);
	void Emit(FToken&& Token);
	FSourceLocation Here() const;
	void Error(const FSourceLocation& Location, const std::string& Message);

	const FSourceFile& Source;
	FDiagnostics& Diagnostics;
	FLexedFile Result;
	std::vector<FConditional> Conditionals;
	size_t Position = 0;
	int Line = 1;
	int Column = 1;
	bool bAtLineStart = true;
};
