#include "SpecifierMapper.h"

#include <cctype>
#include <initializer_list>
#include <string_view>

namespace
{
	bool EqualsIgnoreCase(std::string_view A, std::string_view B)
	{
		if (A.size() != B.size())
		{
			return false;
		}
		for (size_t Index = 0; Index < A.size(); ++Index)
		{
			if (std::tolower(static_cast<unsigned char>(A[Index])) != std::tolower(static_cast<unsigned char>(B[Index])))
			{
				return false;
			}
		}
		return true;
	}

	struct FFlagMapping
	{
		std::string_view Specifier;
		bool bTakesValue;
		std::initializer_list<std::string_view> Flags;
	};

	const FFlagMapping ClassMappings[] = {
	    {"Abstract", false, {"CLASS_Abstract"}},
	    {"Config", true, {"CLASS_Config"}},
	    {"MinimalAPI", false, {"CLASS_MinimalAPI"}},
	    {"Transient", false, {"CLASS_Transient"}},
	    {"NotPlaceable", false, {"CLASS_NotPlaceable"}},
	    {"EditInlineNew", false, {"CLASS_EditInlineNew"}},
	    {"DefaultToInstanced", false, {"CLASS_DefaultToInstanced"}},
	    {"Within", true, {}},
	    {"ConfigDoNotCheckDefaults", false, {"CLASS_ConfigDoNotCheckDefaults"}},
	    {"DefaultConfig", false, {"CLASS_DefaultConfig"}},
	    {"GlobalUserConfig", false, {"CLASS_GlobalUserConfig"}},
	    {"ProjectUserConfig", false, {"CLASS_ProjectUserConfig"}},
	    {"BlueprintType", false, {}},
	    {"Blueprintable", false, {}},
	    {"NotBlueprintable", false, {}},
	    {"ClassGroup", true, {}},
	    {"meta", true, {}},
	    {"HideCategories", true, {}},
	    {"Const", false, {"CLASS_Const"}},
	    {"Deprecated", false, {"CLASS_Deprecated"}},
	};

	const FFlagMapping StructMappings[] = {
	    {"BlueprintType", false, {}},
	    {"Atomic", false, {"STRUCT_Atomic"}},
	    {"Immutable", false, {"STRUCT_Atomic", "STRUCT_Immutable"}},
	    {"meta", true, {}},
	};

	const FFlagMapping EnumMappings[] = {
	    {"BlueprintType", false, {}},
	    {"meta", true, {}},
	};

	const FFlagMapping PropertyMappings[] = {
	    {"EditAnywhere", false, {"CPF_Edit"}},
	    {"EditDefaultsOnly", false, {"CPF_Edit", "CPF_DisableEditOnInstance"}},
	    {"EditInstanceOnly", false, {"CPF_Edit", "CPF_DisableEditOnTemplate"}},
	    {"VisibleAnywhere", false, {"CPF_Edit", "CPF_EditConst"}},
	    {"VisibleDefaultsOnly", false, {"CPF_Edit", "CPF_EditConst", "CPF_DisableEditOnInstance"}},
	    {"VisibleInstanceOnly", false, {"CPF_Edit", "CPF_EditConst", "CPF_DisableEditOnTemplate"}},
	    {"BlueprintReadOnly", false, {"CPF_BlueprintVisible", "CPF_BlueprintReadOnly"}},
	    {"BlueprintReadWrite", false, {"CPF_BlueprintVisible"}},
	    {"BlueprintAssignable", false, {"CPF_BlueprintAssignable"}},
	    {"BlueprintCallable", false, {"CPF_BlueprintCallable"}},
	    {"Config", false, {"CPF_Config"}},
	    {"GlobalConfig", false, {"CPF_GlobalConfig", "CPF_Config"}},
	    {"Transient", false, {"CPF_Transient"}},
	    {"DuplicateTransient", false, {"CPF_DuplicateTransient"}},
	    {"SaveGame", false, {"CPF_SaveGame"}},
	    {"Instanced", false, {"CPF_InstancedReference", "CPF_ExportObject"}},
	    {"Export", false, {"CPF_ExportObject"}},
	    {"NoClear", false, {"CPF_NoClear"}},
	    {"AdvancedDisplay", false, {"CPF_AdvancedDisplay"}},
	    {"SimpleDisplay", false, {"CPF_SimpleDisplay"}},
	    {"Interp", false, {"CPF_Edit", "CPF_BlueprintVisible", "CPF_Interp"}},
	    {"Category", true, {}},
	    {"meta", true, {}},
	    {"DisplayName", true, {}},
	    {"ToolTip", true, {}},
	};

