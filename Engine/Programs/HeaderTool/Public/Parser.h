#pragma once

#include "BodyParser.h"
#include "Diagnostics.h"
#include "HeaderDesc.h"
#include "LexedFile.h"
#include "ParseCursor.h"
#include "SourceFile.h"

#include <string>
#include <vector>

// Turns one header's tokens into its description: the reflected enumerations, delegates, structures
// and classes in declaration order, each with where it was declared. Syntax errors are reported here;
// what the syntax means is left to the checking pass.
class FParser
{
public:
	FParser(const FSourceFile& InSource, const FLexedFile& InLexed, FDiagnostics& InDiagnostics);

	FHeaderDesc Parse();

private:
	struct FScope
	{
		std::string Name; // "UFoo", "namespace Bar", or empty for an unnamed block
	};

	void ParseFileScopeToken();
	void TrackScopes(const FToken& Token);
	// At the '{' of a definition at file scope that no annotation introduced.
	void RecordPlainType();
	void RecordStray(const FToken& Token);
	bool ParseClass();
	bool ParseStruct();
	bool ParseEnum();
	bool ParseEnumBody(FEnumDesc& Enum);
	bool ParseEnumerator(FEnumDesc& Enum);
	bool ParseUnderlyingType(FEnumDesc& Enum);
	bool ParseDelegate();
	bool ParseDelegateParameter(FDelegateDesc& Delegate, int Number);
	// From the annotation to just after the body's '{'.
	bool ParseAggregateHead(FAggregateDesc& Desc, const char* Keyword);
	bool ParseBases(FAggregateDesc& Desc);
	// False when the body ends before its '}'.
	bool ParseAggregateBody(FAggregateDesc& Desc, bool bIsClass, FBodyParser::FBody& OutBody);

	FHeaderDesc Header;
	FParseCursor Cursor;
	std::vector<FScope> Scopes;
	std::string PendingScopeName;
	std::string PendingKeyword; // "class", "struct", "union", "enum" or "namespace"
	FSourceLocation PendingLocation;
	bool bPendingClass = false;
};
