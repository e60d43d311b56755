/*
 * Parses the body of a reflected class or structure into an FBody, one member at a time. Annotated
 * properties and functions become descriptors stamped with the access in force, misplaced
 * annotations are recorded for the header checker to judge, and other members are skipped after a
 * look for constructors and destructors. All steps move one shared cursor, so each must leave it
 * where the next begins. A member that fails is abandoned and its statement skipped, and parsing
 * goes on with the next one.
 */
#include "BodyParser.h"

#include "SpecifierParser.h"
#include "TypeParser.h"

namespace
{
	bool IsFunctionQualifier(const FToken& Token)
	{
		return Token.Is("inline") || Token.Is("FORCEINLINE") || Token.Is("constexpr") || Token.Is("explicit");
	}
}

// Members before the first access label get the language's default: private in a class, public in
// a structure.
FBodyParser::FBodyParser(FParseCursor& InCursor, const std::string& InTypeName, bool bInIsClass)
    : Cursor(InCursor), TypeName(InTypeName), bIsClass(bInIsClass),
      Access(bInIsClass ? EAccessSpecifier::Private : EAccessSpecifier::Public)
{
}

// Expects the cursor just past the opening '{'. True means only that the closing '}' was found;
// members that failed on the way do not change the result.
bool FBodyParser::Parse(FBody& OutBody)
{
	while (!Cursor.Match("}"))
	{
		if (Cursor.AtEnd())
		{
			Cursor.Error(Cursor.Peek(), "expected '}' to close '" + TypeName + "', found end of file");
			return false;
		}
		if (!ParseMember(OutBody))
		{
			Cursor.SkipStatement();
		}
	}
	return true;
}

bool FBodyParser::ParseMember(FBody& Body)
{
	const FToken& Token = Cursor.Peek();
	if ((Token.Is("public") || Token.Is("protected") || Token.Is("private")) && Cursor.Peek(1).Is(":"))
	{
		// Holds for the members that follow, up to the next label or, in a class, the next
		// GENERATED_BODY().
		Access = Token.Is("public")      ? EAccessSpecifier::Public
		         : Token.Is("protected") ? EAccessSpecifier::Protected
		                                 : EAccessSpecifier::Private;
		Cursor.Next();
		Cursor.Next();
		return true;
	}
	if (Token.Is("GENERATED_BODY") || Token.Is("GENERATED_USTRUCT_BODY"))
	{
		ParseGeneratedBody(Body);
		return true;
	}
	if (Token.Is("UPROPERTY"))
	{
		return ParseProperty(Body);
	}
	if (Token.Is("UFUNCTION"))
	{
		return ParseFunction(Body);
	}
	if (FParseCursor::IsAnnotation(Token))
	{
		RecordStray(Body);
		return true;
	}
	if (Token.Is(";"))
	{
		Cursor.Next();
		return true;
	}
	NoteConstructorOrDestructor(Body);
	Cursor.SkipStatement();
	return true;
}

void FBodyParser::ParseGeneratedBody(FBody& Body)
{
	const FToken& Token = Cursor.Next();
	Body.GeneratedBodies.push_back(Token.Location);
	if (Cursor.Peek().Is("("))
	{
		Cursor.SkipBalanced();
	}
	Cursor.Match(";");
	// In a class, members after the macro are private until a label says otherwise; a structure
	// keeps the access it had.
	if (bIsClass)
	{
		Access = EAccessSpecifier::Private;
	}
}

void FBodyParser::RecordStray(FBody& Body)
{
	const FToken& Token = Cursor.Next();
	FStrayAnnotation Stray;
	Stray.Annotation = Token.Text;
	Stray.Context = TypeName;
	Stray.bContextReflected = true;
	Stray.Location = Token.Location;
	Body.StrayAnnotations.push_back(Stray);
	if (Cursor.Peek().Is("("))
	{
		Cursor.SkipBalanced();
	}
	if (Token.Text.starts_with("DECLARE_DYNAMIC_"))
	{
		Cursor.Match(";");
	}
	else if (Token.Is("UCLASS") || Token.Is("USTRUCT") || Token.Is("UENUM") || Token.Is("UINTERFACE"))
	{
		// Skip the nested declaration whole, so that its members are not read as the outer type's.
		Cursor.SkipStatement();
	}
}

