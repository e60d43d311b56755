/*
 * Checks the parsed headers of a module against the rules of reflection and completes their
 * descriptors for the code writers. Names are compared across all headers first; then each
 * header's include order, stray annotations and declarations are checked, going from a type down
 * to its properties, functions and parameters. The same pass fills in resolved types, flags and
 * return values, so it must run before code is generated. Problems go to the shared diagnostics
 * and checking continues, so one run can report many; a descriptor that failed may be left
 * incomplete.
 */
#include "HeaderChecker.h"

#include "CodeNames.h"
#include "SpecifierMapper.h"

#include <cctype>
#include <filesystem>
#include <set>
#include <tuple>
#include <variant>

namespace
{
	// The engine's structures whose default values the engine supplies to blueprint callers.
	bool HasImplicitDefaults(const FTypeDesc& Type)
	{
		static const std::set<std::string> Structs = {"FVector", "FVector2D", "FRotator", "FTransform", "FLinearColor", "FColor"};
		// Only plain values count, so 'FVector*' does not. References are not looked at here:
		// 'const FVector&' does count.
		return Type.PointerCount == 0 && !Type.bHasTemplateArguments && Structs.contains(Type.Name);
	}
}

FHeaderChecker::FHeaderChecker(const FTypeRegistry& InRegistry, FDiagnostics& InDiagnostics)
    : Registry(InRegistry), Diagnostics(InDiagnostics), Resolver(InRegistry)
{
}

// Changes the descriptors in place. Errors about duplicate names come before those of the
// individual headers and are not sorted with them.
void FHeaderChecker::Check(std::vector<FHeaderDesc>& Headers)
{
	CheckUniqueNames(Headers);
	for (FHeaderDesc& Header : Headers)
	{
		// Kept for errors that have no token to point at, such as a missing include.
		File = Header.Source.DisplayPath;
		// Marks where this header's errors begin, so that the sort below leaves those of earlier
		// headers where they are.
		const size_t FirstError = Diagnostics.Count();
		CheckGeneratedInclude(Header);
		for (const FStrayAnnotation& Stray : Header.StrayAnnotations)
		{
			CheckStray(Stray);
		}
		for (FDeclaration& Declaration : Header.Declarations)
		{
			// The overload is chosen by the type the variant holds, so a new kind of declaration
			// needs its own CheckDeclaration to compile.
			std::visit([this](auto& Desc) { CheckDeclaration(Desc); }, Declaration);
		}
		Diagnostics.SortByLocation(FirstError);
	}
}

// emplace keeps the first entry, so a third header or type of the same name is also reported
// against the first. Declarations is not local to this call: its names stay known to the checker
// afterwards.
void FHeaderChecker::CheckUniqueNames(const std::vector<FHeaderDesc>& Headers)
{
	const std::string& Module = Registry.GetModule();
	std::map<std::string, std::string> HeadersByBaseName;
	for (const FHeaderDesc& Header : Headers)
	{
		const std::string& HeaderFile = Header.Source.DisplayPath;
		// Generated files are named after the header alone, so two headers of one name would overwrite each other's.
		if (const auto [Existing, bInserted] = HeadersByBaseName.emplace(Header.BaseName, HeaderFile); !bInserted)
		{
			Diagnostics.Error(FSourceLocation{HeaderFile, 1, 1}, "a second annotated header named " + Header.BaseName +
			                                                         ".h in the module " + Module + " (the first is " + Existing->second +
			                                                         "); rename one of them");
		}
		for (const FDeclaration& Declaration : Header.Declarations)
		{
			// std::tie yields references into the declaration, so name and location are not copied
			// here.
			const auto& [Name, Location] = std::visit([](const auto& Desc) { return std::tie(Desc.Name, Desc.Location); }, Declaration);
			if (const auto [First, bInserted] = Declarations.emplace(Name, Location); !bInserted)
			{
				Diagnostics.Error(Location, "a second reflected type named '" + Name + "' in the module " + Module + "; the first is at " +
				                                First->second.Format() + "; rename one of them");
			}
		}
	}
}

