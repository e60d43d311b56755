/*
 * Translates the specifiers written in UCLASS, USTRUCT, UENUM, UPROPERTY and UFUNCTION into flags
 * and fields of the parsed descriptions. Each Map method looks a specifier up in the table for its
 * annotation, ignoring case, checks through CheckValue whether a value is present as required, and
 * then applies the row. Problems go to the shared Diagnostics and the loop continues, so one run
 * can report several. Properties get further checks for contradictory specifiers and private
 * access, and their types must be resolved before MapProperty is called.
 */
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
			// The casts matter because tolower is undefined for negative values other than EOF,
			// which a plain char can hold.
			if (std::tolower(static_cast<unsigned char>(A[Index])) != std::tolower(static_cast<unsigned char>(B[Index])))
			{
				return false;
			}
		}
		return true;
	}

	// One row of a table: the spelling, whether "= value" must follow, and the flags to add.
	template <typename EFlag>
	struct TFlagMapping
	{
		std::string_view Specifier;
		// Binding in both directions: a value is an error when this is false, and a missing one is
		// an error when it is true.
		bool bTakesValue;
		TFlagSet<EFlag> Flags;
	};

	// A row with empty flags is still needed, because a name absent from the table is reported as
	// unknown. Config and Within also have their value stored by MapClass.
	const TFlagMapping<EClassFlag> ClassMappings[] = {
	    {"Abstract", false, {EClassFlag::Abstract}},
	    {"Config", true, {EClassFlag::Config}},
	    {"MinimalAPI", false, {EClassFlag::MinimalAPI}},
	    {"Transient", false, {EClassFlag::Transient}},
	    {"NotPlaceable", false, {EClassFlag::NotPlaceable}},
	    {"EditInlineNew", false, {EClassFlag::EditInlineNew}},
	    {"DefaultToInstanced", false, {EClassFlag::DefaultToInstanced}},
	    {"Within", true, {}},
	    {"ConfigDoNotCheckDefaults", false, {EClassFlag::ConfigDoNotCheckDefaults}},
	    {"DefaultConfig", false, {EClassFlag::DefaultConfig}},
	    {"GlobalUserConfig", false, {EClassFlag::GlobalUserConfig}},
	    {"ProjectUserConfig", false, {EClassFlag::ProjectUserConfig}},
	    {"BlueprintType", false, {}},
	    {"Blueprintable", false, {}},
	    {"NotBlueprintable", false, {}},
	    {"ClassGroup", true, {}},
	    {"meta", true, {}},
	    {"HideCategories", true, {}},
	    {"Const", false, {EClassFlag::Const}},
	    {"Deprecated", false, {EClassFlag::Deprecated}},
	};

	// Immutable also sets Atomic, so code that tests for Atomic covers both.
	const TFlagMapping<EStructFlag> StructMappings[] = {
	    {"BlueprintType", false, {}},
	    {"Atomic", false, {EStructFlag::Atomic}},
	    {"Immutable", false, {EStructFlag::Atomic, EStructFlag::Immutable}},
	    // Declared for the tool only: the C++ type is defined elsewhere, so no body is generated.
	    {"NoExport", false, {}},
	    {"meta", true, {}},
	};

	// Enumerations take no flags.
	struct FEnumMapping
	{
		std::string_view Specifier;
		bool bTakesValue;
	};

	// Rows without a flag column; the table serves to accept or reject names and values.
	const FEnumMapping EnumMappings[] = {
	    {"BlueprintType", false},
	    {"meta", true},
	};

	// A row lists all the flags it implies: VisibleAnywhere is Edit plus EditConst, and
	// GlobalConfig brings Config along. The rows are merged by adding, so a specifier can never
	// take away a flag set by another.
	const TFlagMapping<EPropertyFlag> PropertyMappings[] = {
	    {"EditAnywhere", false, {EPropertyFlag::Edit}},
	    {"EditDefaultsOnly", false, {EPropertyFlag::Edit, EPropertyFlag::DisableEditOnInstance}},
	    {"EditInstanceOnly", false, {EPropertyFlag::Edit, EPropertyFlag::DisableEditOnTemplate}},
	    {"VisibleAnywhere", false, {EPropertyFlag::Edit, EPropertyFlag::EditConst}},
	    {"VisibleDefaultsOnly", false, {EPropertyFlag::Edit, EPropertyFlag::EditConst, EPropertyFlag::DisableEditOnInstance}},
	    {"VisibleInstanceOnly", false, {EPropertyFlag::Edit, EPropertyFlag::EditConst, EPropertyFlag::DisableEditOnTemplate}},
	    {"BlueprintReadOnly", false, {EPropertyFlag::BlueprintVisible, EPropertyFlag::BlueprintReadOnly}},
	    {"BlueprintReadWrite", false, {EPropertyFlag::BlueprintVisible}},
	    {"BlueprintAssignable", false, {EPropertyFlag::BlueprintAssignable}},
	    {"BlueprintCallable", false, {EPropertyFlag::BlueprintCallable}},
	    {"Config", false, {EPropertyFlag::Config}},
	    {"GlobalConfig", false, {EPropertyFlag::GlobalConfig, EPropertyFlag::Config}},
	    {"Transient", false, {EPropertyFlag::Transient}},
	    {"DuplicateTransient", false, {EPropertyFlag::DuplicateTransient}},
	    {"SaveGame", false, {EPropertyFlag::SaveGame}},
	    {"Instanced", false, {EPropertyFlag::InstancedReference, EPropertyFlag::ExportObject}},
	    {"Export", false, {EPropertyFlag::ExportObject}},
	    {"NoClear", false, {EPropertyFlag::NoClear}},
	    {"AdvancedDisplay", false, {EPropertyFlag::AdvancedDisplay}},
	    {"SimpleDisplay", false, {EPropertyFlag::SimpleDisplay}},
	    {"Interp", false, {EPropertyFlag::Edit, EPropertyFlag::BlueprintVisible, EPropertyFlag::Interp}},
	    {"Category", true, {}},
	    {"meta", true, {}},
	    {"DisplayName", true, {}},
	    {"ToolTip", true, {}},
	};

	// BlueprintPure includes BlueprintCallable, so a pure function need not name both.
	// BlueprintNativeEvent is absent because MapFunction rejects it with its own message.
	const TFlagMapping<EFunctionFlag> FunctionMappings[] = {
	    {"BlueprintCallable", false, {EFunctionFlag::BlueprintCallable}},
	    {"BlueprintPure", false, {EFunctionFlag::BlueprintCallable, EFunctionFlag::BlueprintPure}},
	    {"BlueprintImplementableEvent", false, {EFunctionFlag::Event, EFunctionFlag::BlueprintEvent}},
	    {"Exec", false, {EFunctionFlag::Exec}},
	    {"Category", true, {}},
	    {"meta", true, {}},
	    {"CallInEditor", false, {}},
	    {"DisplayName", true, {}},
	    {"ToolTip", true, {}},
	};

	// Taking the array by reference keeps its size, and the template serves both row types because
	// it reads nothing but Specifier. Returns null for an unknown name; a found row lives as long
	// as the static table.
	template <typename TMapping, size_t Count>
	const TMapping* FindMapping(const TMapping (&Mappings)[Count], std::string_view Name)
	{
		for (const TMapping& Mapping : Mappings)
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

	// A key without a value counts as true, so meta = (AllowPrivateAccess) works like
	// AllowPrivateAccess = "true".
	bool IsTrue(const std::string& Value)
	{
		return Value.empty() || EqualsIgnoreCase(Value, "true");
	}
}

