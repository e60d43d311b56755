/*
 * Turns the tokens of one header into an FHeaderDesc by recursive descent. Parse calls
 * ParseFileScopeToken until the tokens run out; it sends annotated types and dynamic delegates at
 * file scope to their own parsers and lets TrackScopes follow the braces of ordinary code. The
 * parsers share one cursor and append their results to one Header, so declarations keep their
 * source order. A parser that returns false has stopped partway, and ParseFileScopeToken then
 * skips ahead to a point where reading can resume.
 */
#include "Parser.h"

#include "BodyParser.h"
#include "SpecifierParser.h"
#include "TypeParser.h"

#include <filesystem>

namespace
{
	// "_OneParam" -> 1 ... "_NineParams" -> 9; -1 for anything else.
	int CountOfParameterSuffix(std::string_view Suffix)
	{
		// The index of an entry is its parameter count, so the order matters. The empty suffix at
		// index 0 stands for the macro without parameters.
		static constexpr std::string_view Suffixes[] = {
		    "",           "_OneParam",    "_TwoParams",   "_ThreeParams", "_FourParams", "_FiveParams",
		    "_SixParams", "_SevenParams", "_EightParams", "_NineParams",
		};
		for (size_t Count = 0; Count < std::size(Suffixes); ++Count)
		{
			if (Suffix == Suffixes[Count])
			{
				return int(Count);
			}
		}
		return -1;
	}
}

FParser::FParser(const FSourceFile& InSource, const FLexedFile& InLexed, FDiagnostics& InDiagnostics)
    : Cursor(InLexed.Tokens, InDiagnostics)
{
	Header.Source = InSource;
	// The base name drops directories and the last extension: "Public/Actor.h" becomes "Actor".
	Header.BaseName = std::filesystem::path(InSource.RelativePath).stem().string();
	Header.Includes = InLexed.Includes;
}

// Moves Header out at the end, so a parser object is good for one call.
FHeaderDesc FParser::Parse()
{
	// The loop ends because each path through ParseFileScopeToken consumes at least one token. A
	// new branch there has to do the same.
	while (!Cursor.AtEnd())
	{
		ParseFileScopeToken();
	}
	// Scopes holds the braces met by TrackScopes. The bodies of annotated types are consumed by
	// their own parsers and do not appear here.
	if (!Scopes.empty())
	{
		Cursor.Error(Cursor.Peek(), "end of file inside '" + Scopes.back().Name + "': a '}' is missing");
	}
	return std::move(Header);
}

void FParser::ParseFileScopeToken()
{
	const FToken& Token = Cursor.Peek();
	const bool bAtFileScope = Scopes.empty();
	// Inside a namespace or an ordinary class these annotations fall through to RecordStray, which
	// notes them together with the enclosing scope instead of parsing them.
	if (bAtFileScope && (Token.Is("UCLASS") || Token.Is("USTRUCT") || Token.Is("UENUM")))
	{
		const bool bParsed = Token.Is("UCLASS") ? ParseClass() : Token.Is("USTRUCT") ? ParseStruct() : ParseEnum();
		if (!bParsed)
		{
			// Resume after the broken declaration so that later ones are still checked.
			while (!Cursor.AtEnd() && !Cursor.Match(";"))
			{
				Cursor.Next();
			}
		}
		return;
	}
	if (bAtFileScope && Token.Text.starts_with("DECLARE_DYNAMIC_"))
	{
		if (!ParseDelegate())
		{
			// The ';' after a delegate macro is optional, so waiting for one could swallow the
			// next declaration. The loop therefore also stops at a '}' or just before an
			// annotation.
			while (!Cursor.AtEnd() && !Cursor.Peek().Is(";") && !Cursor.Peek().Is("}") && !FParseCursor::IsAnnotation(Cursor.Peek(1)))
			{
				Cursor.Next();
			}
			Cursor.Match(";");
		}
		return;
	}
	if (Token.Is("UINTERFACE"))
	{
		Cursor.Error(Token, "UINTERFACE is not supported; reflected classes derive from one reflected class only");
		Cursor.Next();
		return;
	}
	if (Token.Is("UDELEGATE") && Cursor.Peek(1).Is("("))
	{
		// UDELEGATE only carries editor metadata for the declaration after it.
		Cursor.Next();
		Cursor.SkipBalanced();
		return;
	}
	if (FParseCursor::IsAnnotation(Token) || Token.Is("UMETA"))
	{
		RecordStray(Token);
		return;
	}
	// TrackScopes looks at the token without consuming it, so the cursor is advanced here.
	TrackScopes(Token);
	Cursor.Next();
}

