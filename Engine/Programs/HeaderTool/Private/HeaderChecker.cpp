#include "HeaderChecker.h"

#include "CodeNames.h"
#include "SpecifierMapper.h"

#include <cctype>
#include <filesystem>
#include <set>

namespace
{
	// The engine's structures whose default values the engine supplies to blueprint callers.
	bool HasImplicitDefaults(const FTypeDesc& Type)
	{
		static const std::set<std::string> Structs = {"FVector", "FVector2D", "FRotator", "FTransform", "FLinearColor", "FColor"};
		return Type.PointerCount == 0 && !Type.bHasTemplateArguments && Structs.contains(Type.Name);
	}
}

FHeaderChecker::FHeaderChecker(const std::string& InModule, FDiagnostics& InDiagnostics)
    : Module(InModule), Diagnostics(InDiagnostics), Resolver(InModule)
{
}

void FHeaderChecker::Check(std::vector<FHeaderDesc>& Headers)
{
	RegisterTypes(Headers);
	for (FHeaderDesc& Header : Headers)
	{
		File = Header.Source.DisplayPath;
		const size_t FirstError = Diagnostics.Count();
		CheckGeneratedInclude(Header);
		for (const FStrayAnnotation& Stray : Header.StrayAnnotations)
		{
			CheckStray(Stray);
		}
		for (const FHeaderDesc::FItem& Item : Header.Order)
		{
			switch (Item.Kind)
			{
				case EReflectedKind::Enum:
					CheckEnum(Header.Enums[Item.Index]);
					break;
				case EReflectedKind::Delegate:
					CheckDelegate(Header.Delegates[Item.Index]);
					break;
				case EReflectedKind::Struct:
					CheckStruct(Header.Structs[Item.Index]);
					break;
				case EReflectedKind::Class:
					CheckClass(Header.Classes[Item.Index]);
					break;
			}
		}
		Diagnostics.SortByLocation(FirstError);
	}
}

void FHeaderChecker::RegisterTypes(const std::vector<FHeaderDesc>& Headers)
{
	std::map<std::string, std::string> HeadersByBaseName;
	for (const FHeaderDesc& Header : Headers)
	{
		const std::string& HeaderFile = Header.Source.DisplayPath;
		// Generated files are named after the header alone, so two headers of one name would overwrite each other's.
		if (const auto [Existing, bInserted] = HeadersByBaseName.emplace(Header.BaseName, HeaderFile); !bInserted)
		{
			Diagnostics.Error(HeaderFile, 1, 1,
			                  "a second annotated header named " + Header.BaseName + ".h in the module " + Module + " (the first is " +
			                      Existing->second + "); rename one of them");
		}
		for (const FHeaderDesc::FItem& Item : Header.Order)
		{
			switch (Item.Kind)
			{
				case EReflectedKind::Enum:
				{
					const FEnumDesc& Enum = Header.Enums[Item.Index];
					Resolver.AddEnum(Enum.CppType());
					RegisterName(Enum.Name, HeaderFile, Enum.Line, Enum.Column);
					break;
				}
				case EReflectedKind::Delegate:
				{
					const FDelegateDesc& Delegate = Header.Delegates[Item.Index];
					Resolver.AddDelegate(Delegate.Name, Delegate.bMulticast);
					RegisterName(Delegate.Name, HeaderFile, Delegate.Line, Delegate.Column);
					break;
				}
				case EReflectedKind::Struct:
				{
					const FStructDesc& Struct = Header.Structs[Item.Index];
					Resolver.AddStruct(Struct.Name);
					RegisterName(Struct.Name, HeaderFile, Struct.Line, Struct.Column);
					break;
				}
				case EReflectedKind::Class:
				{
					const FClassDesc& Class = Header.Classes[Item.Index];
					RegisterName(Class.Name, HeaderFile, Class.Line, Class.Column);
					break;
				}
			}
		}
	}
}