// Matches on the file name alone: for the header Door, both "Door.generated.h" and
// "Game/Door.generated.h" are found. The first match decides the result.
void FHeaderChecker::CheckGeneratedInclude(const FHeaderDesc& Header)
{
	const std::string Expected = Header.BaseName + ".generated.h";
	for (size_t Index = 0; Index < Header.Includes.size(); ++Index)
	{
		const FIncludeDirective& Include = Header.Includes[Index];
		if (std::filesystem::path(Include.Path).filename().string() != Expected)
		{
			continue;
		}
		// A single include after it already breaks the rule, so only the next one is named.
		if (Index + 1 < Header.Includes.size())
		{
			const FIncludeDirective& After = Header.Includes[Index + 1];
			Error(After.Location, "the generated header must be the last #include: move \"" + Expected + "\" below \"" + After.Path + "\"");
		}
		return;
	}
	const int Line = Header.Includes.empty() ? 1 : Header.Includes.back().Location.Line;
	Error(FSourceLocation{File, Line, 1}, "missing #include \"" + Expected + "\"; add it as the last #include of the header");
}

void FHeaderChecker::CheckStray(const FStrayAnnotation& Stray)
{
	const std::string Where = Stray.Context.empty() ? std::string("at file scope") : "inside '" + Stray.Context + "'";
	// A context is empty at file scope, starts with "namespace" in a namespace, and otherwise
	// names a type. Only for a type does it help to advise making it reflected.
	const bool bInPlainType = !Stray.Context.empty() && !Stray.Context.starts_with("namespace");
	const std::string& Annotation = Stray.Annotation;
	if (Annotation == "UPROPERTY")
	{
		Error(Stray.Location, bInPlainType ? "UPROPERTY in '" + Stray.Context +
		                                         "', which is not reflected; give it UCLASS() or USTRUCT() and GENERATED_BODY()"
		                                   : "UPROPERTY " + Where + "; reflected properties are members of a UCLASS or USTRUCT");
	}
	else if (Annotation == "UFUNCTION")
	{
		Error(Stray.Location, bInPlainType
		                          ? "UFUNCTION in '" + Stray.Context + "', which is not a UCLASS; give it UCLASS() and GENERATED_BODY()"
		                          : "UFUNCTION on a non-member function " + Where + "; reflected functions are members of a UCLASS");
	}
	else if (Annotation.starts_with("DECLARE_DYNAMIC_"))
	{
		Error(Stray.Location, "dynamic delegate declared " + Where + "; declare it at file scope");
	}
	else if (Annotation == "GENERATED_UCLASS_BODY")
	{
		// Tested before the general GENERATED_ prefix, which would match this name too and give
		// the wrong advice.
		Error(Stray.Location, "GENERATED_UCLASS_BODY is not supported; write GENERATED_BODY() and declare the constructor yourself");
	}
	else if (Annotation.starts_with("GENERATED_"))
	{
		Error(Stray.Location, Annotation + " " + Where + "; it belongs in the body of a UCLASS or USTRUCT");
	}
	else if (Annotation == "UMETA")
	{
		Error(Stray.Location, Stray.Context.empty()
		                          ? "UMETA at file scope; it annotates an enumerator of a UENUM"
		                          : "UMETA inside '" + Stray.Context + "', which is not a reflected enumeration; give it UENUM()");
	}
	else
	{
		// Type annotations end up here, such as a UCLASS or UENUM that FBodyParser met inside
		// another type.
		Error(Stray.Location, Annotation + " " + Where + "; reflected types are declared at file scope, not nested");
	}
}

void FHeaderChecker::CheckDeclaration(FEnumDesc& Enum)
{
	CheckPrefix(Enum.Name, "E", "UENUM", Enum.Location);
	FSpecifierMapper(Diagnostics).MapEnum(Enum);
}

void FHeaderChecker::CheckDeclaration(FDelegateDesc& Delegate)
{
	CheckPrefix(Delegate.Name, "F", "dynamic delegate", Delegate.Location);
	// Assigned rather than added, so the set starts afresh with these two.
	Delegate.Flags = {EFunctionFlag::Public, EFunctionFlag::Delegate};
	if (Delegate.bMulticast)
	{
		Delegate.Flags.Add(EFunctionFlag::MulticastDelegate);
	}
	for (FPropertyDesc& Parameter : Delegate.Parameters)
	{
		CheckParameter(Parameter, "delegate '" + Delegate.Name + "'");
	}
}

