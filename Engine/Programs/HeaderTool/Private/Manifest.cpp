/*
 * Converts between a module's reflected types and the line-based text through which other modules
 * learn of them. The producing side collects the types with FromHeaders and prints them with
 * Write; the consuming side reads the text back with Parse. Both directions share one table of
 * kind words, so the spelling cannot drift apart.
 */
#include "Manifest.h"

#include <sstream>
#include <type_traits>

namespace
{
	struct FKindSpelling
	{
		EKnownKind Kind;
		const char* Word;
	};

	// A new kind needs a row here. Without one WordOf returns an empty word, the written line
	// starts with the type's name, and Parse rejects it as an unknown kind.
	constexpr FKindSpelling KindSpellings[] = {
	    {EKnownKind::Class, "class"},       {EKnownKind::Struct, "struct"},
	    {EKnownKind::Enum, "enum"},         {EKnownKind::NamespacedEnum, "namespaced-enum"},
	    {EKnownKind::Delegate, "delegate"}, {EKnownKind::MulticastDelegate, "multicast-delegate"},
	};

	const char* WordOf(EKnownKind Kind)
	{
		for (const FKindSpelling& Spelling : KindSpellings)
		{
			if (Spelling.Kind == Kind)
			{
				return Spelling.Word;
			}
		}
		return "";
	}

	bool KindOf(const std::string& Word, EKnownKind& OutKind)
	{
		for (const FKindSpelling& Spelling : KindSpellings)
		{
			if (Word == Spelling.Word)
			{
				OutKind = Spelling.Kind;
				return true;
			}
		}
		return false;
	}

	FKnownType Describe(const FDeclaration& Declaration, const std::string& Module)
	{
		FKnownType Type;
		Type.Module = Module;
		std::visit(
		    [&Type](const auto& Desc)
		    {
			    using TDesc = std::decay_t<decltype(Desc)>;
			    Type.Name = Desc.Name;
			    if constexpr (std::is_same_v<TDesc, FEnumDesc>)
			    {
				    Type.Kind = Desc.Form == EEnumForm::Namespaced ? EKnownKind::NamespacedEnum : EKnownKind::Enum;
			    }
			    else if constexpr (std::is_same_v<TDesc, FDelegateDesc>)
			    {
				    Type.Kind = Desc.bMulticast ? EKnownKind::MulticastDelegate : EKnownKind::Delegate;
			    }
			    else
			    {
				    // Any alternative that is neither enum, delegate nor class lands here as a
				    // struct and must have a BaseName.
				    Type.Kind = std::is_same_v<TDesc, FClassDesc> ? EKnownKind::Class : EKnownKind::Struct;
				    Type.Base = Desc.BaseName;
			    }
		    },
		    Declaration);
		return Type;
	}
}

FManifest FManifest::FromHeaders(const std::vector<FHeaderDesc>& Headers, const std::string& Module)
{
	FManifest Manifest;
	Manifest.Module = Module;
	for (const FHeaderDesc& Header : Headers)
	{
		for (const FDeclaration& Declaration : Header.Declarations)
		{
			Manifest.Types.push_back(Describe(Declaration, Module));
		}
	}
	return Manifest;
}

std::string FManifest::FileName(const std::string& Module)
{
	return Module + ".manifest";
}

std::string FManifest::Write() const
{
	std::string Text = "# The reflected types of the module " + Module + ", written by HeaderTool for the modules that depend on it.\n";
	Text += "module " + Module + "\n";
	for (const FKnownType& Type : Types)
	{
		// A class Foo with the base Bar becomes 'class Foo Bar'; without a base the third word is
		// left out.
		Text += std::string(WordOf(Type.Kind)) + " " + Type.Name + (Type.Base.empty() ? "" : " " + Type.Base) + "\n";
	}
	return Text;
}

// Expects an empty OutManifest, because a module name already set would make the module line
// malformed. After a false return it may hold the types read so far.
bool FManifest::Parse(const std::string& Text, const std::string& Path, FManifest& OutManifest, FDiagnostics& Diagnostics)
{
	// Diagnostics may carry errors from earlier files, so success is judged by whether the count
	// grew during this call.
	const size_t FirstError = Diagnostics.Count();
	std::istringstream Lines(Text);
	std::string Line;
	for (int Number = 1; std::getline(Lines, Line); ++Number)
	{
		std::istringstream Words(Line);
		std::string Word, Name, Base, Extra;
		// Missing words stay empty, and Extra catches a fourth word, which no valid line has.
		Words >> Word >> Name >> Base >> Extra;
		const FSourceLocation Location{Path, Number, 1};
		if (Word.empty() || Word.starts_with("#"))
		{
			continue;
		}
		if (Word == "module" && OutManifest.Module.empty() && !Name.empty() && Base.empty())
		{
			OutManifest.Module = Name;
			continue;
		}
		// Each type records its module, so nothing can be read before the module line; only blank
		// lines and comments may precede it.
		if (OutManifest.Module.empty())
		{
			Diagnostics.Error(Location, "the manifest does not start with 'module <Name>'; rebuild the module that writes it");
			return false;
		}
		FKnownType Type;
		Type.Name = Name;
		Type.Base = Base;
		Type.Module = OutManifest.Module;
		// KindOf has to come first, as it fills the Type.Kind that the last condition tests. Only
		// classes and structs may name a base.
		if (!KindOf(Word, Type.Kind) || Name.empty() || !Extra.empty() ||
		    (!Base.empty() && Type.Kind != EKnownKind::Class && Type.Kind != EKnownKind::Struct))
		{
			Diagnostics.Error(Location, "malformed manifest line '" + Line +
			                                "'; expected '<kind> <Name> [<Base>]' with a kind of class, "
			                                "struct, enum, namespaced-enum, delegate or multicast-delegate");
			// Carries on after a bad line, so that one run reports all of them.
			continue;
		}
		OutManifest.Types.push_back(Type);
	}
	// Reached without a module when the text is empty or holds only blank lines and comments.
	if (OutManifest.Module.empty() && Diagnostics.Count() == FirstError)
	{
		Diagnostics.Error(FSourceLocation{Path, 1, 1}, "the manifest names no module; rebuild the module that writes it");
	}
	return Diagnostics.Count() == FirstError;
}