void FHeaderChecker::RegisterName(const std::string& Name, const std::string& DeclarationFile, int Line, int Column)
{
	const auto [Existing, bInserted] = Declarations.emplace(Name, FDeclaration{DeclarationFile, Line, Column});
	if (!bInserted)
	{
		const FDeclaration& First = Existing->second;
		Diagnostics.Error(DeclarationFile, Line, Column,
		                  "a second reflected type named '" + Name + "' in the module " + Module + "; the first is at " + First.File + ":" +
		                      std::to_string(First.Line) + ":" + std::to_string(First.Column) + "; rename one of them");
	}
}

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
		if (Index + 1 < Header.Includes.size())
		{
			const FIncludeDirective& After = Header.Includes[Index + 1];
			Error(After.Line, After.Column,
			      "the generated header must be the last #include: move \"" + Expected + "\" below \"" + After.Path + "\"");
		}
		return;
	}
	const int Line = Header.Includes.empty() ? 1 : Header.Includes.back().Line;
	Error(Line, 1, "missing #include \"" + Expected + "\"; add it as the last #include of the header");
}

void FHeaderChecker::CheckStray(const FStrayAnnotation& Stray)
{
	const std::string Where = Stray.Context.empty() ? std::string("at file scope") : "inside '" + Stray.Context + "'";
	const bool bInPlainType = !Stray.Context.empty() && !Stray.Context.starts_with("namespace");
	const std::string& Annotation = Stray.Annotation;
	if (Annotation == "UPROPERTY")
	{
		Error(Stray.Line, Stray.Column,
		      bInPlainType
		          ? "UPROPERTY in '" + Stray.Context + "', which is not reflected; give it UCLASS() or USTRUCT() and GENERATED_BODY()"
		          : "UPROPERTY " + Where + "; reflected properties are members of a UCLASS or USTRUCT");
	}
	else if (Annotation == "UFUNCTION")
	{
		Error(Stray.Line, Stray.Column,
		      bInPlainType ? "UFUNCTION in '" + Stray.Context + "', which is not a UCLASS; give it UCLASS() and GENERATED_BODY()"
		                   : "UFUNCTION on a non-member function " + Where + "; reflected functions are members of a UCLASS");
	}
	else if (Annotation.starts_with("DECLARE_DYNAMIC_"))
	{
		Error(Stray.Line, Stray.Column, "dynamic delegate declared " + Where + "; declare it at file scope");
	}
	else if (Annotation == "GENERATED_UCLASS_BODY")
	{
		Error(Stray.Line, Stray.Column,
		      "GENERATED_UCLASS_BODY is not supported; write GENERATED_BODY() and declare the constructor yourself");
	}
	else if (Annotation.starts_with("GENERATED_"))
	{
		Error(Stray.Line, Stray.Column, Annotation + " " + Where + "; it belongs in the body of a UCLASS or USTRUCT");
	}
	else if (Annotation == "UMETA")
	{
		Error(Stray.Line, Stray.Column,
		      Stray.Context.empty() ? "UMETA at file scope; it annotates an enumerator of a UENUM"
		                            : "UMETA inside '" + Stray.Context + "', which is not a reflected enumeration; give it UENUM()");
	}
	else
	{
		Error(Stray.Line, Stray.Column, Annotation + " " + Where + "; reflected types are declared at file scope, not nested");
	}
}

void FHeaderChecker::CheckEnum(FEnumDesc& Enum)
{
	CheckPrefix(Enum.Name, "E", "UENUM", Enum.Line, Enum.Column);
	FSpecifierMapper(File, Diagnostics).MapEnum(Enum);
}

void FHeaderChecker::CheckDelegate(FDelegateDesc& Delegate)
{
	CheckPrefix(Delegate.Name, "F", "dynamic delegate", Delegate.Line, Delegate.Column);
	Delegate.Flags.Add("FUNC_Public");
	Delegate.Flags.Add("FUNC_Delegate");
	if (Delegate.bMulticast)
	{
		Delegate.Flags.Add("FUNC_MulticastDelegate");
	}
	for (FPropertyDesc& Parameter : Delegate.Parameters)
	{
		CheckParameter(Parameter, "delegate '" + Delegate.Name + "'");
	}
}

