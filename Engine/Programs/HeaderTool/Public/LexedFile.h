#pragma once

#include "IncludeDirective.h"
#include "Token.h"

#include <vector>

// The lexer's output: the tokens outside preprocessor lines (ending with one EndOfFile token) and
// the include directives in file order.
struct FLexedFile
{
	std::vector<FToken> Tokens;
	std::vector<FIncludeDirective> Includes;
};
