/*
 * Decides which property kind a parsed C++ type maps to, or explains why it has none. Resolve
 * dispatches on the outer shape of the type to the pointer, template or plain-name case, and
 * arrays call it again for their element. Each path ends in one of three results: Supported fills
 * in the property type, Unsupported carries advice only, and Unknown also points at the type that
 * wasn't found. The registry is only read, so it must be filled before types are resolved.
 */
#include "TypeResolver.h"

namespace
{
	struct FBuiltin
	{
		const char* Name;
		EPropertyKind Kind;
	};

	constexpr FBuiltin Builtins[] = {
	    {"bool", EPropertyKind::Bool},     {"int8", EPropertyKind::Int8},     {"uint8", EPropertyKind::Byte},
	    {"int16", EPropertyKind::Int16},   {"uint16", EPropertyKind::UInt16}, {"int32", EPropertyKind::Int},
	    {"uint32", EPropertyKind::UInt32}, {"int64", EPropertyKind::Int64},   {"uint64", EPropertyKind::UInt64},
	    {"float", EPropertyKind::Float},   {"double", EPropertyKind::Double}, {"FString", EPropertyKind::Str},
	    {"FName", EPropertyKind::Name},    {"FText", EPropertyKind::Text},
	};

	// These spellings are recognised only to be refused with advice naming the sized type.
	// Multi-word entries must match the single-space form that FTypeParser builds, such as
	// "unsigned long long".
	struct FSizedAlternative
	{
		const char* Spelling;
		const char* Sized;
	};

	// C++ spellings that have a sized engine equivalent.
	constexpr FSizedAlternative SizedAlternatives[] = {
	    {"int", "int32"},
	    {"signed", "int32"},
	    {"signed int", "int32"},
	    {"long", "int32"},
	    {"long int", "int32"},
	    {"int32_t", "int32"},
	    {"unsigned", "uint32"},
	    {"unsigned int", "uint32"},
	    {"unsigned long", "uint32"},
	    {"uint32_t", "uint32"},
	    {"short", "int16"},
	    {"short int", "int16"},
	    {"unsigned short", "uint16"},
	    {"char", "int8"},
	    {"signed char", "int8"},
	    {"unsigned char", "uint8"},
	    {"long long", "int64"},
	    {"int64_t", "int64"},
	    {"unsigned long long", "uint64"},
	    {"uint64_t", "uint64"},
	};

	// Const isn't tested, so "const UFoo" still counts as a plain name.
	bool IsPlainName(const FTypeDesc& Type)
	{
		return !Type.bHasTemplateArguments && Type.PointerCount == 0 && !Type.bReference && !Type.bRValueReference;
	}

	// Names of the language and the engine that are never a reflected declaration.
	bool IsBuiltinName(const std::string& Name)
	{
		for (const FBuiltin& Builtin : Builtins)
		{
			if (Name == Builtin.Name)
			{
				return true;
			}
		}
		for (const FSizedAlternative& Alternative : SizedAlternatives)
		{
			if (Name == Alternative.Spelling)
			{
				return true;
			}
		}
		return Name == "void";
	}

	const char* AnnotationFor(const std::string& Keyword)
	{
		return Keyword == "enum" ? "UENUM()" : Keyword == "class" ? "UCLASS() and GENERATED_BODY()" : "USTRUCT() and GENERATED_BODY()";
	}
}

FTypeResolver::FTypeResolver(const FTypeRegistry& InRegistry) : Registry(InRegistry) {}

// A type found in the headers without an annotation gets its location and the macro to add; for
// any other name the message suggests declaring it or adding a module dependency.
std::string FTypeResolver::UnknownMessage(const std::string& Name) const
{
	const std::string Start = "unknown type '" + Name + "'; ";
	if (const FPlainTypeDesc* Plain = Registry.FindPlain(Name))
	{
		return Start + "the " + Plain->Keyword + " at " + Plain->Location.Format() + " is not reflected: give it " +
		       AnnotationFor(Plain->Keyword);
	}
	const std::string& Module = Registry.GetModule();
	return Start + "no reflected type of that name is declared in the module " + Module +
	       " or in the modules it depends on: declare it with USTRUCT(), UCLASS() or UENUM(), or add the module that declares it "
	       "to the DEPENDS of " +
	       Module;
}

