#pragma once

#include "ParseCursor.h"
#include "TypeDesc.h"

#include <optional>

// Reads a type as written in a member, parameter or delegate declaration. It accepts more than
// reflection supports; the checking pass decides what a type means and refuses the rest.
class FTypeParser
{
public:
	explicit FTypeParser(FParseCursor& InCursor);

	std::optional<FTypeDesc> ParseType();

private:
	bool ParseName(FTypeDesc& Type);
	bool ParseTemplateArguments(FTypeDesc& Type);
	void ParseDeclarators(FTypeDesc& Type);

	FParseCursor& Cursor;
};