void FHeaderChecker::CheckDeclaration(FStructDesc& Struct)
{
	CheckPrefix(Struct.Name, "F", "USTRUCT", Struct.Location);
	FSpecifierMapper(Diagnostics).MapStruct(Struct);
	CheckGeneratedBody(Struct);
	CheckStructBase(Struct);
	if (Struct.FunctionLocation.IsSet())
	{
		Error(Struct.FunctionLocation,
		      "UFUNCTION in the USTRUCT '" + Struct.Name + "'; structures have no reflected functions: move it to a UCLASS");
	}
	for (FPropertyDesc& Property : Struct.Properties)
	{
		CheckProperty(Property, Struct.Name);
	}
}

// Having no base is fine. With several, the count is reported and the checks go on with the one in
// BaseName.
void FHeaderChecker::CheckStructBase(const FStructDesc& Struct)
{
	if (Struct.BaseCount > 1)
	{
		Error(Struct.Location, "the USTRUCT '" + Struct.Name + "' has " + std::to_string(Struct.BaseCount) +
		                           " bases; a reflected structure derives from at most one reflected structure");
	}
	if (Struct.BaseName.empty())
	{
		return;
	}
	// An empty access passes, since a structure derives publicly by default; CheckClassBase cannot
	// allow that for classes.
	if (!Struct.BaseAccess.empty() && Struct.BaseAccess != "public")
	{
		Error(Struct.Location,
		      "the base '" + Struct.BaseName + "' of the USTRUCT '" + Struct.Name + "' is " + Struct.BaseAccess + "; derive publicly");
	}
	const FKnownType* Base = Registry.Find(Struct.BaseName);
	if (!Base)
	{
		Error(Struct.BaseLocation, Resolver.UnknownMessage(Struct.BaseName));
	}
	else if (Base->Kind != EKnownKind::Struct)
	{
		Error(Struct.BaseLocation, "the base '" + Struct.BaseName + "' of the USTRUCT '" + Struct.Name + "' is not a reflected structure");
	}
}

void FHeaderChecker::CheckDeclaration(FClassDesc& Class)
{
	const std::string& Module = Registry.GetModule();
	// Each letter is an alternative: a class name starts with U or A.
	CheckPrefix(Class.Name, "UA", "UCLASS", Class.Location);
	CheckGeneratedBody(Class);
	CheckClassBase(Class);
	FSpecifierMapper(Diagnostics).MapClass(Class);
	if (!Class.WithinClass.empty() && !Registry.FindClass(Class.WithinClass))
	{
		Error(Class.WithinLocation, Resolver.UnknownMessage(Class.WithinClass) + " (Within names the class without its U)");
	}
	if (!Class.ApiMacro.empty())
	{
		// For the module "Engine" the one accepted macro is ENGINE_API. Another module's macro is
		// an error and leaves RequiredAPI unset.
		if (Class.ApiMacro == FCodeNames::ApiMacro(Module))
		{
			Class.Flags.Add(EClassFlag::RequiredAPI);
		}
		else
		{
			Error(Class.Location, "'" + Class.Name + "' is declared with " + Class.ApiMacro + " but belongs to the module " + Module +
			                          "; use " + FCodeNames::ApiMacro(Module));
		}
	}
	for (FPropertyDesc& Property : Class.Properties)
	{
		CheckProperty(Property, Class.Name);
	}
	// Maps each name to its first declaration. The pointers lead into Class.Functions, which must
	// not grow or shrink during the loop.
	std::map<std::string, const FFunctionDesc*> Seen;
	for (FFunctionDesc& Function : Class.Functions)
	{
		if (const auto [Existing, bInserted] = Seen.emplace(Function.Name, &Function); !bInserted)
		{
			Error(Function.Location, "the UFUNCTION '" + Function.Name + "' is declared twice in '" + Class.Name + "' (first at line " +
			                             std::to_string(Existing->second->Location.Line) + "); reflected functions cannot be overloaded");
		}
		// A duplicate is still checked, so its own errors show up in the same run.
		CheckFunction(Function, Class);
	}
}