FSpecifierMapper::FSpecifierMapper(FDiagnostics& InDiagnostics) : Diagnostics(InDiagnostics) {}

// Searches every meta list among the specifiers and returns the first matching key, or null. The
// pointer refers into Specifiers and is valid as long as that vector is unchanged.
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
	// Native is set for every class, whatever its specifiers say.
	Class.Flags.Add(EClassFlag::Native);
	for (const FSpecifier& Specifier : Class.Specifiers)
	{
		const auto* Mapping = FindMapping(ClassMappings, Specifier.Name);
		if (!Mapping)
		{
			ReportUnknown(Specifier, "UCLASS");
			continue;
		}
		// A specifier with a wrong value has been reported by CheckValue and adds no flags.
		if (!CheckValue(Specifier, Mapping->bTakesValue, "UCLASS"))
		{
			continue;
		}
		Class.Flags.Add(Mapping->Flags);
		if (EqualsIgnoreCase(Specifier.Name, "Config"))
		{
			Class.ConfigName = Specifier.Value;
		}
		else if (EqualsIgnoreCase(Specifier.Name, "Within"))
		{
			// The specifier is written without the class prefix: "Within = Pawn" is stored as
			// "UPawn". The location is kept along with the name.
			Class.WithinClass = "U" + Specifier.Value;
			Class.WithinLocation = Specifier.Location;
		}
	}
}

