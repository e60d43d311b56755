#include "TypeResolver.h"

#include "CodeNames.h"

#include <cctype>

namespace
{
	struct FBuiltin
	{
		const char* Name;
		const char* Kind;
	};

	constexpr FBuiltin Builtins[] = {
	    {"bool", "Bool"},     {"int8", "Int8"},     {"uint8", "Byte"},  {"int16", "Int16"},   {"uint16", "UInt16"},
	    {"int32", "Int"},     {"uint32", "UInt32"}, {"int64", "Int64"}, {"uint64", "UInt64"}, {"float", "Float"},
	    {"double", "Double"}, {"FString", "Str"},   {"FName", "Name"},  {"FText", "Text"},
	};

	// C++ spellings that have a sized engine equivalent.
	std::string SizedAlternative(const std::string& Name)
	{
		if (Name == "int" || Name == "signed" || Name == "signed int" || Name == "long" || Name == "long int")
		{
			return "int32";
		}
		if (Name == "unsigned" || Name == "unsigned int" || Name == "unsigned long")
		{
			return "uint32";
		}
		if (Name == "short" || Name == "short int")
		{
			return "int16";
		}
		if (Name == "unsigned short")
		{
			return "uint16";
		}
		if (Name == "char" || Name == "signed char")
		{
			return "int8";
		}
		if (Name == "unsigned char")
		{
			return "uint8";
		}
		if (Name == "long long" || Name == "int64_t")
		{
			return "int64";
		}
		if (Name == "unsigned long long" || Name == "uint64_t")
		{
			return "uint64";
		}
		if (Name == "int32_t")
		{
			return "int32";
		}
		if (Name == "uint32_t")
		{
			return "uint32";
		}
		return std::string();
	}

	bool HasPrefix(const std::string& Name, char Prefix)
	{
		return Name.size() > 1 && Name[0] == Prefix && std::isupper(static_cast<unsigned char>(Name[1]));
	}

	const std::string SupportedTypes =
	    "reflected types are bool, the sized integers (int32, uint8, ...), float, double, FString, FName, FText, "
	    "reflected enums and structs, object pointers (UFoo*, TObjectPtr, TWeakObjectPtr, TSoftObjectPtr, TSubclassOf), "
	    "dynamic delegates and TArray of these";
}

FTypeResolver::FTypeResolver(const std::string& InModule) : Module(InModule) {}

void FTypeResolver::AddEnum(const std::string& CppType)
{
	Enums.insert(CppType);
}

void FTypeResolver::AddStruct(const std::string& Name)
{
	Structs.insert(Name);
}

void FTypeResolver::AddDelegate(const std::string& Name, bool bMulticast)
{
	Delegates[Name] = bMulticast;
}

bool FTypeResolver::IsObjectClassName(const std::string& Name)
{
	return HasPrefix(Name, 'U') || HasPrefix(Name, 'A');
}

FTypeResolver::FResult FTypeResolver::Resolve(const FTypeDesc& Type) const
{
	if (Type.bRValueReference)
	{
		return Unsupported("pass by value or by reference");
	}
	if (Type.PointerCount > 0)
	{
		return ResolvePointer(Type);
	}
	if (Type.bHasTemplateArguments)
	{
		return ResolveTemplate(Type);
	}
	return ResolveNamed(Type);
}

FTypeResolver::FResult FTypeResolver::ResolvePointer(const FTypeDesc& Type) const
{
	if (Type.PointerCount > 1 || Type.bHasTemplateArguments)
	{
		return Unsupported("only single pointers to UObject classes are reflected");
	}
	FPropertyType Result;
	Result.OpsType = Type.DecayedSpelling();
	if (Type.Name == "UClass")
	{
		Result.Kind = "Class";
		Result.ClassFunc = "&UClass::StaticClass";
		Result.MetaClassFunc = "&UObject::StaticClass";
		return Supported(Result);
	}
	if (!IsObjectClassName(Type.Name))
	{
		return Unsupported("only pointers to UObject classes are reflected; hold structures by value");
	}
	Result.Kind = "Object";
	Result.ClassFunc = "&" + Type.Name + "::StaticClass";
	return Supported(Result);
}

FTypeResolver::FResult FTypeResolver::ResolveTemplate(const FTypeDesc& Type) const
{
	if (Type.Name == "TArray")
	{
		return ResolveArray(Type);
	}
	if (Type.Name == "TObjectPtr")
	{
		return ResolveObjectTemplate(Type, "Object");
	}
	if (Type.Name == "TWeakObjectPtr")
	{
		return ResolveObjectTemplate(Type, "WeakObject");
	}
	if (Type.Name == "TSoftObjectPtr")
	{
		return ResolveObjectTemplate(Type, "SoftObject");
	}
	if (Type.Name == "TSubclassOf")
	{
		return ResolveObjectTemplate(Type, "Class");
	}
	if (Type.Name == "TEnumAsByte")
	{
		if (Type.TemplateArguments.size() != 1 || !IsEnumName(Type.TemplateArguments[0].Name) ||
		    Type.TemplateArguments[0].bHasTemplateArguments || Type.TemplateArguments[0].PointerCount > 0)
		{
			return Unsupported("TEnumAsByte takes one reflected enumeration");
		}
		FPropertyType Result;
		Result.Kind = "Enum";
		Result.OpsType = Type.DecayedSpelling();
		Result.EnumFunc = "&StaticEnum<" + Type.TemplateArguments[0].Name + ">";
		return Supported(Result);
	}
	if (Type.Name == "TMap" || Type.Name == "TSet")
	{
		return Unsupported("use TArray or a USTRUCT");
	}
	return Unsupported("the supported templates are TArray, TObjectPtr, TWeakObjectPtr, TSoftObjectPtr, TSubclassOf and TEnumAsByte");
}