	const FFlagMapping FunctionMappings[] = {
	    {"BlueprintCallable", false, {"FUNC_BlueprintCallable"}},
	    {"BlueprintPure", false, {"FUNC_BlueprintCallable", "FUNC_BlueprintPure"}},
	    {"BlueprintImplementableEvent", false, {"FUNC_Event", "FUNC_BlueprintEvent"}},
	    {"Exec", false, {"FUNC_Exec"}},
	    {"Category", true, {}},
	    {"meta", true, {}},
	    {"CallInEditor", false, {}},
	    {"DisplayName", true, {}},
	    {"ToolTip", true, {}},
	};

	template <size_t Count>
	const FFlagMapping* FindMapping(const FFlagMapping (&Mappings)[Count], std::string_view Name)
	{
		for (const FFlagMapping& Mapping : Mappings)
		{
			if (EqualsIgnoreCase(Mapping.Specifier, Name))
			{
				return &Mapping;
			}
		}
		return nullptr;
	}

	// The specifiers that each say how the editor shows a property; one is allowed.
	constexpr std::string_view EditSpecifiers[] = {
	    "EditAnywhere", "EditDefaultsOnly", "EditInstanceOnly", "VisibleAnywhere", "VisibleDefaultsOnly", "VisibleInstanceOnly",
	};

	bool IsOneOf(std::string_view Name, std::initializer_list<std::string_view> Names)
	{
		for (std::string_view Candidate : Names)
		{
			if (EqualsIgnoreCase(Name, Candidate))
			{
				return true;
			}
		}
		return false;
	}

	bool IsTrue(const std::string& Value)
	{
		return Value.empty() || EqualsIgnoreCase(Value, "true");
	}
}

FSpecifierMapper::FSpecifierMapper(const std::string& InFile, FDiagnostics& InDiagnostics) : File(InFile), Diagnostics(InDiagnostics) {}

const FSpecifier* FSpecifierMapper::FindMeta(const std::vector<FSpecifier>& Specifiers, const std::string& Key)
{
	for (const FSpecifier& Specifier : Specifiers)
	{
		if (!EqualsIgnoreCase(Specifier.Name, "meta"))
		{
			continue;
		}
		for (const FSpecifier& Item : Specifier.Items)
		{
			if (EqualsIgnoreCase(Item.Name, Key))
			{
				return &Item;
			}
		}
	}
	return nullptr;
}

void FSpecifierMapper::MapClass(FClassDesc& Class)
{
	Class.Flags.Add("CLASS_Native");
	for (const FSpecifier& Specifier : Class.Specifiers)
	{
		const FFlagMapping* Mapping = FindMapping(ClassMappings, Specifier.Name);
		if (!Mapping)
		{
			ReportUnknown(Specifier, "UCLASS");
			continue;
		}
		if (!CheckValue(Specifier, Mapping->bTakesValue, "UCLASS"))
		{
			continue;
		}
		for (std::string_view Flag : Mapping->Flags)
		{
			Class.Flags.Add(Flag);
		}
		if (EqualsIgnoreCase(Specifier.Name, "Config"))
		{
			Class.ConfigName = Specifier.Value;
		}
		else if (EqualsIgnoreCase(Specifier.Name, "Within"))
		{
			Class.WithinClass = "U" + Specifier.Value;
		}
	}
}