void FSpecifierMapper::MapStruct(FStructDesc& Struct)
{
	Struct.Flags.Add(EStructFlag::Native);
	for (const FSpecifier& Specifier : Struct.Specifiers)
	{
		const auto* Mapping = FindMapping(StructMappings, Specifier.Name);
		if (!Mapping)
		{
			ReportUnknown(Specifier, "USTRUCT");
			continue;
		}
		if (CheckValue(Specifier, Mapping->bTakesValue, "USTRUCT"))
		{
			Struct.Flags.Add(Mapping->Flags);
			// NoExport has no flag in the table, so it is carried by this field. The "or" keeps it
			// set when other specifiers follow.
			Struct.bNoExport = Struct.bNoExport || EqualsIgnoreCase(Specifier.Name, "noexport");
		}
	}
}

// Checks names and values only; the description is const and nothing is stored in it.
void FSpecifierMapper::MapEnum(const FEnumDesc& Enum)
{
	for (const FSpecifier& Specifier : Enum.Specifiers)
	{
		const auto* Mapping = FindMapping(EnumMappings, Specifier.Name);
		if (!Mapping)
		{
			ReportUnknown(Specifier, "UENUM");
			continue;
		}
		CheckValue(Specifier, Mapping->bTakesValue, "UENUM");
	}
}

// Reads Property.Resolved, both here and in the conflict checks, so the type has to be resolved
// first. Owner is used for the error message about private members.
void FSpecifierMapper::MapProperty(FPropertyDesc& Property, const std::string& Owner)
{
	for (const FSpecifier& Specifier : Property.Specifiers)
	{
		const auto* Mapping = FindMapping(PropertyMappings, Specifier.Name);
		if (!Mapping)
		{
			ReportUnknown(Specifier, "UPROPERTY");
			continue;
		}
		if (!CheckValue(Specifier, Mapping->bTakesValue, "UPROPERTY"))
		{
			continue;
		}
		Property.Flags.Add(Mapping->Flags);
		if (EqualsIgnoreCase(Specifier.Name, "Instanced") && Property.Resolved.Kind == EPropertyKind::Array)
		{
			// The elements are the instanced objects.
			Property.InnerFlags.Add(Mapping->Flags);
		}
	}
	// Both checks work on the specifiers as written and do not depend on the flags collected
	// above.
	CheckPropertyConflicts(Property);
	CheckPrivateAccess(Property, Owner);
	// The C++ access level of the member is recorded as a flag too, one for each of the three
	// levels.
	switch (Property.Access)
	{
		case EAccessSpecifier::Public:
			Property.Flags.Add(EPropertyFlag::NativeAccessSpecifierPublic);
			break;
		case EAccessSpecifier::Protected:
			Property.Flags.Add(EPropertyFlag::NativeAccessSpecifierProtected);
			break;
		case EAccessSpecifier::Private:
			Property.Flags.Add(EPropertyFlag::NativeAccessSpecifierPrivate);
			break;
	}
}

// Works on specifiers rather than flags because merged flags hide the conflict: EditAnywhere with
// VisibleAnywhere yields Edit and EditConst, the same as VisibleAnywhere alone.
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
			Diagnostics.Error(Specifier.Location, "'" + EditSpecifier->Name + "' and '" + Specifier.Name + "' both say how '" +
			                                          Property.Name + "' is edited; keep one");
		}
		// The first edit specifier is kept for comparison. With three of them, the second and the
		// third are each reported against the first.
		EditSpecifier = bEdit && !EditSpecifier ? &Specifier : EditSpecifier;
		const bool bBlueprint = IsOneOf(Specifier.Name, {"BlueprintReadOnly", "BlueprintReadWrite"});
		if (bBlueprint && BlueprintSpecifier)
		{
			Diagnostics.Error(Specifier.Location, "'" + BlueprintSpecifier->Name + "' and '" + Specifier.Name +
			                                          "' both say how blueprints use '" + Property.Name + "'; keep one");
		}
		// Handled like the edit specifiers, but separately, so EditAnywhere together with
		// BlueprintReadOnly is no conflict.
		BlueprintSpecifier = bBlueprint && !BlueprintSpecifier ? &Specifier : BlueprintSpecifier;
		const bool bDelegate =
		    Property.Resolved.Kind == EPropertyKind::Delegate || Property.Resolved.Kind == EPropertyKind::MulticastDelegate;
		// BlueprintCallable fits both kinds of delegate, whereas BlueprintAssignable below
		// requires a multicast one.
		if (EqualsIgnoreCase(Specifier.Name, "BlueprintCallable") && !bDelegate)
		{
			Diagnostics.Error(Specifier.Location,
			                  "'BlueprintCallable' on a property is only for delegates; '" + Property.Name + "' is not one");
		}
		if (EqualsIgnoreCase(Specifier.Name, "BlueprintAssignable") && Property.Resolved.Kind != EPropertyKind::MulticastDelegate)
		{
			Diagnostics.Error(Specifier.Location,
			                  "'BlueprintAssignable' is only for multicast delegates; '" + Property.Name + "' is not one");
		}
	}
}