void FHeaderChecker::CheckClassBase(const FClassDesc& Class)
{
	if (Class.BaseCount == 0)
	{
		Error(Class.Location, "the UCLASS '" + Class.Name + "' needs a reflected base class, such as UObject");
		// Without a base, the checks of its access and kind would only repeat the same problem.
		return;
	}
	if (Class.BaseCount > 1)
	{
		Error(Class.Location, "the UCLASS '" + Class.Name + "' has " + std::to_string(Class.BaseCount) +
		                          " bases; a reflected class has a single public base");
	}
	// An empty access is an error here, because a class derives privately unless told otherwise.
	if (Class.BaseAccess != "public")
	{
		const std::string Access = Class.BaseAccess.empty() ? std::string("private (the default for a class)") : Class.BaseAccess;
		Error(Class.Location, "the base '" + Class.BaseName + "' of the UCLASS '" + Class.Name + "' is " + Access + "; write ': public " +
		                          Class.BaseName + "'");
	}
	const FKnownType* Base = Registry.Find(Class.BaseName);
	if (!Base)
	{
		Error(Class.BaseLocation, Resolver.UnknownMessage(Class.BaseName));
	}
	else if (Base->Kind != EKnownKind::Class)
	{
		Error(Class.BaseLocation, "the base '" + Class.BaseName + "' of the UCLASS '" + Class.Name +
		                              "' is not a reflected class; reflected classes derive from a UCLASS such as UObject");
	}
}

// A type marked bNoExport may do without the macro, but a repeated one is refused there as well.
void FHeaderChecker::CheckGeneratedBody(const FAggregateDesc& Desc)
{
	if (Desc.GeneratedBodies.empty() && !Desc.bNoExport)
	{
		Error(Desc.Location, "the reflected type '" + Desc.Name + "' has no GENERATED_BODY(); add it as the first line of its body");
	}
	// Starts at 1 to leave out the first: three macros give two errors, both naming the line of
	// the first.
	for (size_t Index = 1; Index < Desc.GeneratedBodies.size(); ++Index)
	{
		Error(Desc.GeneratedBodies[Index], "a second GENERATED_BODY() in '" + Desc.Name + "' (the first is at line " +
		                                       std::to_string(Desc.GeneratedBodies[0].Line) + "); keep one");
	}
}

// When the resolver singles out an unknown name, the error is placed on that name and its advice
// stands alone. Otherwise the whole type is at fault, and Refusal says which declaration used it.
void FHeaderChecker::ReportType(const FTypeResolver::FResult& Result, const FSourceLocation& Location, const std::string& Refusal)
{
	if (Result.Unknown)
	{
		Error(Result.Unknown->Location, Result.Advice);
	}
	else
	{
		Error(Location, Refusal + Result.Advice);
	}
}

// Stops at the first problem, so a property gives one error about its form or type. Resolved is
// set and the specifiers are mapped only when the type is supported.
void FHeaderChecker::CheckProperty(FPropertyDesc& Property, const std::string& Owner)
{
	if (Property.BitfieldLocation.IsSet())
	{
		Error(Property.BitfieldLocation, "UPROPERTY bitfield '" + Property.Name + "' is not supported; use bool");
		return;
	}
	if (Property.ArrayLocation.IsSet())
	{
		Error(Property.ArrayLocation, "UPROPERTY '" + Property.Name + "' is a C array, which is not supported; use TArray");
		return;
	}
	if (Property.Type.bReference || Property.Type.bRValueReference)
	{
		Error(Property.Type.Location, "UPROPERTY of type '" + Property.Type.DeclaredSpelling() +
		                                  "' is not supported; a reflected member holds a value or an object pointer, not a reference");
		return;
	}
	const FTypeResolver::FResult Result = Resolver.Resolve(Property.Type);
	if (!Result.bSupported)
	{
		ReportType(Result, Property.Type.Location, "UPROPERTY of type '" + Property.Type.DeclaredSpelling() + "' is not supported; ");
		return;
	}
	Property.Resolved = Result.Type;
	FSpecifierMapper(Diagnostics).MapProperty(Property, Owner);
}