void FSpecifierMapper::MapStruct(FStructDesc& Struct)
{
	Struct.Flags.Add("STRUCT_Native");
	for (const FSpecifier& Specifier : Struct.Specifiers)
	{
		const FFlagMapping* Mapping = FindMapping(StructMappings, Specifier.Name);
		if (!Mapping)
		{
			ReportUnknown(Specifier, "USTRUCT");
			continue;
		}
		if (CheckValue(Specifier, Mapping->bTakesValue, "USTRUCT"))
		{
			for (std::string_view Flag : Mapping->Flags)
			{
				Struct.Flags.Add(Flag);
			}
		}
	}
}

void FSpecifierMapper::MapEnum(const FEnumDesc& Enum)
{
	for (const FSpecifier& Specifier : Enum.Specifiers)
	{
		const FFlagMapping* Mapping = FindMapping(EnumMappings, Specifier.Name);
		if (!Mapping)
		{
			ReportUnknown(Specifier, "UENUM");
			continue;
		}
		CheckValue(Specifier, Mapping->bTakesValue, "UENUM");
	}
}

void FSpecifierMapper::MapProperty(FPropertyDesc& Property, const std::string& Owner)
{
	for (const FSpecifier& Specifier : Property.Specifiers)
	{
		const FFlagMapping* Mapping = FindMapping(PropertyMappings, Specifier.Name);
		if (!Mapping)
		{
			ReportUnknown(Specifier, "UPROPERTY");
			continue;
		}
		if (!CheckValue(Specifier, Mapping->bTakesValue, "UPROPERTY"))
		{
			continue;
		}
		for (std::string_view Flag : Mapping->Flags)
		{
			Property.Flags.Add(Flag);
		}
		if (EqualsIgnoreCase(Specifier.Name, "Instanced") && Property.Resolved.Kind == "Array")
		{
			// The elements are the instanced objects.
			Property.InnerFlags.Add("CPF_InstancedReference");
			Property.InnerFlags.Add("CPF_ExportObject");
		}
	}
	CheckPropertyConflicts(Property);
	CheckPrivateAccess(Property, Owner);
	switch (Property.Access)
	{
		case EAccessSpecifier::Public:
			Property.Flags.Add("CPF_NativeAccessSpecifierPublic");
			break;
		case EAccessSpecifier::Protected:
			Property.Flags.Add("CPF_NativeAccessSpecifierProtected");
			break;
		case EAccessSpecifier::Private:
			Property.Flags.Add("CPF_NativeAccessSpecifierPrivate");
			break;
	}
}

void FSpecifierMapper::CheckPropertyConflicts(const FPropertyDesc& Property)
{
	const FSpecifier* EditSpecifier = nullptr;
	const FSpecifier* BlueprintSpecifier = nullptr;
	for (const FSpecifier& Specifier : Property.Specifiers)
	{
		bool bEdit = false;
		for (std::string_view Edit : EditSpecifiers)
		{
			bEdit = bEdit || EqualsIgnoreCase(Specifier.Name, Edit);
		}
		if (bEdit && EditSpecifier)
		{
			Diagnostics.Error(File, Specifier.Line, Specifier.Column,
			                  "'" + EditSpecifier->Name + "' and '" + Specifier.Name + "' both say how '" + Property.Name +
			                      "' is edited; keep one");
		}
		EditSpecifier = bEdit && !EditSpecifier ? &Specifier : EditSpecifier;
		const bool bBlueprint = IsOneOf(Specifier.Name, {"BlueprintReadOnly", "BlueprintReadWrite"});
		if (bBlueprint && BlueprintSpecifier)
		{
			Diagnostics.Error(File, Specifier.Line, Specifier.Column,
			                  "'" + BlueprintSpecifier->Name + "' and '" + Specifier.Name + "' both say how blueprints use '" +
			                      Property.Name + "'; keep one");
		}
		BlueprintSpecifier = bBlueprint && !BlueprintSpecifier ? &Specifier : BlueprintSpecifier;
		const bool bDelegate = Property.Resolved.Kind == "Delegate" || Property.Resolved.Kind == "MulticastDelegate";
		if (EqualsIgnoreCase(Specifier.Name, "BlueprintCallable") && !bDelegate)
		{
			Diagnostics.Error(File, Specifier.Line, Specifier.Column,
			                  "'BlueprintCallable' on a property is only for delegates; '" + Property.Name + "' is not one");
		}
		if (EqualsIgnoreCase(Specifier.Name, "BlueprintAssignable") && Property.Resolved.Kind != "MulticastDelegate")
		{
			Diagnostics.Error(File, Specifier.Line, Specifier.Column,
			                  "'BlueprintAssignable' is only for multicast delegates; '" + Property.Name + "' is not one");
		}
	}
}