// Keeps a pending keyword and name until a '{' shows that a scope really opens. Tokens that rule
// this out, such as the ';' of a forward declaration, clear them again.
void FParser::TrackScopes(const FToken& Token)
{
	if (Token.Is("enum"))
	{
		bPendingClass = true;
		PendingKeyword = "enum";
		PendingScopeName.clear();
		return;
	}
	if (Token.Is("class") || Token.Is("struct") || Token.Is("union") || Token.Is("namespace"))
	{
		// In "enum class EMode" the keyword stays "enum", so the type is not recorded as a class.
		if (PendingKeyword != "enum" || Token.Is("namespace"))
		{
			PendingKeyword = Token.Text;
		}
		bPendingClass = !Token.Is("namespace");
		// The bare word marks a namespace whose name has not been read. It becomes "namespace Foo"
		// at the next identifier and stays as it is for an unnamed namespace.
		PendingScopeName = Token.Is("namespace") ? "namespace" : "";
		return;
	}
	if (Token.Is("{"))
	{
		// This has to come before the push and the clearing: it needs the pending name, and it
		// takes an empty Scopes to mean file scope.
		RecordPlainType();
		// Braces of functions and initializers are pushed too, with an empty name, so that each
		// '}' pops the scope it closes.
		Scopes.push_back(FScope{PendingScopeName});
		PendingScopeName.clear();
		PendingKeyword.clear();
		bPendingClass = false;
		return;
	}
	if (Token.Is("}"))
	{
		// A surplus '}' is ignored, since popping an empty vector is undefined.
		if (!Scopes.empty())
		{
			Scopes.pop_back();
		}
		return;
	}
	// The last identifier that passes wins: "class CORE_API FThing final" skips the export macro
	// and "final" and leaves "FThing".
	if (Token.IsIdentifier() && (bPendingClass || PendingScopeName == "namespace") && !Token.Is("final") && !Token.Text.ends_with("_API"))
	{
		PendingScopeName = PendingScopeName == "namespace" ? "namespace " + Token.Text : Token.Text;
		PendingLocation = Token.Location;
		return;
	}
	if (Token.Is(";") || Token.Is(":") || Token.Is(">") || Token.Is(",") || Token.Is("(") || Token.Is(")") || Token.Is("="))
	{
		// The name of a class is complete at its base list; a ';' ends a forward declaration.
		bPendingClass = false;
		// After ':' the name and keyword are kept, so "class FThing : public FBase {" still
		// records FThing at the brace, while the base name is ignored because bPendingClass is
		// false. A '>' clears them, which drops the T of "template <class T>".
		if (!Token.Is(":"))
		{
			PendingScopeName.clear();
			PendingKeyword.clear();
		}
	}
}

// Unions, unnamed types and types nested in another scope are tracked for their braces but not
// recorded.
void FParser::RecordPlainType()
{
	const bool bType = PendingKeyword == "class" || PendingKeyword == "struct" || PendingKeyword == "enum";
	if (Scopes.empty() && bType && !PendingScopeName.empty())
	{
		Header.PlainTypes.push_back(FPlainTypeDesc{PendingScopeName, PendingKeyword, PendingLocation});
	}
}

void FParser::RecordStray(const FToken& Token)
{
	FStrayAnnotation Stray;
	Stray.Annotation = Token.Text;
	Stray.Context = Scopes.empty() ? std::string() : Scopes.back().Name;
	Stray.Location = Token.Location;
	Header.StrayAnnotations.push_back(Stray);
	// The annotation and its argument list are consumed, so the declaration behind it goes through
	// the ordinary scope tracking.
	Cursor.Next();
	if (Cursor.Peek().Is("("))
	{
		Cursor.SkipBalanced();
	}
}

