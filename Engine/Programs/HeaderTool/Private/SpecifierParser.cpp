/*
 * Reads a parenthesised specifier list from the shared cursor into a tree of FSpecifier. ParseList
 * calls ParseSpecifier for each entry, which hands whatever follows '=' to ParseValue; a value
 * that opens with '(' goes back to ParseList, so lists nest to any depth. A false return means the
 * error has already been reported through the cursor.
 */
#include "SpecifierParser.h"

FSpecifierParser::FSpecifierParser(FParseCursor& InCursor) : Cursor(InCursor) {}

bool FSpecifierParser::ParseList(std::vector<FSpecifier>& OutSpecifiers)
{
	if (!Cursor.Expect("(", "to open the specifier list"))
	{
		return false;
	}
	// Testing for ')' first accepts an empty list and also a trailing comma, as in "(A, B,)".
	while (!Cursor.Match(")"))
	{
		if (!ParseSpecifier(OutSpecifiers.emplace_back()))
		{
			return false;
		}
		if (!Cursor.Match(",") && !Cursor.Peek().Is(")"))
		{
			Cursor.Error(Cursor.Peek(), "expected ',' or ')' in the specifier list, found " + FParseCursor::Describe(Cursor.Peek()));
			return false;
		}
	}
	return true;
}

bool FSpecifierParser::ParseSpecifier(FSpecifier& OutSpecifier)
{
	const FToken& Name = Cursor.Peek();
	if (Name.Kind != ETokenKind::Identifier && Name.Kind != ETokenKind::String)
	{
		Cursor.Error(Name, "expected a specifier name, found " + FParseCursor::Describe(Name));
		return false;
	}
	OutSpecifier.Name = Name.Text;
	OutSpecifier.Location = Name.Location;
	Cursor.Next();
	if (!Cursor.Match("="))
	{
		return true;
	}
	OutSpecifier.bHasValue = true;
	return ParseValue(OutSpecifier);
}

bool FSpecifierParser::ParseValue(FSpecifier& OutSpecifier)
{
	if (Cursor.Peek().Is("("))
	{
		return ParseList(OutSpecifier.Items);
	}
	// Only a string that is the whole value loses its quotes; one followed by more tokens is kept
	// as written by the loop below.
	if (Cursor.Peek().Kind == ETokenKind::String && (Cursor.Peek(1).Is(",") || Cursor.Peek(1).Is(")")))
	{
		const std::string& Quoted = Cursor.Next().Text;
		// Searching for the quote skips a prefix: for L"abc", Open is 1 and the size 6, so 6 - 1 -
		// 2 = 3 characters remain.
		const size_t Open = Quoted.find('"');
		OutSpecifier.Value = Quoted.substr(Open + 1, Quoted.size() - Open - 2);
		return true;
	}
	while (!Cursor.Peek().Is(",") && !Cursor.Peek().Is(")"))
	{
		if (Cursor.AtEnd() || Cursor.Peek().Is("(") || Cursor.Peek().Is(";"))
		{
			Cursor.Error(Cursor.Peek(),
			             "unexpected " + FParseCursor::Describe(Cursor.Peek()) + " in the value of '" + OutSpecifier.Name + "'");
			return false;
		}
		// Tokens are joined without spaces, so "A | B" becomes "A|B".
		OutSpecifier.Value += Cursor.Next().Text;
	}
	if (OutSpecifier.Value.empty())
	{
		Cursor.Error(Cursor.Peek(), "'" + OutSpecifier.Name + "' needs a value after '='");
		return false;
	}
	return true;
}
