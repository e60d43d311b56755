#pragma once

#include "SourceLocation.h"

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

// One token of an annotated header and where it starts.
struct FToken
{
	ETokenKind Kind = ETokenKind::EndOfFile;
	std::string Text;
	FSourceLocation Location;

	// True for an identifier or a symbol spelled exactly so; literals never match.
	bool Is(std::string_view InText) const { return (Kind == ETokenKind::Identifier || Kind == ETokenKind::Symbol) && Text == InText; }

	bool IsIdentifier() const { return Kind == ETokenKind::Identifier; }
};