FTypeResolver::FResult FTypeResolver::Resolve(const FTypeDesc& Type) const
{
	// The order matters: pointers are tested before templates so that "TArray<int32>*" is refused
	// as a pointer rather than resolved as an array. A plain reference isn't tested at all: "const
	// FString&" resolves as FString, and its qualifiers survive in CppType.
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
	const FKnownType* Known = Registry.Find(Type.Name);
	// Builtin names aren't in the registry, so without this test "int32*" would be reported as an
	// unknown type instead of an unsupported pointer.
	if (!Known && !IsBuiltinName(Type.Name))
	{
		return Unknown(Type);
	}
	if (!Known || Known->Kind != EKnownKind::Class)
	{
		return Unsupported("only pointers to UObject classes are reflected; hold structures by value");
	}
	// "UClass*" is a class reference, not an ordinary object pointer. It names no narrower class,
	// so the meta class is UObject, the root.
	if (Type.Name == "UClass")
	{
		FResult Result = Supported(Type, EPropertyKind::Class, "UClass");
		Result.Type.MetaClass = "UObject";
		return Result;
	}
	return Supported(Type, EPropertyKind::Object, Type.Name);
}

FTypeResolver::FResult FTypeResolver::ResolveTemplate(const FTypeDesc& Type) const
{
	struct FObjectTemplate
	{
		const char* Name;
		EPropertyKind Kind;
	};
	static constexpr FObjectTemplate ObjectTemplates[] = {
	    {"TObjectPtr", EPropertyKind::Object}, {"TWeakObjectPtr", EPropertyKind::WeakObject}, {"TSoftObjectPtr", EPropertyKind::SoftObject},
	    {"TSubclassOf", EPropertyKind::Class}, {"TSoftClassPtr", EPropertyKind::SoftClass},
	};
	if (Type.Name == "TArray")
	{
		return ResolveArray(Type);
	}
	// These templates share one shape, a single class argument, and differ only in the property
	// kind they produce.
	for (const FObjectTemplate& Template : ObjectTemplates)
	{
		if (Type.Name == Template.Name)
		{
			return ResolveObjectTemplate(Type, Template.Kind);
		}
	}
	if (Type.Name == "TEnumAsByte")
	{
		return ResolveEnumAsByte(Type);
	}
	if (Type.Name == "TMap" || Type.Name == "TSet")
	{
		return Unsupported("use TArray or a USTRUCT");
	}
	return Unsupported(
	    "the supported templates are TArray, TObjectPtr, TWeakObjectPtr, TSoftObjectPtr, TSubclassOf, TSoftClassPtr and TEnumAsByte");
}

FTypeResolver::FResult FTypeResolver::ResolveEnumAsByte(const FTypeDesc& Type) const
{
	// The count is tested first because TemplateArguments[0] doesn't exist for "TEnumAsByte<>".
	if (Type.TemplateArguments.size() != 1 || !IsPlainName(Type.TemplateArguments[0]))
	{
		return Unsupported("TEnumAsByte takes one reflected enumeration");
	}
	const FTypeDesc& Enum = Type.TemplateArguments[0];
	const FKnownType* Known = Registry.Find(Enum.Name);
	if (!Known && !IsBuiltinName(Enum.Name))
	{
		return Unknown(Enum);
	}
	// Reached with Known null only for builtins such as "uint8", which exist but aren't
	// enumerations.
	if (!Known || (Known->Kind != EKnownKind::Enum && Known->Kind != EKnownKind::NamespacedEnum))
	{
		return Unsupported("TEnumAsByte takes one reflected enumeration");
	}
	// The engine holds it in a byte property that knows its enumeration.
	return Supported(Type, EPropertyKind::Byte, Enum.Name);
}

FTypeResolver::FResult FTypeResolver::ResolveArray(const FTypeDesc& Type) const
{
	if (Type.TemplateArguments.size() != 1)
	{
		return Unsupported("TArray takes one element type and the default allocator");
	}
	const FTypeDesc& Element = Type.TemplateArguments[0];
	// Resolve would accept a nested TArray as an element, so it has to be stopped here.
	if (Element.Name == "TArray" && Element.bHasTemplateArguments)
	{
		return Unsupported("arrays of arrays are not reflected; wrap the inner array in a USTRUCT");
	}
	// Const is refused for pointers too, so "TArray<const UFoo*>" is not supported.
	if (Element.bConst || Element.bReference)
	{
		return Unsupported("array elements are plain values");
	}
	FResult Inner = Resolve(Element);
	if (!Inner.bSupported)
	{
		// The element's own result is passed on unchanged, so the advice and the Unknown pointer
		// concern the element and not the array.
		return Inner;
	}
	FResult Result = Supported(Type, EPropertyKind::Array);
	// The array's property type owns its element's type as the one entry of Inner: "TArray<int32>"
	// gives kind Array with an Inner of kind Int.
	Result.Type.Inner.push_back(std::move(Inner.Type));
	return Result;
}