// Reads from the annotation through the opening '{', which the body parser expects to be already
// consumed. It serves both UCLASS and USTRUCT, which differ in the keyword.
bool FParser::ParseAggregateHead(FAggregateDesc& Desc, const char* Keyword)
{
	const std::string Annotation = Cursor.Next().Text;
	if (!FSpecifierParser(Cursor).ParseList(Desc.Specifiers) || !Cursor.Expect(Keyword, "after " + Annotation + "(...)"))
	{
		return false;
	}
	// A name ending in _API is taken as the export macro only if another identifier follows; in
	// "class MY_API {" it is the type name itself.
	if (Cursor.Peek().IsIdentifier() && Cursor.Peek().Text.ends_with("_API") && Cursor.Peek(1).IsIdentifier())
	{
		Desc.ApiMacro = Cursor.Next().Text;
	}
	Desc.Location = Cursor.Peek().Location;
	if (!Cursor.Peek().IsIdentifier())
	{
		Cursor.Error(Cursor.Peek(), "expected a type name, found " + FParseCursor::Describe(Cursor.Peek()));
		return false;
	}
	Desc.Name = Cursor.Next().Text;
	Cursor.Match("final");
	return ParseBases(Desc) && Cursor.Expect("{", "to open the body of the " + Annotation + " '" + Desc.Name + "'");
}

// Having no base list is a success that leaves BaseCount at 0.
bool FParser::ParseBases(FAggregateDesc& Desc)
{
	if (!Cursor.Match(":"))
	{
		return true;
	}
	do
	{
		std::string Access;
		if (Cursor.Peek().Is("public") || Cursor.Peek().Is("protected") || Cursor.Peek().Is("private"))
		{
			Access = Cursor.Next().Text;
		}
		Cursor.Match("virtual");
		std::optional<FTypeDesc> Base = FTypeParser(Cursor).ParseType();
		if (!Base)
		{
			return false;
		}
		// Only the first base is described, while BaseCount counts them all: "public UObject,
		// public IThing" gives BaseName "UObject" and BaseCount 2.
		if (Desc.BaseCount == 0)
		{
			Desc.BaseName = Base->DeclaredSpelling();
			Desc.BaseAccess = Access;
			Desc.BaseLocation = Base->Location;
		}
		++Desc.BaseCount;
	} while (Cursor.Match(","));
	return true;
}

// Moves the parts common to classes and structs out of the body. Functions and constructor details
// stay in OutBody for the caller. Stray annotations are appended to the header's list, because
// several bodies add to it.
bool FParser::ParseAggregateBody(FAggregateDesc& Desc, bool bIsClass, FBodyParser::FBody& OutBody)
{
	const bool bClosed = FBodyParser(Cursor, Desc.Name, bIsClass).Parse(OutBody);
	Desc.Properties = std::move(OutBody.Properties);
	Desc.GeneratedBodies = std::move(OutBody.GeneratedBodies);
	Header.StrayAnnotations.insert(Header.StrayAnnotations.end(), OutBody.StrayAnnotations.begin(), OutBody.StrayAnnotations.end());
	return bClosed;
}

bool FParser::ParseClass()
{
	FClassDesc Class;
	if (!ParseAggregateHead(Class, "class"))
	{
		return false;
	}
	FBodyParser::FBody Body;
	const bool bClosed = ParseAggregateBody(Class, true, Body);
	Class.Functions = std::move(Body.Functions);
	Class.bDeclaresConstructor = Body.bDeclaresConstructor;
	Class.bDeclaresVTableHelperConstructor = Body.bDeclaresVTableHelperConstructor;
	Class.DestructorLocation = Body.DestructorLocation;
	// The name is copied because Class is moved from before the error text is built.
	const std::string Name = Class.Name;
	// The class is stored even if its body was not closed or the ';' is missing, so what was read
	// stays in the header description.
	Header.Declarations.push_back(std::move(Class));
	return bClosed && Cursor.Expect(";", "after the body of the UCLASS '" + Name + "'");
}

bool FParser::ParseStruct()
{
	FStructDesc Struct;
	if (!ParseAggregateHead(Struct, "struct"))
	{
		return false;
	}
	FBodyParser::FBody Body;
	const bool bClosed = ParseAggregateBody(Struct, false, Body);
	// A struct keeps no function list, just the location of the first function found in its body.
	if (!Body.Functions.empty())
	{
		Struct.FunctionLocation = Body.Functions.front().Location;
	}
	const std::string Name = Struct.Name;
	Header.Declarations.push_back(std::move(Struct));
	return bClosed && Cursor.Expect(";", "after the body of the USTRUCT '" + Name + "'");
}