FTypeResolver::FResult FTypeResolver::ResolveArray(const FTypeDesc& Type) const
{
	if (Type.TemplateArguments.size() != 1)
	{
		return Unsupported("TArray takes one element type and the default allocator");
	}
	const FTypeDesc& Element = Type.TemplateArguments[0];
	if (Element.Name == "TArray" && Element.bHasTemplateArguments)
	{
		return Unsupported("arrays of arrays are not reflected; wrap the inner array in a USTRUCT");
	}
	if (Element.bConst || Element.bReference)
	{
		return Unsupported("array elements are plain values");
	}
	FResult Inner = Resolve(Element);
	if (!Inner.bSupported)
	{
		return Inner;
	}
	FPropertyType Result;
	Result.Kind = "Array";
	Result.OpsType = Type.DecayedSpelling();
	Result.Inner.push_back(Inner.Type);
	return Supported(Result);
}

FTypeResolver::FResult FTypeResolver::ResolveObjectTemplate(const FTypeDesc& Type, const std::string& Kind) const
{
	if (Type.TemplateArguments.size() != 1)
	{
		return Unsupported(Type.Name + " takes one UObject class");
	}
	const FTypeDesc& Pointee = Type.TemplateArguments[0];
	if (!IsObjectClassName(Pointee.Name) || Pointee.bHasTemplateArguments || Pointee.PointerCount > 0 || Pointee.bReference)
	{
		return Unsupported(Type.Name + " takes a UObject class such as " + Type.Name + "<UObject>");
	}
	FPropertyType Result;
	Result.Kind = Kind;
	Result.OpsType = Type.DecayedSpelling();
	if (Kind == "Class")
	{
		Result.ClassFunc = "&UClass::StaticClass";
		Result.MetaClassFunc = "&" + Pointee.Name + "::StaticClass";
	}
	else
	{
		Result.ClassFunc = "&" + Pointee.Name + "::StaticClass";
	}
	return Supported(Result);
}

FTypeResolver::FResult FTypeResolver::ResolveNamed(const FTypeDesc& Type) const
{
	FPropertyType Result;
	Result.OpsType = Type.DecayedSpelling();
	for (const FBuiltin& Builtin : Builtins)
	{
		if (Type.Name == Builtin.Name)
		{
			Result.Kind = Builtin.Kind;
			return Supported(Result);
		}
	}
	const std::string Alternative = SizedAlternative(Type.Name);
	if (!Alternative.empty())
	{
		return Unsupported("use " + Alternative);
	}
	if (IsEnumName(Type.Name))
	{
		Result.Kind = "Enum";
		Result.EnumFunc = "&StaticEnum<" + Type.Name + ">";
		return Supported(Result);
	}
	if (const auto Delegate = Delegates.find(Type.Name); Delegate != Delegates.end())
	{
		Result.Kind = Delegate->second ? "MulticastDelegate" : "Delegate";
		Result.SignatureFunc = "&" + FCodeNames::DelegateFunction(Module, Type.Name);
		return Supported(Result);
	}
	if (Structs.contains(Type.Name) || (HasPrefix(Type.Name, 'F') && Type.Name.find("::") == std::string::npos))
	{
		Result.Kind = "Struct";
		Result.StructFunc = "&StaticStruct<" + Type.Name + ">";
		return Supported(Result);
	}
	if (Type.Name == "UClass" || IsObjectClassName(Type.Name))
	{
		return Unsupported("objects are held by pointer: use " + Type.Name + "* or TObjectPtr<" + Type.Name + ">");
	}
	if (Type.Name == "void")
	{
		return Unsupported("void holds no value");
	}
	return Unsupported(SupportedTypes);
}

bool FTypeResolver::IsEnumName(const std::string& Name) const
{
	if (Enums.contains(Name))
	{
		return true;
	}
	// Another module's enumeration: "EFoo" or the namespaced form "EFoo::Type".
	const size_t Scope = Name.find("::");
	const std::string Outer = Name.substr(0, Scope);
	return HasPrefix(Outer, 'E') && (Scope == std::string::npos || Name.substr(Scope) == "::Type");
}

FTypeResolver::FResult FTypeResolver::Supported(FPropertyType Type) const
{
	FResult Result;
	Result.bSupported = true;
	Result.Type = std::move(Type);
	return Result;
}

FTypeResolver::FResult FTypeResolver::Unsupported(const std::string& Advice) const
{
	FResult Result;
	Result.Advice = Advice;
	return Result;
}
