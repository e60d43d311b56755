/*
 * Writes the C++ source text of the FPropertyParams constants that describe the properties of one
 * container. WriteAll emits the constants of each property and then an array of pointers to them;
 * WriteProperty works out the variable, flags and offset, and WriteParams prints the initializer.
 * VariableName is used for both the constant and its array entry, so the two always agree.
 */
#include "PropertyParamsWriter.h"

#include "CodeNames.h"

#include <iterator>

#include <set>

FPropertyParamsWriter::FPropertyParamsWriter(const std::string& InContainer) : Container(InContainer) {}

// The reserved words are names that generated code uses itself; WriteAll, for one, declares
// "Properties". A property called "Functions" therefore becomes "NewProp_Functions", and other
// names are kept.
std::string FPropertyParamsWriter::VariableName(const std::string& PropertyName)
{
	static const std::set<std::string> Reserved = {
	    "Properties", "Functions", "ClassParams", "StructParams", "FunctionParams", "EnumParams", "Enumerators", "Parms",
	};
	return Reserved.contains(PropertyName) ? "NewProp_" + PropertyName : PropertyName;
}

void FPropertyParamsWriter::WriteAll(FCodeWriter& Writer, const std::vector<const FPropertyDesc*>& Properties) const
{
	// C++ has no arrays without elements, so for an empty list no Properties array is written at
	// all.
	if (Properties.empty())
	{
		return;
	}
	for (const FPropertyDesc* Property : Properties)
	{
		WriteProperty(Writer, *Property);
		Writer.Blank();
	}
	Writer.Line("\tstatic constexpr const UE::CodeGen::FPropertyParams* Properties[] = {");
	for (const FPropertyDesc* Property : Properties)
	{
		Writer.Line("\t\t&" + VariableName(Property->Name) + ",");
	}
	Writer.Line("\t};");
	Writer.Blank();
}

// The element type of a container gets its own constant with the suffix "_Inner". It is written
// first because the outer constant takes its address.
void FPropertyParamsWriter::WriteProperty(FCodeWriter& Writer, const FPropertyDesc& Property) const
{
	const std::string Variable = VariableName(Property.Name);
	Writer.Line("\t// " + Property.Name);
	std::string Inner;
	if (!Property.Resolved.Inner.empty())
	{
		Inner = Variable + "_Inner";
		// An element has no fixed place in the container object, so its offset is "0", and it
		// carries InnerFlags instead of the property's own flags.
		WriteParams(Writer, Inner, Property.Name, Property.Resolved.Inner.front(), Property.InnerFlags.Format(), "0", std::string());
	}
	// The offset uses the real member name, not Variable, which may carry the "NewProp_" prefix.
	const std::string Offset = "STRUCT_OFFSET(" + Container + ", " + Property.Name + ")";
	WriteParams(Writer, Variable, Property.Name, Property.Resolved, Property.Flags.Format(), Offset, Inner);
}

// The fields are written as designated initializers, which C++ requires in the order of the
// struct's members. Keep that order when adding one.
void FPropertyParamsWriter::WriteParams(FCodeWriter& Writer, const std::string& Variable, const std::string& Name,
                                        const FPropertyType& Type, const std::string& Flags, const std::string& Offset,
                                        const std::string& Inner) const
{
	Writer.Line("\tstatic inline const UE::CodeGen::FPropertyParams " + Variable + " = {");
	Writer.Line("\t\t.Name = \"" + Name + "\",");
	Writer.Line("\t\t.Kind = UE::CodeGen::EPropertyKind::" + std::string(KindName(Type.Kind)) + ",");
	Writer.Line("\t\t.PropertyFlags = " + Flags + ",");
	Writer.Line("\t\t.Offset = " + Offset + ",");
	Writer.Line("\t\t.Ops = &UE::CodeGen::TypeOps<" + Type.CppType.DecayedSpelling() + ">,");
	for (const std::string& Function : TypeFunctions(Type))
	{
		Writer.Line("\t\t." + Function + ",");
	}
	if (!Inner.empty())
	{
		Writer.Line("\t\t.Inner = &" + Inner + ",");
	}
	Writer.Line("\t};");
}

// Returns the initializers that link a property to the class, struct, enumeration or signature it
// refers to. They are addresses of functions, not calls. Kinds that refer to no other type, such
// as numbers and strings, return an empty list.
std::vector<std::string> FPropertyParamsWriter::TypeFunctions(const FPropertyType& Type)
{
	const std::string ClassOf = "&" + Type.TypeName + "::StaticClass";
	const std::string MetaClassOf = "&" + Type.MetaClass + "::StaticClass";
	switch (Type.Kind)
	{
		case EPropertyKind::Object:
		case EPropertyKind::WeakObject:
		case EPropertyKind::SoftObject:
			return {"ClassFunc = " + ClassOf};
		case EPropertyKind::Class:
			// A class property names two classes: the one its value is an instance of, and the one
			// that limits which classes it may hold.
			return {"ClassFunc = " + ClassOf, "MetaClassFunc = " + MetaClassOf};
		case EPropertyKind::SoftClass:
			return {"MetaClassFunc = " + MetaClassOf};
		case EPropertyKind::Struct:
			return {"StructFunc = &StaticStruct<" + Type.TypeName + ">"};
		case EPropertyKind::Enum:
			return {"EnumFunc = &StaticEnum<" + Type.TypeName + ">"};
		case EPropertyKind::Byte:
			// A byte that stands for an enumeration: TEnumAsByte<>.
			if (!Type.TypeName.empty())
			{
				return {"EnumFunc = &StaticEnum<" + Type.TypeName + ">"};
			}
			return {};
		case EPropertyKind::Delegate:
		case EPropertyKind::MulticastDelegate:
			return {"SignatureFunc = &" + FCodeNames::DelegateFunction(Type.Module, Type.TypeName)};
		default:
			return {};
	}
}

std::string_view FPropertyParamsWriter::KindName(EPropertyKind Kind)
{
	// In the order of EPropertyKind.
	static constexpr std::string_view Names[] = {
	    "Bool",
	    "Int8",
	    "Byte",
	    "Int16",
	    "UInt16",
	    "Int",
	    "UInt32",
	    "Int64",
	    "UInt64",
	    "Float",
	    "Double",
	    "Str",
	    "Name",
	    "Text",
	    "Enum",
	    "Struct",
	    "Object",
	    "WeakObject",
	    "SoftObject",
	    "Class",
	    "SoftClass",
	    "Delegate",
	    "MulticastDelegate",
	    "Array",
	};
	// This compares the number of entries and not their order, so a reordered enum needs the same
	// change in Names.
	static_assert(std::size(Names) == size_t(EPropertyKind::Array) + 1, "every kind needs its spelling");
	return Names[size_t(Kind)];
}