// Accepts "enum E", "enum class E" or "enum struct E", and the older "namespace E { enum Type {
// ... }; }". For the last form the namespace gives the enumeration its name. Unlike a class, an
// enumeration is stored only once it has been read completely.
bool FParser::ParseEnum()
{
	Cursor.Next();
	FEnumDesc Enum;
	if (!FSpecifierParser(Cursor).ParseList(Enum.Specifiers))
	{
		return false;
	}
	const bool bNamespaced = Cursor.Match("namespace");
	if (!bNamespaced && !Cursor.Expect("enum", "or 'namespace' after UENUM(...)"))
	{
		return false;
	}
	if (!bNamespaced)
	{
		Enum.Form = Cursor.Match("class") || Cursor.Match("struct") ? EEnumForm::EnumClass : EEnumForm::Regular;
	}
	else
	{
		Enum.Form = EEnumForm::Namespaced;
	}
	Enum.Location = Cursor.Peek().Location;
	if (!Cursor.Peek().IsIdentifier())
	{
		Cursor.Error(Cursor.Peek(), "expected the name of the UENUM, found " + FParseCursor::Describe(Cursor.Peek()));
		return false;
	}
	Enum.Name = Cursor.Next().Text;
	if (bNamespaced)
	{
		if (!Cursor.Expect("{", "after 'namespace " + Enum.Name + "'") || !Cursor.Expect("enum", "inside 'namespace " + Enum.Name + "'"))
		{
			return false;
		}
		if (!Cursor.Peek().Is("Type"))
		{
			Cursor.Error(Cursor.Peek(), "the enumeration inside 'namespace " + Enum.Name + "' must be named 'Type'");
			return false;
		}
		Cursor.Next();
	}
	if (!ParseUnderlyingType(Enum) || !ParseEnumBody(Enum))
	{
		return false;
	}
	if (bNamespaced && !Cursor.Expect("}", "to close 'namespace " + Enum.Name + "'"))
	{
		return false;
	}
	Header.Declarations.push_back(std::move(Enum));
	if (bNamespaced)
	{
		// A namespace needs no ';' after its brace, but one is tolerated.
		Cursor.Match(";");
	}
	return true;
}

// Without a ':' the type stays empty and the call succeeds.
bool FParser::ParseUnderlyingType(FEnumDesc& Enum)
{
	if (!Cursor.Match(":"))
	{
		return true;
	}
	while (Cursor.Peek().IsIdentifier() || Cursor.Peek().Is("::"))
	{
		const FToken& Part = Cursor.Next();
		// Words are joined by a space except around "::", so "unsigned int" keeps its space and
		// "std::uint8_t" gets none.
		const bool bJoin = Enum.UnderlyingType.empty() || Part.Is("::") || Enum.UnderlyingType.ends_with("::");
		Enum.UnderlyingType += (bJoin ? "" : " ") + Part.Text;
	}
	if (Enum.UnderlyingType.empty())
	{
		Cursor.Error(Cursor.Peek(), "expected the underlying type of '" + Enum.Name + "', found " + FParseCursor::Describe(Cursor.Peek()));
		return false;
	}
	return true;
}

bool FParser::ParseEnumBody(FEnumDesc& Enum)
{
	if (!Cursor.Expect("{", "to open the enumerators of '" + Enum.Name + "'"))
	{
		return false;
	}
	// An empty list is accepted, and so is a trailing comma: ParseEnumerator consumes the comma
	// and the loop then finds the '}'.
	while (!Cursor.Match("}"))
	{
		if (!ParseEnumerator(Enum))
		{
			return false;
		}
	}
	return Cursor.Expect(";", "after the enumerators of '" + Enum.Name + "'");
}

bool FParser::ParseEnumerator(FEnumDesc& Enum)
{
	if (!Cursor.Peek().IsIdentifier())
	{
		Cursor.Error(Cursor.Peek(), "expected an enumerator of '" + Enum.Name + "', found " + FParseCursor::Describe(Cursor.Peek()));
		return false;
	}
	FEnumDesc::FEnumerator Enumerator;
	Enumerator.Location = Cursor.Peek().Location;
	Enumerator.Name = Cursor.Next().Text;
	bool bInValue = false;
	while (!Cursor.Peek().Is(",") && !Cursor.Peek().Is("}"))
	{
		// Next does not move past the last token, so without this check an unfinished value would
		// keep the loop running forever.
		if (Cursor.AtEnd())
		{
			Cursor.Error(Cursor.Peek(), "end of file in the enumerators of '" + Enum.Name + "'");
			return false;
		}
		if (Cursor.Peek().Is("UMETA"))
		{
			// Display names and hidden entries are editor-only.
			std::vector<FSpecifier> Ignored;
			Cursor.Next();
			if (!FSpecifierParser(Cursor).ParseList(Ignored))
			{
				return false;
			}
		}
		else if (!bInValue && Cursor.Match("="))
		{
			bInValue = true;
		}
		else if (bInValue)
		{
			// The value is kept as text, not evaluated: "Last = First + 1" stores "First + 1".
			Enumerator.ValueText += (Enumerator.ValueText.empty() ? "" : " ") + Cursor.Next().Text;
		}
		else
		{
			Cursor.Error(Cursor.Peek(),
			             "unexpected " + FParseCursor::Describe(Cursor.Peek()) + " after the enumerator '" + Enumerator.Name + "'");
			return false;
		}
	}
	// The '}' is left for ParseEnumBody, which uses it to end its loop.
	Cursor.Match(",");
	Enum.Enumerators.push_back(std::move(Enumerator));
	return true;
}

