/*
 * Turns a parsed type back into C++ text, recursing through its template arguments.
 */
#include "TypeDesc.h"

std::string FTypeDesc::BaseSpelling() const
{
	std::string Result = Name;
	if (bHasTemplateArguments)
	{
		Result += '<';
		for (size_t Index = 0; Index < TemplateArguments.size(); ++Index)
		{
			if (Index > 0)
			{
				Result += ", ";
			}
			Result += TemplateArguments[Index].DeclaredSpelling();
		}
		Result += '>';
	}
	return Result;
}

// Drops references and top-level const, as a copy would: "const FString&" gives "FString". Const
// before a pointer qualifies the pointee, so "const UFoo*" keeps it.
std::string FTypeDesc::DecayedSpelling() const
{
	std::string Result = BaseSpelling() + std::string(size_t(PointerCount), '*');
	if (bConst && PointerCount > 0)
	{
		Result = "const " + Result;
	}
	return Result;
}

// Keeps every qualifier, with const always moved to the front.
std::string FTypeDesc::DeclaredSpelling() const
{
	std::string Result = (bConst ? "const " : "") + BaseSpelling() + std::string(size_t(PointerCount), '*');
	if (bReference)
	{
		Result += '&';
	}
	if (bRValueReference)
	{
		Result += "&&";
	}
	return Result;
}

bool FTypeDesc::IsVoid() const
{
	return Name == "void" && PointerCount == 0 && !bHasTemplateArguments;
}