void FSpecifierMapper::CheckPrivateAccess(const FPropertyDesc& Property, const std::string& Owner)
{
	if (Property.Access != EAccessSpecifier::Private)
	{
		return;
	}
	const FSpecifier* AllowPrivateAccess = FindMeta(Property.Specifiers, "AllowPrivateAccess");
	if (AllowPrivateAccess && IsTrue(AllowPrivateAccess->Value))
	{
		return;
	}
	for (const FSpecifier& Specifier : Property.Specifiers)
	{
		if (IsOneOf(Specifier.Name, {"BlueprintReadOnly", "BlueprintReadWrite"}))
		{
			Diagnostics.Error(File, Specifier.Line, Specifier.Column,
			                  "'" + Specifier.Name + "' on the private member '" + Property.Name + "' of '" + Owner +
			                      "'; add meta = (AllowPrivateAccess = \"true\") or make it protected or public");
		}
	}
}

void FSpecifierMapper::MapFunction(FFunctionDesc& Function)
{
	for (const FSpecifier& Specifier : Function.Specifiers)
	{
		if (EqualsIgnoreCase(Specifier.Name, "BlueprintNativeEvent"))
		{
			Diagnostics.Error(File, Specifier.Line, Specifier.Column,
			                  "BlueprintNativeEvent on '" + Function.Name +
			                      "' is not supported; use BlueprintImplementableEvent, or BlueprintCallable on a native function");
			continue;
		}
		const FFlagMapping* Mapping = FindMapping(FunctionMappings, Specifier.Name);
		if (!Mapping)
		{
			ReportUnknown(Specifier, "UFUNCTION");
			continue;
		}
		if (!CheckValue(Specifier, Mapping->bTakesValue, "UFUNCTION"))
		{
			continue;
		}
		for (std::string_view Flag : Mapping->Flags)
		{
			Function.Flags.Add(Flag);
		}
		Function.bIsEvent = Function.bIsEvent || EqualsIgnoreCase(Specifier.Name, "BlueprintImplementableEvent");
	}
}

bool FSpecifierMapper::CheckValue(const FSpecifier& Specifier, bool bTakesValue, const std::string& Annotation)
{
	if (bTakesValue && !Specifier.bHasValue)
	{
		Diagnostics.Error(File, Specifier.Line, Specifier.Column,
		                  Annotation + " specifier '" + Specifier.Name + "' needs a value: " + Specifier.Name + " = ...");
		return false;
	}
	if (!bTakesValue && Specifier.bHasValue)
	{
		Diagnostics.Error(File, Specifier.Line, Specifier.Column, Annotation + " specifier '" + Specifier.Name + "' takes no value");
		return false;
	}
	return true;
}

void FSpecifierMapper::ReportUnknown(const FSpecifier& Specifier, const std::string& Annotation)
{
	Diagnostics.Error(File, Specifier.Line, Specifier.Column, "unknown " + Annotation + " specifier '" + Specifier.Name + "'");
}