FTypeResolver::FResult FTypeResolver::ResolveObjectTemplate(const FTypeDesc& Type, EPropertyKind Kind) const
{
	const std::string Example = Type.Name + "<UObject>";
	if (Type.TemplateArguments.size() != 1)
	{
		return Unsupported(Type.Name + " takes one UObject class such as " + Example);
	}
	const FTypeDesc& Pointee = Type.TemplateArguments[0];
	if (!IsPlainName(Pointee))
	{
		return Unsupported(Type.Name + " takes a UObject class such as " + Example);
	}
	// Separates a name nobody declared, which gets the unknown-type message, from one that exists
	// but isn't a class, such as "int32" or a structure, which gets the advice below.
	if (!Registry.Find(Pointee.Name) && !IsBuiltinName(Pointee.Name))
	{
		return Unknown(Pointee);
	}
	if (!Registry.FindClass(Pointee.Name))
	{
		return Unsupported(Type.Name + " takes a UObject class such as " + Example);
	}
	// For class references the property's type is UClass itself and the argument becomes the meta
	// class: "TSubclassOf<AFoo>" gives TypeName "UClass" and MetaClass "AFoo", while
	// "TObjectPtr<AFoo>" gives TypeName "AFoo" and leaves MetaClass unset.
	const bool bClassReference = Kind == EPropertyKind::Class || Kind == EPropertyKind::SoftClass;
	FResult Result = Supported(Type, Kind, bClassReference ? "UClass" : Pointee.Name);
	if (bClassReference)
	{
		Result.Type.MetaClass = Pointee.Name;
	}
	return Result;
}

FTypeResolver::FResult FTypeResolver::ResolveNamed(const FTypeDesc& Type) const
{
	// Builtins and their alternatives are matched before the registry, so a reflected type that
	// shares such a name is never reached from here.
	for (const FBuiltin& Builtin : Builtins)
	{
		if (Type.Name == Builtin.Name)
		{
			return Supported(Type, Builtin.Kind);
		}
	}
	for (const FSizedAlternative& Alternative : SizedAlternatives)
	{
		if (Type.Name == Alternative.Spelling)
		{
			return Unsupported(std::string("use ") + Alternative.Sized);
		}
	}
	if (Type.Name == "void")
	{
		return Unsupported("void holds no value");
	}
	const FKnownType* Known = Registry.Find(Type.Name);
	if (!Known)
	{
		return Unknown(Type);
	}
	switch (Known->Kind)
	{
		case EKnownKind::Enum:
		case EKnownKind::NamespacedEnum:
			return Supported(Type, EPropertyKind::Enum, Type.Name);
		case EKnownKind::Struct:
			return Supported(Type, EPropertyKind::Struct, Type.Name);
		case EKnownKind::Delegate:
		case EKnownKind::MulticastDelegate:
		{
			FResult Result = Supported(
			    Type, Known->Kind == EKnownKind::Delegate ? EPropertyKind::Delegate : EPropertyKind::MulticastDelegate, Type.Name);
			// A delegate may come from a dependency's manifest, so the module that declares it is
			// recorded with the type.
			Result.Type.Module = Known->Module;
			return Result;
		}
		case EKnownKind::Class:
			// Leaves the switch for the advice below: a class can't be held by value.
			break;
	}
	return Unsupported("objects are held by pointer: use " + Type.Name + "* or TObjectPtr<" + Type.Name + ">");
}

FTypeResolver::FResult FTypeResolver::Supported(const FTypeDesc& Type, EPropertyKind Kind, const std::string& TypeName) const
{
	FResult Result;
	Result.bSupported = true;
	Result.Type.Kind = Kind;
	// The type is kept as declared, const and reference included, beside the resolved kind.
	Result.Type.CppType = Type;
	Result.Type.TypeName = TypeName;
	return Result;
}

// bSupported isn't set here or in Unknown; both rely on its default, which ResolveArray reads as
// failure.
FTypeResolver::FResult FTypeResolver::Unsupported(const std::string& Advice) const
{
	FResult Result;
	Result.Advice = Advice;
	return Result;
}

FTypeResolver::FResult FTypeResolver::Unknown(const FTypeDesc& Type) const
{
	FResult Result;
	// Points into the caller's FTypeDesc, possibly at a nested template argument, so that
	// description must outlive the result.
	Result.Unknown = &Type;
	Result.Advice = UnknownMessage(Type.Name);
	return Result;
}
