#include "PropertyParamsWriter.h"

#include <set>

FPropertyParamsWriter::FPropertyParamsWriter(const std::string& InContainer) : Container(InContainer) {}

std::string FPropertyParamsWriter::VariableName(const std::string& PropertyName)
{
	static const std::set<std::string> Reserved = {
	    "Properties", "Functions", "ClassParams", "StructParams", "FunctionParams", "EnumParams", "Enumerators", "Parms",
	};
	return Reserved.contains(PropertyName) ? "NewProp_" + PropertyName : PropertyName;
}

void FPropertyParamsWriter::WriteAll(FCodeWriter& Writer, const std::vector<const FPropertyDesc*>& Properties) const
{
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

void FPropertyParamsWriter::WriteProperty(FCodeWriter& Writer, const FPropertyDesc& Property) const
{
	const std::string Variable = VariableName(Property.Name);
	Writer.Line("\t// " + Property.Name);
	std::string Inner;
	if (!Property.Resolved.Inner.empty())
	{
		Inner = Variable + "_Inner";
		WriteParams(Writer, Inner, Property.Name, Property.Resolved.Inner.front(), Property.InnerFlags.Format(), "0", std::string());
	}
	const std::string Offset = "STRUCT_OFFSET(" + Container + ", " + Property.Name + ")";
	WriteParams(Writer, Variable, Property.Name, Property.Resolved, Property.Flags.Format(), Offset, Inner);
}

void FPropertyParamsWriter::WriteParams(FCodeWriter& Writer, const std::string& Variable, const std::string& Name,
                                        const FPropertyType& Type, const std::string& Flags, const std::string& Offset,
                                        const std::string& Inner) const
{
	Writer.Line("\tstatic inline const UE::CodeGen::FPropertyParams " + Variable + " = {");
	Writer.Line("\t\t.Name = \"" + Name + "\",");
	Writer.Line("\t\t.Kind = UE::CodeGen::EPropertyKind::" + Type.Kind + ",");
	Writer.Line("\t\t.PropertyFlags = " + Flags + ",");
	Writer.Line("\t\t.Offset = " + Offset + ",");
	Writer.Line("\t\t.Ops = &UE::CodeGen::TypeOps<" + Type.OpsType + ">,");
	const std::pair<const char*, const std::string*> Functions[] = {
	    {"ClassFunc", &Type.ClassFunc}, {"MetaClassFunc", &Type.MetaClassFunc}, {"StructFunc", &Type.StructFunc},
	    {"EnumFunc", &Type.EnumFunc},   {"SignatureFunc", &Type.SignatureFunc},
	};
	for (const auto& [Field, Value] : Functions)
	{
		if (!Value->empty())
		{
			Writer.Line(std::string("\t\t.") + Field + " = " + *Value + ",");
		}
	}
	if (!Inner.empty())
	{
		Writer.Line("\t\t.Inner = &" + Inner + ",");
	}
	Writer.Line("\t};");
}
