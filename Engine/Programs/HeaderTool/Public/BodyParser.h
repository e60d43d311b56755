#pragma once

#include "AccessSpecifier.h"
#include "FunctionDesc.h"
#include "ParseCursor.h"
#include "PropertyDesc.h"
#include "SourceLocation.h"
#include "StrayAnnotation.h"

#include <string>
#include <vector>

// Reads the members of a reflected class or structure, from just after its '{' to just after its '}':
// access sections, GENERATED_BODY, UPROPERTY and UFUNCTION declarations, constructors and the
// destructor. Every other member is skipped whole.
class FBodyParser
{
public:
	struct FBody
	{
		std::vector<FPropertyDesc> Properties;
		std::vector<FFunctionDesc> Functions;
		std::vector<FSourceLocation> GeneratedBodies;
		std::vector<FStrayAnnotation> StrayAnnotations;
		bool bDeclaresConstructor = false;
		bool bDeclaresVTableHelperConstructor = false;
		FSourceLocation DestructorLocation;
	};

	// bIsClass: members start private and GENERATED_BODY leaves the access private, as the class body macro does.
	FBodyParser(FParseCursor& InCursor, const std::string& InTypeName, bool bInIsClass);

	// False when the body ends before its '}'.
	bool Parse(FBody& OutBody);

private:
	bool ParseMember(FBody& Body);
	void ParseGeneratedBody(FBody& Body);
	void RecordStray(FBody& Body);
	void NoteConstructorOrDestructor(FBody& Body);
	bool ParseProperty(FBody& Body);
	bool ParseFunction(FBody& Body);
	bool ParseParameters(FFunctionDesc& Function);
	bool ParseParameter(FFunctionDesc& Function);
	void ParseFunctionTail(FFunctionDesc& Function);
	void SkipInitializer();

	FParseCursor& Cursor;
	std::string TypeName;
	bool bIsClass;
	EAccessSpecifier Access;
};