// Only looks ahead and consumes nothing; ParseMember skips the statement afterwards. In UThing,
// 'explicit UThing(FVTableHelper& Helper)' gives Ahead = 1, finds the name at 1 and '(' at 2, then
// the helper type at 3 and '&' at 4, and sets both constructor flags.
void FBodyParser::NoteConstructorOrDestructor(FBody& Body)
{
	size_t Ahead = 0;
	while (IsFunctionQualifier(Cursor.Peek(Ahead)) || Cursor.Peek(Ahead).Is("virtual"))
	{
		++Ahead;
	}
	if (Cursor.Peek(Ahead).Is(TypeName) && Cursor.Peek(Ahead + 1).Is("("))
	{
		Body.bDeclaresConstructor = true;
		Body.bDeclaresVTableHelperConstructor |= Cursor.Peek(Ahead + 2).Is("FVTableHelper") && Cursor.Peek(Ahead + 3).Is("&");
	}
	else if (Cursor.Peek(Ahead).Is("~") && Cursor.Peek(Ahead + 1).Is(TypeName) && !Body.DestructorLocation.IsSet())
	{
		Body.DestructorLocation = Cursor.Peek(Ahead).Location;
	}
}

// Adds the property only when its whole declaration has been read. Bitfields and arrays pass here
// with their location noted, and FHeaderChecker::CheckProperty refuses them.
bool FBodyParser::ParseProperty(FBody& Body)
{
	Cursor.Next();
	FPropertyDesc Property;
	Property.Access = Access;
	if (!FSpecifierParser(Cursor).ParseList(Property.Specifiers))
	{
		return false;
	}
	Cursor.Match("mutable");
	if (Cursor.Peek().Is("static"))
	{
		Cursor.Error(Cursor.Peek(), "a UPROPERTY cannot be static; reflected properties are members of each object");
		return false;
	}
	Property.Location = Cursor.Peek().Location;
	std::optional<FTypeDesc> Type = FTypeParser(Cursor).ParseType();
	if (!Type)
	{
		return false;
	}
	Property.Type = *Type;
	if (!Cursor.Peek().IsIdentifier())
	{
		Cursor.Error(Cursor.Peek(), "expected the name of the UPROPERTY, found " + FParseCursor::Describe(Cursor.Peek()));
		return false;
	}
	Property.Name = Cursor.Next().Text;
	if (Cursor.Peek().Is("("))
	{
		Cursor.Error(Cursor.Peek(), "UPROPERTY on the function '" + Property.Name + "'; use UFUNCTION for functions");
		return false;
	}
	if (Cursor.Peek().Is(":"))
	{
		Property.BitfieldLocation = Cursor.Peek().Location;
		Cursor.Next();
		// The width is dropped as a single token, as in 'bFlag : 1'.
		Cursor.Next();
	}
	// With several dimensions, the location kept is that of the last.
	while (Cursor.Peek().Is("["))
	{
		Property.ArrayLocation = Cursor.Peek().Location;
		Cursor.SkipBalanced();
	}
	if (Cursor.Peek().Is(","))
	{
		Cursor.Error(Cursor.Peek(), "one UPROPERTY declares one member; give '" + Property.Name + "' its own declaration");
		return false;
	}
	SkipInitializer();
	if (!Cursor.Expect(";", "after the UPROPERTY '" + Property.Name + "'"))
	{
		return false;
	}
	Body.Properties.push_back(std::move(Property));
	return true;
}

// Leaves the cursor on the ';' for the caller to consume. Bracketed parts are skipped whole, so
// the inner ';' of '= [] { return 1; };' does not end the initializer. Stopping at '}' keeps a
// forgotten ';' from swallowing the end of the body.
void FBodyParser::SkipInitializer()
{
	if (Cursor.Peek().Is("{"))
	{
		Cursor.SkipBalanced();
		return;
	}
	if (!Cursor.Match("="))
	{
		return;
	}
	while (!Cursor.AtEnd() && !Cursor.Peek().Is(";") && !Cursor.Peek().Is("}"))
	{
		if (Cursor.Peek().Is("(") || Cursor.Peek().Is("[") || Cursor.Peek().Is("{"))
		{
			Cursor.SkipBalanced();
		}
		else
		{
			Cursor.Next();
		}
	}
}