void FHeaderChecker::CheckFunction(FFunctionDesc& Function, const FClassDesc& Class)
{
	// The specifiers are mapped before the checks below, which depend on what they ask for, such
	// as being an event.
	FSpecifierMapper(Diagnostics).MapFunction(Function);
	if (Function.bIsEvent && Function.bStatic)
	{
		Error(Function.Location, "the BlueprintImplementableEvent '" + Function.Name + "' cannot be static");
	}
	if (Function.bIsEvent && Function.bVirtual)
	{
		Error(Function.Location,
		      "the BlueprintImplementableEvent '" + Function.Name + "' cannot be virtual; its body is generated and calls the blueprint");
	}
	// Names the function in the messages about its parameters and return value.
	const std::string What = "UFUNCTION '" + Class.Name + "::" + Function.Name + "'";
	for (FPropertyDesc& Parameter : Function.Parameters)
	{
		CheckParameter(Parameter, What);
	}
	CheckReturnValue(Function, What);
	CheckFunctionFlags(Function);
}

// A public, non-virtual, BlueprintCallable 'float Distance(const FVector& To) const' gets Native
// and Final, then Public, then Const. To is no out parameter but FVector has implicit defaults, so
// HasDefaults is added too.
void FHeaderChecker::CheckFunctionFlags(FFunctionDesc& Function)
{
	if (!Function.bIsEvent)
	{
		Function.Flags.Add(EFunctionFlag::Native);
		// FBodyParser also sets bVirtual for override and final, so such functions do not get the
		// Final flag.
		if (!Function.bVirtual)
		{
			Function.Flags.Add(EFunctionFlag::Final);
		}
	}
	switch (Function.Access)
	{
		case EAccessSpecifier::Public:
			Function.Flags.Add(EFunctionFlag::Public);
			break;
		case EAccessSpecifier::Protected:
			Function.Flags.Add(EFunctionFlag::Protected);
			break;
		case EAccessSpecifier::Private:
			Function.Flags.Add(EFunctionFlag::Private);
			break;
	}
	if (Function.bStatic)
	{
		Function.Flags.Add(EFunctionFlag::Static);
	}
	if (Function.bConst)
	{
		Function.Flags.Add(EFunctionFlag::Const);
	}
	bool bHasDefaults = false;
	for (const FPropertyDesc& Parameter : Function.Parameters)
	{
		// An out parameter counts only as such; a default value on it does not lead to
		// HasDefaults.
		if (Parameter.IsOutParameter())
		{
			Function.Flags.Add(EFunctionFlag::HasOutParms);
		}
		else if (Parameter.bHasDefault || HasImplicitDefaults(Parameter.Type))
		{
			bHasDefaults = true;
		}
	}
	// Defaults matter only to blueprint callers, so functions they cannot call do not get the
	// flag.
	if (bHasDefaults && Function.Flags.Has(EFunctionFlag::BlueprintCallable))
	{
		Function.Flags.Add(EFunctionFlag::HasDefaults);
	}
}

// Turns the return type into a property named ReturnValue, so that the parameter block can treat
// it like a parameter. 'const FString&' gives a slot of type FString. For void, or after an error,
// Function.ReturnValue stays unset, which the code writer takes as nothing to return.
void FHeaderChecker::CheckReturnValue(FFunctionDesc& Function, const std::string& What)
{
	if (Function.ReturnType.IsVoid())
	{
		return;
	}
	FTypeDesc Decayed = Function.ReturnType;
	// On a value, const is dropped, so 'const int32' becomes 'int32'. With a pointer it describes
	// what is pointed to, as in 'const UThing*', and is part of the type.
	if (Decayed.PointerCount == 0)
	{
		Decayed.bConst = false;
	}
	Decayed.bReference = false;
	// Asks the declared type, because Decayed has already lost its reference.
	if (Function.ReturnType.bRValueReference || (Function.ReturnType.bReference && !Function.ReturnType.bConst))
	{
		Error(Function.ReturnType.Location,
		      "the " + What + " returns '" + Function.ReturnType.DeclaredSpelling() + "'; return a value or a const reference");
		return;
	}
	const FTypeResolver::FResult Result = Resolver.Resolve(Decayed);
	if (!Result.bSupported)
	{
		ReportType(Result, Function.ReturnType.Location,
		           "the return type '" + Function.ReturnType.DeclaredSpelling() + "' of the " + What + " is not supported; ");
		return;
	}
	FPropertyDesc ReturnValue;
	ReturnValue.Name = "ReturnValue";
	ReturnValue.Type = Decayed;
	ReturnValue.Location = Function.ReturnType.Location;
	ReturnValue.bIsReturnValue = true;
	ReturnValue.Resolved = Result.Type;
	ReturnValue.Flags = {EPropertyFlag::Parm, EPropertyFlag::OutParm, EPropertyFlag::ReturnParm};
	Function.ReturnValue = ReturnValue;
}

