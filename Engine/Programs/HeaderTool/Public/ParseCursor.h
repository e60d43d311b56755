#pragma once

#include "Diagnostics.h"
#include "Token.h"

#include <string>
#include <string_view>
#include <vector>

// A position in one file's tokens, shared by the parser's parts, and the place they report syntax errors.
class FParseCursor
{
public:
	FParseCursor(const std::vector<FToken>& InTokens, FDiagnostics& InDiagnostics);

	// Past the end this is the EndOfFile token.
	const FToken& Peek(size_t Ahead = 0) const;
	const FToken& Next();
	bool AtEnd() const;

	// Consumes the token when it is spelled Text.
	bool Match(std::string_view Text);

	// Consumes Text, or reports "expected 'Text' <Context>, found ..." and consumes nothing.
	bool Expect(std::string_view Text, std::string_view Context);

	// At an opening '(', '[' or '{': moves past its matching close.
	void SkipBalanced();

	// Skips one member declaration or definition: to just past its ';' or its body's '}'. Stops before
	// a '}' closing the enclosing scope and before an annotation, which always starts a declaration.
	void SkipStatement();

	// True for tokens that only start a declaration: UPROPERTY, UFUNCTION, GENERATED_BODY, ...
	static bool IsAnnotation(const FToken& Token);

	void Error(const FToken& At, const std::string& Message);

	// "'foo'" or "end of file", for messages.
	static std::string Describe(const FToken& Token);

private:
	bool StartsAccessSection() const;

	const std::vector<FToken>& Tokens;
	FDiagnostics& Diagnostics;
	size_t Position = 0;
};
