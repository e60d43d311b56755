/*
 * Reads one C++ type at the cursor into an FTypeDesc: leading const, an optional elaborating
 * keyword, the name, template arguments, then trailing const, '*' and '&'. Template arguments
 * recurse into ParseType, so nested types build a tree. Names are only spelled here and never
 * looked up. When a step fails, the error is already reported and ParseType returns an empty
 * optional.
 */
#include "TypeParser.h"

#include <initializer_list>

namespace
{
	bool IsFundamentalModifier(const FToken& Token)
	{
		return Token.Is("unsigned") || Token.Is("signed") || Token.Is("long") || Token.Is("short");
	}
}

FTypeParser::FTypeParser(FParseCursor& InCursor) : Cursor(InCursor) {}

std::optional<FTypeDesc> FTypeParser::ParseType()
{
	FTypeDesc Type;
	Type.Location = Cursor.Peek().Location;
	while (Cursor.Match("const"))
	{
		Type.bConst = true;
	}
	// `class UFoo*` declares UFoo on the spot; the keyword changes nothing else.
	for (const char* Keyword : {"class", "struct", "enum", "typename"})
	{
		if (Cursor.Match(Keyword))
		{
			break;
		}
	}
	if (!ParseName(Type))
	{
		return std::nullopt;
	}
	if (Cursor.Peek().Is("<") && !ParseTemplateArguments(Type))
	{
		return std::nullopt;
	}
	ParseDeclarators(Type);
	return Type;
}

bool FTypeParser::ParseName(FTypeDesc& Type)
{
	// A bare "int" or "char" doesn't start this branch and is read below as an ordinary
	// identifier.
	if (IsFundamentalModifier(Cursor.Peek()))
	{
		// "unsigned int" and the like are kept whole so the checking pass can name them.
		while (IsFundamentalModifier(Cursor.Peek()) || Cursor.Peek().Is("int") || Cursor.Peek().Is("char"))
		{
			Type.Name += (Type.Name.empty() ? "" : " ") + Cursor.Next().Text;
		}
		return true;
	}
	if (Cursor.Match("::"))
	{
		Type.Name = "::";
	}
	if (!Cursor.Peek().IsIdentifier())
	{
		Cursor.Error(Cursor.Peek(), "expected a type, found " + FParseCursor::Describe(Cursor.Peek()));
		return false;
	}
	Type.Name += Cursor.Next().Text;
	// The second token is checked before "::" is consumed, so a "::" with no identifier after it
	// stays in the stream for the caller.
	while (Cursor.Peek().Is("::") && Cursor.Peek(1).IsIdentifier())
	{
		Cursor.Next();
		Type.Name += "::" + Cursor.Next().Text;
	}
	return true;
}

bool FTypeParser::ParseTemplateArguments(FTypeDesc& Type)
{
	// The caller has already seen the '<', so it is consumed unchecked.
	Cursor.Next();
	Type.bHasTemplateArguments = true;
	if (Cursor.Match(">"))
	{
		return true;
	}
	while (true)
	{
		// A number such as the 4 in "TFoo<int32, 4>" is stored as a type whose name is its text,
		// since ParseType would refuse it.
		if (Cursor.Peek().Kind == ETokenKind::Number)
		{
			FTypeDesc Constant;
			Constant.Location = Cursor.Peek().Location;
			Constant.Name = Cursor.Next().Text;
			Type.TemplateArguments.push_back(Constant);
		}
		else
		{
			std::optional<FTypeDesc> Argument = ParseType();
			if (!Argument)
			{
				return false;
			}
			Type.TemplateArguments.push_back(*Argument);
		}
		if (Cursor.Match(">"))
		{
			return true;
		}
		if (!Cursor.Match(","))
		{
			Cursor.Error(Cursor.Peek(), "expected ',' or '>' in the template arguments of '" + Type.Name + "', found " +
			                                FParseCursor::Describe(Cursor.Peek()));
			return false;
		}
	}
}

void FTypeParser::ParseDeclarators(FTypeDesc& Type)
{
	// Takes declarators in any order until another token appears, so "FString const&" ends up the
	// same as "const FString&".
	while (true)
	{
		if (Cursor.Match("const"))
		{
			// After a '*' the pointer itself is const, which a copy drops anyway.
			Type.bConst = Type.bConst || Type.PointerCount == 0;
		}
		else if (Cursor.Match("*"))
		{
			++Type.PointerCount;
		}
		else if (Cursor.Peek().Is("&") && Cursor.Peek(1).Is("&"))
		{
			Cursor.Next();
			Cursor.Next();
			Type.bRValueReference = true;
		}
		else if (Cursor.Match("&"))
		{
			Type.bReference = true;
		}
		else
		{
			return;
		}
	}
}