void FHeaderChecker::CheckParameter(FPropertyDesc& Parameter, const std::string& What)
{
	// Both names are taken in generated code: an event's body has a local variable Parms beside
	// the parameters, and the block has a member ReturnValue. The error does not stop the
	// remaining checks.
	if (Parameter.Name == "Parms" || Parameter.Name == "ReturnValue")
	{
		Error(Parameter.Location,
		      "the parameter name '" + Parameter.Name + "' of the " + What + " is used by the generated code; rename the parameter");
	}
	if (Parameter.ArrayLocation.IsSet())
	{
		Error(Parameter.ArrayLocation,
		      "the parameter '" + Parameter.Name + "' of the " + What + " is a C array, which is not supported; use TArray");
		return;
	}
	// The type is resolved as the value the block stores, without reference or const.
	// Parameter.Type itself stays as declared, since the flags below and the generated signature
	// need it.
	FTypeDesc Decayed = Parameter.Type;
	if (Decayed.PointerCount == 0)
	{
		Decayed.bConst = false;
	}
	Decayed.bReference = false;
	const FTypeResolver::FResult Result = Resolver.Resolve(Decayed);
	if (!Result.bSupported)
	{
		ReportType(Result, Parameter.Type.Location,
		           "the parameter '" + Parameter.Name + "' of the " + What + " has the unsupported type '" +
		               Parameter.Type.DeclaredSpelling() + "'; ");
		return;
	}
	Parameter.Resolved = Result.Type;
	Parameter.Flags.Add(EPropertyFlag::Parm);
	// 'const FString& Name' gets Parm, ConstParm and ReferenceParm; 'FString& Name' gets Parm,
	// OutParm and ReferenceParm. A plain value has Parm alone.
	if (Parameter.Type.bReference)
	{
		Parameter.Flags.Add(Parameter.Type.bConst ? EPropertyFlag::ConstParm : EPropertyFlag::OutParm);
		Parameter.Flags.Add(EPropertyFlag::ReferenceParm);
	}
}

// Prefixes is a set of single letters, not a word to match. With "UA", 'UDoor' and 'ADoor' pass,
// while 'Udoor' fails on its second letter; the message then asks for "U or A" and gives "UName"
// as the pattern.
void FHeaderChecker::CheckPrefix(const std::string& Name, const std::string& Prefixes, const std::string& What,
                                 const FSourceLocation& Location)
{
	// The length is tested first, so that a name of one letter fails before its second is read.
	const bool bPrefixed =
	    Name.size() > 1 && Prefixes.find(Name[0]) != std::string::npos && std::isupper(static_cast<unsigned char>(Name[1]));
	if (!bPrefixed)
	{
		std::string Expected;
		for (const char Prefix : Prefixes)
		{
			Expected += (Expected.empty() ? "" : " or ") + std::string(1, Prefix);
		}
		Error(Location, "the " + What + " '" + Name + "' needs the prefix " + Expected + " followed by its name, as in " +
		                    std::string(1, Prefixes[0]) + "Name");
	}
}

void FHeaderChecker::Error(const FSourceLocation& Location, const std::string& Message)
{
	Diagnostics.Error(Location, Message);
}