// Takes the parameter count from the macro name and then requires exactly that many type and name
// pairs. DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams leaves the suffix "_TwoParams", so two pairs
// must follow the delegate name.
bool FParser::ParseDelegate()
{
	const FToken& Macro = Cursor.Next();
	FDelegateDesc Delegate;
	Delegate.Location = Macro.Location;
	constexpr std::string_view Multicast = "DECLARE_DYNAMIC_MULTICAST_DELEGATE";
	constexpr std::string_view Single = "DECLARE_DYNAMIC_DELEGATE";
	const std::string_view MacroName = Macro.Text;
	Delegate.bMulticast = MacroName.starts_with(Multicast);
	const int ParameterCount = Delegate.bMulticast             ? CountOfParameterSuffix(MacroName.substr(Multicast.size()))
	                           : MacroName.starts_with(Single) ? CountOfParameterSuffix(MacroName.substr(Single.size()))
	                                                           : -1;
	// A suffix outside the table, such as "_RetVal", gives -1 and ends here.
	if (ParameterCount < 0)
	{
		Cursor.Error(Macro, "'" + Macro.Text +
		                        "' is not supported; declare dynamic delegates with DECLARE_DYNAMIC_MULTICAST_DELEGATE[_<N>Params] "
		                        "or DECLARE_DYNAMIC_DELEGATE[_<N>Params], without a return value");
		return false;
	}
	if (!Cursor.Expect("(", "after " + Macro.Text))
	{
		return false;
	}
	if (!Cursor.Peek().IsIdentifier())
	{
		Cursor.Error(Cursor.Peek(), "expected the name of the delegate type, found " + FParseCursor::Describe(Cursor.Peek()));
		return false;
	}
	Delegate.Name = Cursor.Next().Text;
	for (int Index = 0; Index < ParameterCount; ++Index)
	{
		if (!Cursor.Expect(",", "before parameter " + std::to_string(Index + 1) + " of " + Macro.Text) ||
		    !ParseDelegateParameter(Delegate, Index + 1))
		{
			return false;
		}
	}
	// All expected parameters have been read, so anything but the closing parenthesis means that
	// the macro and its arguments disagree.
	if (!Cursor.Peek().Is(")"))
	{
		Cursor.Error(Cursor.Peek(), Macro.Text + " takes " + std::to_string(ParameterCount) + " parameter(s) after the name; found more");
		return false;
	}
	Cursor.Next();
	Cursor.Match(";");
	Header.Declarations.push_back(std::move(Delegate));
	return true;
}

// Type and name are separate macro arguments, as in "int32, Health", so a comma is required
// between them. Number counts from 1 and serves the error messages.
bool FParser::ParseDelegateParameter(FDelegateDesc& Delegate, int Number)
{
	FPropertyDesc Parameter;
	Parameter.Location = Cursor.Peek().Location;
	std::optional<FTypeDesc> Type = FTypeParser(Cursor).ParseType();
	if (!Type)
	{
		return false;
	}
	Parameter.Type = *Type;
	if (!Cursor.Match(","))
	{
		Cursor.Error(Cursor.Peek(),
		             "expected ',' and a name after the type of parameter " + std::to_string(Number) + " of '" + Delegate.Name + "'");
		return false;
	}
	if (!Cursor.Peek().IsIdentifier())
	{
		Cursor.Error(Cursor.Peek(), "expected the name of parameter " + std::to_string(Number) + " of '" + Delegate.Name + "'");
		return false;
	}
	Parameter.Name = Cursor.Next().Text;
	Delegate.Parameters.push_back(std::move(Parameter));
	return true;
}