bool FBodyParser::ParseFunction(FBody& Body)
{
	Cursor.Next();
	FFunctionDesc Function;
	Function.Access = Access;
	if (!FSpecifierParser(Cursor).ParseList(Function.Specifiers))
	{
		return false;
	}
	while (IsFunctionQualifier(Cursor.Peek()) || Cursor.Peek().Is("static") || Cursor.Peek().Is("virtual"))
	{
		const FToken& Qualifier = Cursor.Next();
		Function.bStatic = Function.bStatic || Qualifier.Is("static");
		Function.bVirtual = Function.bVirtual || Qualifier.Is("virtual");
	}
	// Checked before the return type is read, because the class name could pass for one. The '('
	// tells the two apart: 'UThing(' is a constructor, 'UThing* Find(' is not.
	if ((Cursor.Peek().Is(TypeName) && Cursor.Peek(1).Is("(")) || Cursor.Peek().Is("~"))
	{
		Cursor.Error(Cursor.Peek(), "UFUNCTION on a constructor or destructor of '" + TypeName + "'; only member functions are reflected");
		return false;
	}
	std::optional<FTypeDesc> ReturnType = FTypeParser(Cursor).ParseType();
	if (!ReturnType)
	{
		return false;
	}
	Function.ReturnType = *ReturnType;
	if (!Cursor.Peek().IsIdentifier())
	{
		Cursor.Error(Cursor.Peek(), "expected the name of the UFUNCTION, found " + FParseCursor::Describe(Cursor.Peek()));
		return false;
	}
	Function.Location = Cursor.Peek().Location;
	Function.Name = Cursor.Next().Text;
	if (!ParseParameters(Function))
	{
		return false;
	}
	ParseFunctionTail(Function);
	Body.Functions.push_back(std::move(Function));
	return true;
}

bool FBodyParser::ParseParameters(FFunctionDesc& Function)
{
	if (!Cursor.Expect("(", "after the UFUNCTION name '" + Function.Name + "'"))
	{
		return false;
	}
	// '(void)' is an empty list; without this, void would be taken for the type of a parameter
	// that lacks its name.
	if (Cursor.Peek().Is("void") && Cursor.Peek(1).Is(")"))
	{
		Cursor.Next();
	}
	while (!Cursor.Match(")"))
	{
		if (!ParseParameter(Function))
		{
			return false;
		}
		if (!Cursor.Match(",") && !Cursor.Peek().Is(")"))
		{
			Cursor.Error(Cursor.Peek(), "expected ',' or ')' in the parameters of '" + Function.Name + "', found " +
			                                FParseCursor::Describe(Cursor.Peek()));
			return false;
		}
	}
	return true;
}

bool FBodyParser::ParseParameter(FFunctionDesc& Function)
{
	FPropertyDesc Parameter;
	if (Cursor.Match("UPARAM"))
	{
		// UPARAM(ref) and UPARAM(DisplayName = ...) change nothing the runtime sees.
		if (!FSpecifierParser(Cursor).ParseList(Parameter.Specifiers))
		{
			return false;
		}
	}
	Parameter.Location = Cursor.Peek().Location;
	std::optional<FTypeDesc> Type = FTypeParser(Cursor).ParseType();
	if (!Type)
	{
		return false;
	}
	Parameter.Type = *Type;
	if (!Cursor.Peek().IsIdentifier())
	{
		Cursor.Error(Cursor.Peek(), "every parameter of the UFUNCTION '" + Function.Name + "' needs a name");
		return false;
	}
	Parameter.Name = Cursor.Next().Text;
	while (Cursor.Peek().Is("["))
	{
		Parameter.ArrayLocation = Cursor.Peek().Location;
		Cursor.SkipBalanced();
	}
	// Only the presence of a default is kept, for the HasDefaults flag. Skipping brackets whole
	// keeps their commas out of the search: in 'FVector V = FVector(0, 1, 2), int32 N' the default
	// ends at the comma before 'int32'.
	if (Cursor.Match("="))
	{
		Parameter.bHasDefault = true;
		while (!Cursor.AtEnd() && !Cursor.Peek().Is(",") && !Cursor.Peek().Is(")"))
		{
			if (Cursor.Peek().Is("(") || Cursor.Peek().Is("[") || Cursor.Peek().Is("{"))
			{
				Cursor.SkipBalanced();
			}
			else
			{
				Cursor.Next();
			}
		}
	}
	Function.Parameters.push_back(std::move(Parameter));
	return true;
}

// Accepts the trailing qualifiers in whatever order they come, then either an inline body or ';'.
void FBodyParser::ParseFunctionTail(FFunctionDesc& Function)
{
	while (true)
	{
		if (Cursor.Match("const"))
		{
			Function.bConst = true;
		}
		else if (Cursor.Match("override") || Cursor.Match("final"))
		{
			// Both words are legal only on virtual functions, so they count as virtual even where
			// that keyword is left out.
			Function.bVirtual = true;
		}
		else if (Cursor.Match("noexcept"))
		{
			if (Cursor.Peek().Is("("))
			{
				Cursor.SkipBalanced();
			}
		}
		else if (Cursor.Match("="))
		{
			// Drops the token after '=', such as the 0 of a pure virtual function.
			Cursor.Next();
		}
		else
		{
			break;
		}
	}
	if (Cursor.Peek().Is("{"))
	{
		Cursor.SkipBalanced();
		Cursor.Match(";");
		return;
	}
	Cursor.Expect(";", "after the UFUNCTION '" + Function.Name + "'");
}