// Blueprint access to a private member is an error unless its meta list allows it. Public and
// protected members pass at once.
void FSpecifierMapper::CheckPrivateAccess(const FPropertyDesc& Property, const std::string& Owner)
{
	if (Property.Access != EAccessSpecifier::Private)
	{
		return;
	}
	const FSpecifier* AllowPrivateAccess = FindMeta(Property.Specifiers, "AllowPrivateAccess");
	// An explicit value other than "true", such as "false", does not lift the restriction.
	if (AllowPrivateAccess && IsTrue(AllowPrivateAccess->Value))
	{
		return;
	}
	for (const FSpecifier& Specifier : Property.Specifiers)
	{
		if (IsOneOf(Specifier.Name, {"BlueprintReadOnly", "BlueprintReadWrite"}))
		{
			Diagnostics.Error(Specifier.Location, "'" + Specifier.Name + "' on the private member '" + Property.Name + "' of '" + Owner +
			                                          "'; add meta = (AllowPrivateAccess = \"true\") or make it protected or public");
		}
	}
}

void FSpecifierMapper::MapFunction(FFunctionDesc& Function)
{
	for (const FSpecifier& Specifier : Function.Specifiers)
	{
		// Tested before the table lookup, so that the message can suggest alternatives instead of
		// calling the specifier unknown.
		if (EqualsIgnoreCase(Specifier.Name, "BlueprintNativeEvent"))
		{
			Diagnostics.Error(Specifier.Location,
			                  "BlueprintNativeEvent on '" + Function.Name +
			                      "' is not supported; use BlueprintImplementableEvent, or BlueprintCallable on a native function");
			continue;
		}
		const auto* Mapping = FindMapping(FunctionMappings, Specifier.Name);
		if (!Mapping)
		{
			ReportUnknown(Specifier, "UFUNCTION");
			continue;
		}
		if (!CheckValue(Specifier, Mapping->bTakesValue, "UFUNCTION"))
		{
			continue;
		}
		Function.Flags.Add(Mapping->Flags);
		// Events are marked in a field of their own in addition to their flags, and the mark stays
		// set whatever specifier comes next.
		Function.bIsEvent = Function.bIsEvent || EqualsIgnoreCase(Specifier.Name, "BlueprintImplementableEvent");
	}
}

// Returns false after reporting a value that is missing or not wanted. Callers that add flags skip
// the specifier in that case, while MapEnum ignores the result because it has nothing to add.
bool FSpecifierMapper::CheckValue(const FSpecifier& Specifier, bool bTakesValue, const std::string& Annotation)
{
	if (bTakesValue && !Specifier.bHasValue)
	{
		Diagnostics.Error(Specifier.Location,
		                  Annotation + " specifier '" + Specifier.Name + "' needs a value: " + Specifier.Name + " = ...");
		return false;
	}
	if (!bTakesValue && Specifier.bHasValue)
	{
		Diagnostics.Error(Specifier.Location, Annotation + " specifier '" + Specifier.Name + "' takes no value");
		return false;
	}
	return true;
}

// Annotation is the macro name for the message, as in: unknown UCLASS specifier 'Foo'. The error
// is placed at the specifier, not at the start of the annotation.
void FSpecifierMapper::ReportUnknown(const FSpecifier& Specifier, const std::string& Annotation)
{
	Diagnostics.Error(Specifier.Location, "unknown " + Annotation + " specifier '" + Specifier.Name + "'");
}