void FHeaderChecker::CheckStruct(FStructDesc& Struct)
{
	CheckPrefix(Struct.Name, "F", "USTRUCT", Struct.Line, Struct.Column);
	CheckGeneratedBody(Struct.GeneratedBodies, Struct.Name, Struct.Line, Struct.Column);
	if (Struct.BaseCount > 1)
	{
		Error(Struct.Line, Struct.Column,
		      "the USTRUCT '" + Struct.Name + "' has " + std::to_string(Struct.BaseCount) +
		          " bases; a reflected structure derives from at most one reflected structure");
	}
	if (!Struct.BaseName.empty() && !Struct.BaseAccess.empty() && Struct.BaseAccess != "public")
	{
		Error(Struct.Line, Struct.Column,
		      "the base '" + Struct.BaseName + "' of the USTRUCT '" + Struct.Name + "' is " + Struct.BaseAccess + "; derive publicly");
	}
	if (!Struct.BaseName.empty() && Struct.BaseName.size() > 1 && Struct.BaseName[0] != 'F')
	{
		Error(Struct.Line, Struct.Column,
		      "the base '" + Struct.BaseName + "' of the USTRUCT '" + Struct.Name + "' is not a reflected structure");
	}
	if (Struct.FunctionLine != 0)
	{
		Error(Struct.FunctionLine, Struct.FunctionColumn,
		      "UFUNCTION in the USTRUCT '" + Struct.Name + "'; structures have no reflected functions: move it to a UCLASS");
	}
	FSpecifierMapper(File, Diagnostics).MapStruct(Struct);
	for (FPropertyDesc& Property : Struct.Properties)
	{
		CheckProperty(Property, Struct.Name);
	}
}

void FHeaderChecker::CheckClass(FClassDesc& Class)
{
	CheckPrefix(Class.Name, "UA", "UCLASS", Class.Line, Class.Column);
	CheckGeneratedBody(Class.GeneratedBodies, Class.Name, Class.Line, Class.Column);
	CheckClassBase(Class);
	if (Class.DestructorLine != 0)
	{
		Error(Class.DestructorLine, Class.DestructorColumn,
		      "declare no destructor in the reflected class '" + Class.Name + "'; the generated body declares it");
	}
	FSpecifierMapper(File, Diagnostics).MapClass(Class);
	if (!Class.ApiMacro.empty())
	{
		if (Class.ApiMacro == FCodeNames::ApiMacro(Module))
		{
			Class.Flags.Add("CLASS_RequiredAPI");
		}
		else
		{
			Error(Class.Line, Class.Column,
			      "'" + Class.Name + "' is declared with " + Class.ApiMacro + " but belongs to the module " + Module + "; use " +
			          FCodeNames::ApiMacro(Module));
		}
	}
	for (FPropertyDesc& Property : Class.Properties)
	{
		CheckProperty(Property, Class.Name);
	}
	std::map<std::string, const FFunctionDesc*> Seen;
	for (FFunctionDesc& Function : Class.Functions)
	{
		if (const auto [Existing, bInserted] = Seen.emplace(Function.Name, &Function); !bInserted)
		{
			Error(Function.Line, Function.Column,
			      "the UFUNCTION '" + Function.Name + "' is declared twice in '" + Class.Name + "' (first at line " +
			          std::to_string(Existing->second->Line) + "); reflected functions cannot be overloaded");
		}
		CheckFunction(Function, Class);
	}
}

void FHeaderChecker::CheckClassBase(const FClassDesc& Class)
{
	if (Class.BaseCount == 0)
	{
		Error(Class.Line, Class.Column, "the UCLASS '" + Class.Name + "' needs a reflected base class, such as UObject");
		return;
	}
	if (Class.BaseCount > 1)
	{
		Error(Class.Line, Class.Column,
		      "the UCLASS '" + Class.Name + "' has " + std::to_string(Class.BaseCount) +
		          " bases; a reflected class has a single public base");
	}
	if (Class.BaseAccess != "public")
	{
		const std::string Access = Class.BaseAccess.empty() ? std::string("private (the default for a class)") : Class.BaseAccess;
		Error(Class.Line, Class.Column,
		      "the base '" + Class.BaseName + "' of the UCLASS '" + Class.Name + "' is " + Access + "; write ': public " + Class.BaseName +
		          "'");
	}
	if (!FTypeResolver::IsObjectClassName(Class.BaseName))
	{
		Error(Class.Line, Class.Column,
		      "the base '" + Class.BaseName + "' of the UCLASS '" + Class.Name +
		          "' is not a reflected class; reflected classes derive from a U or A class");
	}
}

