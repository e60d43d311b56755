/*
 * Gives each engine flag family an enumeration of positions and a matching table of spellings,
 * tied together by specialising TFlagNames on the enumeration. The enumerators have no
 * initialisers, so their values are indices counted from 0, not the engine's bit values. The
 * aliases at the end of the enumerations give each family its own TFlagSet type, which the
 * descriptions hold as their Flags. Changing a family means editing its enumeration and its table
 * together, at the same position.
 */
#pragma once

#include "FlagSet.h"

#include <string_view>

// The engine flags the tool writes, one enumeration per family. Each enumeration's order is the
// order its flags are written in; the spellings follow in the same order.

enum class EClassFlag
{
	Native,
	Abstract,
	DefaultConfig,
	Config,
	Transient,
	ProjectUserConfig,
	NotPlaceable,
	EditInlineNew,
	Const,
	MinimalAPI,
	RequiredAPI,
	DefaultToInstanced,
	Deprecated,
	GlobalUserConfig,
	ConfigDoNotCheckDefaults,
	// Stays last so that it equals the number of real flags, here 15; it has no spelling of its
	// own.
	Count,
};

enum class EStructFlag
{
	Native,
	Atomic,
	Immutable,
	Count,
};

enum class EPropertyFlag
{
	Parm,
	Edit,
	ConstParm,
	BlueprintVisible,
	ExportObject,
	BlueprintReadOnly,
	OutParm,
	ReturnParm,
	DisableEditOnTemplate,
	Transient,
	Config,
	DisableEditOnInstance,
	EditConst,
	GlobalConfig,
	InstancedReference,
	DuplicateTransient,
	SaveGame,
	NoClear,
	ReferenceParm,
	BlueprintAssignable,
	Interp,
	SimpleDisplay,
	AdvancedDisplay,
	BlueprintCallable,
	// The access flags run public, protected, private here, whereas EFunctionFlag puts Private
	// before Protected.
	NativeAccessSpecifierPublic,
	NativeAccessSpecifierProtected,
	NativeAccessSpecifierPrivate,
	Count,
};

enum class EFunctionFlag
{
	Final,
	Exec,
	Native,
	Event,
	Static,
	Public,
	Private,
	Protected,
	Delegate,
	MulticastDelegate,
	HasOutParms,
	HasDefaults,
	BlueprintCallable,
	BlueprintEvent,
	BlueprintPure,
	Const,
	Count,
};

using FClassFlags = TFlagSet<EClassFlag>;
using FStructFlags = TFlagSet<EStructFlag>;
using FPropertyFlags = TFlagSet<EPropertyFlag>;
using FFunctionFlags = TFlagSet<EFunctionFlag>;

// Enumerator and spelling pair by index alone: Config is 3 and Names[3] is "CLASS_Config". The
// array takes its length from its initialiser, so a missing entry still compiles here but shifts
// the later names.
template <>
struct TFlagNames<EClassFlag>
{
	static constexpr std::string_view None = "CLASS_None";
	static constexpr std::string_view Names[] = {
	    "CLASS_Native",       "CLASS_Abstract",         "CLASS_DefaultConfig",
	    "CLASS_Config",       "CLASS_Transient",        "CLASS_ProjectUserConfig",
	    "CLASS_NotPlaceable", "CLASS_EditInlineNew",    "CLASS_Const",
	    "CLASS_MinimalAPI",   "CLASS_RequiredAPI",      "CLASS_DefaultToInstanced",
	    "CLASS_Deprecated",   "CLASS_GlobalUserConfig", "CLASS_ConfigDoNotCheckDefaults",
	};
};

template <>
struct TFlagNames<EStructFlag>
{
	// This family's empty spelling is NoFlags, unlike the None of the other three.
	static constexpr std::string_view None = "STRUCT_NoFlags";
	static constexpr std::string_view Names[] = {"STRUCT_Native", "STRUCT_Atomic", "STRUCT_Immutable"};
};

template <>
struct TFlagNames<EPropertyFlag>
{
	static constexpr std::string_view None = "CPF_None";
	static constexpr std::string_view Names[] = {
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
};

// An explicit specialisation must be declared before anything instantiates the template for that
// enumeration, so it belongs beside the enumeration in this header.
template <>
struct TFlagNames<EFunctionFlag>
{
	static constexpr std::string_view None = "FUNC_None";
	static constexpr std::string_view Names[] = {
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
};
