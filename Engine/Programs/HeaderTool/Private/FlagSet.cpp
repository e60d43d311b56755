/*
 * Holds a set of named flags as bits and prints it as a C++ expression. The family chosen at
 * construction selects a table of names, and a flag's index in that table is both its bit and its
 * place in the printed text. Adding, testing and printing all rely on that one table, so the order
 * in which flags are added never shows.
 */
#include "FlagSet.h"

#include <cstdlib>
#include <cstdio>
#include <span>

namespace
{
	// Moving a name in one of these tables changes the order of the printed flags; a table can
	// hold at most 64, the bits of the set.
	constexpr std::string_view ClassOrder[] = {
	    "CLASS_Native",       "CLASS_Abstract",         "CLASS_DefaultConfig",
	    "CLASS_Config",       "CLASS_Transient",        "CLASS_ProjectUserConfig",
	    "CLASS_NotPlaceable", "CLASS_EditInlineNew",    "CLASS_Const",
	    "CLASS_MinimalAPI",   "CLASS_RequiredAPI",      "CLASS_DefaultToInstanced",
	    "CLASS_Deprecated",   "CLASS_GlobalUserConfig", "CLASS_ConfigDoNotCheckDefaults",
	};

	constexpr std::string_view StructOrder[] = {
	    "STRUCT_Native",
	    "STRUCT_Atomic",
	    "STRUCT_Immutable",
	};

	constexpr std::string_view PropertyOrder[] = {
	    "CPF_Parm",
	    "CPF_Edit",
	    "CPF_ConstParm",
	    "CPF_BlueprintVisible",
	    "CPF_ExportObject",
	    "CPF_BlueprintReadOnly",
	    "CPF_OutParm",
	    "CPF_ReturnParm",
	    "CPF_DisableEditOnTemplate",
	    "CPF_Transient",
	    "CPF_Config",
	    "CPF_DisableEditOnInstance",
	    "CPF_EditConst",
	    "CPF_GlobalConfig",
	    "CPF_InstancedReference",
	    "CPF_DuplicateTransient",
	    "CPF_SaveGame",
	    "CPF_NoClear",
	    "CPF_ReferenceParm",
	    "CPF_BlueprintAssignable",
	    "CPF_Interp",
	    "CPF_SimpleDisplay",
	    "CPF_AdvancedDisplay",
	    "CPF_BlueprintCallable",
	    "CPF_NativeAccessSpecifierPublic",
	    "CPF_NativeAccessSpecifierProtected",
	    "CPF_NativeAccessSpecifierPrivate",
	};

	constexpr std::string_view FunctionOrder[] = {
	    "FUNC_Final",
	    "FUNC_Exec",
	    "FUNC_Native",
	    "FUNC_Event",
	    "FUNC_Static",
	    "FUNC_Public",
	    "FUNC_Private",
	    "FUNC_Protected",
	    "FUNC_Delegate",
	    "FUNC_MulticastDelegate",
	    "FUNC_HasOutParms",
	    "FUNC_HasDefaults",
	    "FUNC_BlueprintCallable",
	    "FUNC_BlueprintEvent",
	    "FUNC_BlueprintPure",
	    "FUNC_Const",
	};

	std::span<const std::string_view> OrderOf(EFlagFamily Family)
	{
		switch (Family)
		{
			case EFlagFamily::Class:
				return ClassOrder;
			case EFlagFamily::Struct:
				return StructOrder;
			case EFlagFamily::Property:
				return PropertyOrder;
			case EFlagFamily::Function:
				return FunctionOrder;
		}
		// Reached only with a value outside the enumeration; the empty table then makes each
		// lookup in IndexOf abort.
		return {};
	}

	std::string_view NoneOf(EFlagFamily Family)
	{
		switch (Family)
		{
			case EFlagFamily::Class:
				return "CLASS_None";
			case EFlagFamily::Struct:
				return "STRUCT_NoFlags";
			case EFlagFamily::Property:
				return "CPF_None";
			case EFlagFamily::Function:
				return "FUNC_None";
		}
		return {};
	}
}

FFlagSet::FFlagSet(EFlagFamily InFamily) : Family(InFamily) {}

void FFlagSet::Add(std::string_view Name)
{
	Bits |= uint64_t(1) << IndexOf(Name);
}

bool FFlagSet::Has(std::string_view Name) const
{
	return (Bits & (uint64_t(1) << IndexOf(Name))) != 0;
}

bool FFlagSet::IsEmpty() const
{
	return Bits == 0;
}

// Adding FUNC_Public, FUNC_Native and FUNC_Final sets bits 5, 2 and 0, and prints "FUNC_Final |
// FUNC_Native | FUNC_Public". An empty set prints the family's own name for no flags, so the
// output is never an empty expression.
std::string FFlagSet::Format() const
{
	if (Bits == 0)
	{
		return std::string(NoneOf(Family));
	}
	std::string Result;
	const std::span<const std::string_view> Order = OrderOf(Family);
	for (size_t Index = 0; Index < Order.size(); ++Index)
	{
		if (Bits & (uint64_t(1) << Index))
		{
			if (!Result.empty())
			{
				Result += " | ";
			}
			Result += Order[Index];
		}
	}
	return Result;
}

// Never returns for an unknown name, so the shifts in Add and Has get a valid index.
int FFlagSet::IndexOf(std::string_view Name) const
{
	const std::span<const std::string_view> Order = OrderOf(Family);
	for (size_t Index = 0; Index < Order.size(); ++Index)
	{
		if (Order[Index] == Name)
		{
			return int(Index);
		}
	}
	// Only the tool's own code names flags: an unknown one is a bug in the tool, not in a header.
	std::fprintf(stderr, "HeaderTool: internal error: flag '%.*s' is not in its family's table\n", int(Name.size()), Name.data());
	std::abort();
}