void FHeaderChecker::CheckGeneratedBody(const std::vector<std::pair<int, int>>& Bodies, const std::string& Name, int Line, int Column)
{
	if (Bodies.empty())
	{
		Error(Line, Column, "the reflected type '" + Name + "' has no GENERATED_BODY(); add it as the first line of its body");
	}
	for (size_t Index = 1; Index < Bodies.size(); ++Index)
	{
		Error(Bodies[Index].first, Bodies[Index].second,
		      "a second GENERATED_BODY() in '" + Name + "' (the first is at line " + std::to_string(Bodies[0].first) + "); keep one");
	}
}

void FHeaderChecker::CheckProperty(FPropertyDesc& Property, const std::string& Owner)
{
	if (Property.BitfieldLine != 0)
	{
		Error(Property.BitfieldLine, Property.BitfieldColumn, "UPROPERTY bitfield '" + Property.Name + "' is not supported; use bool");
		return;
	}
	if (Property.ArrayLine != 0)
	{
		Error(Property.ArrayLine, Property.ArrayColumn,
		      "UPROPERTY '" + Property.Name + "' is a C array, which is not supported; use TArray");
		return;
	}
	if (Property.Type.bReference || Property.Type.bRValueReference)
	{
		Error(Property.Type.Line, Property.Type.Column,
		      "UPROPERTY of type '" + Property.Type.DeclaredSpelling() +
		          "' is not supported; a reflected member holds a value or an object pointer, not a reference");
		return;
	}
	const FTypeResolver::FResult Result = Resolver.Resolve(Property.Type);
	if (!Result.bSupported)
	{
		Error(Property.Type.Line, Property.Type.Column,
		      "UPROPERTY of type '" + Property.Type.DeclaredSpelling() + "' is not supported; " + Result.Advice);
		return;
	}
	Property.Resolved = Result.Type;
	FSpecifierMapper(File, Diagnostics).MapProperty(Property, Owner);
}

void FHeaderChecker::CheckFunction(FFunctionDesc& Function, const FClassDesc& Class)
{
	FSpecifierMapper(File, Diagnostics).MapFunction(Function);
	if (Function.bIsEvent && Function.bStatic)
	{
		Error(Function.Line, Function.Column, "the BlueprintImplementableEvent '" + Function.Name + "' cannot be static");
	}
	if (Function.bIsEvent && Function.bVirtual)
	{
		Error(Function.Line, Function.Column,
		      "the BlueprintImplementableEvent '" + Function.Name + "' cannot be virtual; its body is generated and calls the blueprint");
	}
	const std::string What = "UFUNCTION '" + Class.Name + "::" + Function.Name + "'";
	for (FPropertyDesc& Parameter : Function.Parameters)
	{
		CheckParameter(Parameter, What);
	}
	CheckReturnValue(Function, What);
	CheckFunctionFlags(Function);
}

void FHeaderChecker::CheckFunctionFlags(FFunctionDesc& Function)
{
	if (!Function.bIsEvent)
	{
		Function.Flags.Add("FUNC_Native");
		if (!Function.bVirtual)
		{
			Function.Flags.Add("FUNC_Final");
		}
	}
	switch (Function.Access)
	{
		case EAccessSpecifier::Public:
			Function.Flags.Add("FUNC_Public");
			break;
		case EAccessSpecifier::Protected:
			Function.Flags.Add("FUNC_Protected");
			break;
		case EAccessSpecifier::Private:
			Function.Flags.Add("FUNC_Private");
			break;
	}
	if (Function.bStatic)
	{
		Function.Flags.Add("FUNC_Static");
	}
	if (Function.bConst)
	{
		Function.Flags.Add("FUNC_Const");
	}
	bool bHasDefaults = false;
	for (const FPropertyDesc& Parameter : Function.Parameters)
	{
		if (Parameter.IsOutParameter())
		{
			Function.Flags.Add("FUNC_HasOutParms");
		}
		else if (Parameter.bHasDefault || HasImplicitDefaults(Parameter.Type))
		{
			bHasDefaults = true;
		}
	}
	if (bHasDefaults && Function.Flags.Has("FUNC_BlueprintCallable"))
	{
		Function.Flags.Add("FUNC_HasDefaults");
	}
}

