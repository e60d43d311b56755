#pragma once

#include <string>
#include <string_view>

enum class ETokenKind
{
	Identifier,
	Number,
	String,
	Character,
	Symbol,
	EndOfFile,
};

// One token of an annotated header and where it starts (1-based line and column).
struct FToken
{
	ETokenKind Kind = ETokenKind::EndOfFile;
	std::string Text;
	int Line = 0;
	int Column = 0;

	// True for an identifier or a symbol spelled exactly so; literals never match.
	bool Is(std::string_view InText) const { return (Kind == ETokenKind::Identifier || Kind == ETokenKind::Symbol) && Text == InText; }

	bool IsIdentifier() const { return Kind == ETokenKind::Identifier; }
};
