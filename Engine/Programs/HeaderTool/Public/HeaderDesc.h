#pragma once

#include "ClassDesc.h"
#include "DelegateDesc.h"
#include "EnumDesc.h"
#include "IncludeDirective.h"
#include "PlainTypeDesc.h"
#include "SourceFile.h"
#include "StrayAnnotation.h"
#include "StructDesc.h"

#include <string>
#include <variant>
#include <vector>

// One reflected declaration of a header. Passes walk them in order with std::visit.
using FDeclaration = std::variant<FEnumDesc, FDelegateDesc, FStructDesc, FClassDesc>;

// Everything the parser found in one annotated header, its declarations in the order written.
struct FHeaderDesc
{
	FSourceFile Source;
	std::string BaseName; // "Example" for Example.h
	std::vector<FIncludeDirective> Includes;
	std::vector<FDeclaration> Declarations;
	std::vector<FStrayAnnotation> StrayAnnotations;
	std::vector<FPlainTypeDesc> PlainTypes;

	// The declarations of one kind, in order.
	template <typename TDesc>
	std::vector<const TDesc*> Of() const
	{
		std::vector<const TDesc*> Result;
		for (const FDeclaration& Declaration : Declarations)
		{
			if (const TDesc* Desc = std::get_if<TDesc>(&Declaration))
			{
				Result.push_back(Desc);
			}
		}
		return Result;
	}
};