void FHeaderChecker::CheckReturnValue(FFunctionDesc& Function, const std::string& What)
{
	if (Function.ReturnType.IsVoid())
	{
		return;
	}
	FTypeDesc Decayed = Function.ReturnType;
	if (Decayed.PointerCount == 0)
	{
		Decayed.bConst = false;
	}
	Decayed.bReference = false;
	if (Function.ReturnType.bRValueReference || (Function.ReturnType.bReference && !Function.ReturnType.bConst))
	{
		Error(Function.ReturnType.Line, Function.ReturnType.Column,
		      "the " + What + " returns '" + Function.ReturnType.DeclaredSpelling() + "'; return a value or a const reference");
		return;
	}
	const FTypeResolver::FResult Result = Resolver.Resolve(Decayed);
	if (!Result.bSupported)
	{
		Error(Function.ReturnType.Line, Function.ReturnType.Column,
		      "the return type '" + Function.ReturnType.DeclaredSpelling() + "' of the " + What + " is not supported; " + Result.Advice);
		return;
	}
	FPropertyDesc ReturnValue;
	ReturnValue.Name = "ReturnValue";
	ReturnValue.Type = Decayed;
	ReturnValue.Line = Function.ReturnType.Line;
	ReturnValue.Column = Function.ReturnType.Column;
	ReturnValue.bIsReturnValue = true;
	ReturnValue.Resolved = Result.Type;
	ReturnValue.Flags.Add("CPF_Parm");
	ReturnValue.Flags.Add("CPF_OutParm");
	ReturnValue.Flags.Add("CPF_ReturnParm");
	Function.ReturnValue = ReturnValue;
}

void FHeaderChecker::CheckParameter(FPropertyDesc& Parameter, const std::string& What)
{
	if (Parameter.Name == "Parms" || Parameter.Name == "ReturnValue")
	{
		Error(Parameter.Line, Parameter.Column,
		      "the parameter name '" + Parameter.Name + "' of the " + What + " is used by the generated code; rename the parameter");
	}
	if (Parameter.ArrayLine != 0)
	{
		Error(Parameter.ArrayLine, Parameter.ArrayColumn,
		      "the parameter '" + Parameter.Name + "' of the " + What + " is a C array, which is not supported; use TArray");
		return;
	}
	FTypeDesc Decayed = Parameter.Type;
	if (Decayed.PointerCount == 0)
	{
		Decayed.bConst = false;
	}
	Decayed.bReference = false;
	const FTypeResolver::FResult Result = Resolver.Resolve(Decayed);
	if (!Result.bSupported)
	{
		Error(Parameter.Type.Line, Parameter.Type.Column,
		      "the parameter '" + Parameter.Name + "' of the " + What + " has the unsupported type '" + Parameter.Type.DeclaredSpelling() +
		          "'; " + Result.Advice);
		return;
	}
	Parameter.Resolved = Result.Type;
	Parameter.Flags.Add("CPF_Parm");
	if (Parameter.Type.bReference && Parameter.Type.bConst)
	{
		Parameter.Flags.Add("CPF_ConstParm");
		Parameter.Flags.Add("CPF_ReferenceParm");
	}
	else if (Parameter.Type.bReference)
	{
		Parameter.Flags.Add("CPF_OutParm");
		Parameter.Flags.Add("CPF_ReferenceParm");
	}
}

void FHeaderChecker::CheckPrefix(const std::string& Name, const std::string& Prefixes, const std::string& What, int Line, int Column)
{
	const bool bPrefixed =
	    Name.size() > 1 && Prefixes.find(Name[0]) != std::string::npos && std::isupper(static_cast<unsigned char>(Name[1]));
	if (!bPrefixed)
	{
		std::string Expected;
		for (const char Prefix : Prefixes)
		{
			Expected += (Expected.empty() ? "" : " or ") + std::string(1, Prefix);
		}
		Error(Line, Column,
		      "the " + What + " '" + Name + "' needs the prefix " + Expected + " followed by its name, as in " +
		          std::string(1, Prefixes[0]) + "Name");
	}
}

void FHeaderChecker::Error(int Line, int Column, const std::string& Message)
{
	Diagnostics.Error(File, Line, Column, Message);
}
