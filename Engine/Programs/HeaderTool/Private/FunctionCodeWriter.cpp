/*
 * Writes the generated C++ for one reflected function: the thunk that unpacks a call's arguments,
 * the statics that describe the function to the runtime, the function that constructs its
 * UFunction, and for an event the body that calls into script. Statics and event body share one
 * parameter block, the Parms structure, whose members are the parameters followed by the return
 * value. The descriptors must have been through the header checker, which fills in ReturnValue and
 * the flags used here.
 */
#include "FunctionCodeWriter.h"

#include "CodeNames.h"
#include "PropertyParamsWriter.h"

FFunctionCodeWriter::FFunctionCodeWriter(const FClassDesc& InClass, const FFunctionDesc& InFunction) : Class(InClass), Function(InFunction)
{
}

// The return value comes last and is absent for void. The pointers lead into Function, so they are
// good only as long as it is.
std::vector<const FPropertyDesc*> FFunctionCodeWriter::GetParameterBlock() const
{
	std::vector<const FPropertyDesc*> Block;
	for (const FPropertyDesc& Parameter : Function.Parameters)
	{
		Block.push_back(&Parameter);
	}
	if (Function.ReturnValue)
	{
		Block.push_back(&*Function.ReturnValue);
	}
	return Block;
}

// Types are spelled decayed because an event's body creates the block with 'Parms{}' and then
// assigns its members, which reference or const members would not allow.
void FFunctionCodeWriter::WriteParmsStruct(FCodeWriter& Writer, const std::vector<const FPropertyDesc*>& Block)
{
	Writer.Line("\tstruct Parms");
	Writer.Line("\t{");
	for (const FPropertyDesc* Property : Block)
	{
		Writer.Line("\t\t" + Property->Type.DecayedSpelling() + " " + Property->Name + ";");
	}
	Writer.Line("\t};");
}

// Arguments are fetched in declaration order, the order of the block. For 'int32 Add(int32 A,
// int32& B)', with B an out parameter, this writes P_GET_VALUE(int32, Z_Param_A), P_GET_REF(int32,
// Z_Param_Out_B) and then the call P_THIS->Add(Z_Param_A, Z_Param_Out_B) inside
// P_RESULT_CONSTRUCT(int32).
void FFunctionCodeWriter::WriteThunk(FCodeWriter& Writer) const
{
	Writer.Line("DEFINE_FUNCTION(" + Class.Name + "::exec" + Function.Name + ")");
	Writer.Line("{");
	std::string Arguments;
	for (const FPropertyDesc& Parameter : Function.Parameters)
	{
		const std::string Type = Parameter.Type.DecayedSpelling();
		if (Parameter.IsOutParameter())
		{
			// The callee writes through the reference into the caller's parameter block.
			Writer.Line("\tP_GET_REF(" + Type + ", Z_Param_Out_" + Parameter.Name + ");");
			Arguments += (Arguments.empty() ? "" : ", ") + std::string("Z_Param_Out_") + Parameter.Name;
		}
		else
		{
			Writer.Line("\tP_GET_VALUE(" + Type + ", Z_Param_" + Parameter.Name + ");");
			Arguments += (Arguments.empty() ? "" : ", ") + std::string("Z_Param_") + Parameter.Name;
		}
	}
	Writer.Line("\tP_FINISH;");
	Writer.Line("\tP_NATIVE_BEGIN;");
	const std::string Callee = (Function.bStatic ? "ThisClass::" : "P_THIS->") + Function.Name + "(" + Arguments + ")";
	if (Function.ReturnValue)
	{
		// Built in the block's return slot, not copied there.
		Writer.Line("\tP_RESULT_CONSTRUCT(" + Function.ReturnValue->Type.DecayedSpelling() + ")(" + Callee + ");");
	}
	else
	{
		Writer.Line("\t" + Callee + ";");
	}
	Writer.Line("\tP_NATIVE_END;");
	Writer.Line("}");
}

std::string FFunctionCodeWriter::StaticsName() const
{
	return FCodeNames::FunctionFunction(Class.Name, Function.Name) + "_Statics";
}

// The statics go first because the constructing function names their FunctionParams. That function
// keeps its result in a static pointer, so the construction runs only while this is null.
void FFunctionCodeWriter::WriteDefinition(FCodeWriter& Writer) const
{
	WriteStatics(Writer);
	Writer.Blank();
	const std::string Construct = FCodeNames::FunctionFunction(Class.Name, Function.Name);
	Writer.Line("UFunction* " + Construct + "()");
	Writer.Line("{");
	Writer.Line("\tstatic UFunction* Function = nullptr;");
	Writer.Line("\tif (!Function)");
	Writer.Line("\t{");
	Writer.Line("\t\tUE::CodeGen::ConstructUFunction(Function, " + StaticsName() + "::FunctionParams);");
	Writer.Line("\t}");
	Writer.Line("\treturn Function;");
	Writer.Line("}");
	if (Function.bIsEvent)
	{
		Writer.Blank();
		WriteEventBody(Writer);
	}
}

void FFunctionCodeWriter::WriteStatics(FCodeWriter& Writer) const
{
	const std::vector<const FPropertyDesc*> Block = GetParameterBlock();
	Writer.Line("struct " + StaticsName());
	Writer.Line("{");
	// Written even when the block is empty: the size and alignment below, and an event's body,
	// name the structure.
	WriteParmsStruct(Writer, Block);
	Writer.Blank();
	FPropertyParamsWriter("Parms").WriteAll(Writer, Block);
	Writer.Line("\tstatic inline const UE::CodeGen::FFunctionParams FunctionParams = {");
	Writer.Line("\t\t&" + Class.Name + "::StaticClass,");
	Writer.Line("\t\tnullptr,");
	Writer.Line("\t\t\"" + Function.Name + "\",");
	// C++ has no arrays of zero elements, so an empty block is described by a null pointer and a
	// count of 0.
	Writer.Line(Block.empty() ? "\t\tnullptr," : "\t\tProperties,");
	Writer.Line(Block.empty() ? "\t\t0," : "\t\tUE_ARRAY_COUNT(Properties),");
	Writer.Line("\t\tint32(sizeof(Parms)),");
	Writer.Line("\t\tint32(alignof(Parms)),");
	Writer.Line("\t\t" + Function.Flags.Format() + ",");
	Writer.Line("\t};");
	Writer.Line("};");
}

// Uses the declared spelling, with references and const, since an event's definition has to match
// its declaration in the header.
std::string FFunctionCodeWriter::Signature() const
{
	std::string Parameters;
	for (const FPropertyDesc& Parameter : Function.Parameters)
	{
		Parameters += (Parameters.empty() ? "" : ", ") + Parameter.Type.DeclaredSpelling() + " " + Parameter.Name;
	}
	return Function.ReturnType.DeclaredSpelling() + " " + Class.Name + "::" + Function.Name + "(" + Parameters + ")" +
	       (Function.bConst ? " const" : "");
}

void FFunctionCodeWriter::WriteEventBody(FCodeWriter& Writer) const
{
	Writer.Line(Signature());
	Writer.Line("{");
	// The event is the declaring class's function, made once, so no call looks it up by name. The
	// call is skipped when nothing implements the event, so out parameters keep what they were
	// given and the return value is its type's default.
	Writer.Line("\tUFunction* const Z_Event = " + FCodeNames::FunctionFunction(Class.Name, Function.Name) + "();");
	// Without a return value the block is only needed for the call.
	const std::string Block = StaticsName() + "::Parms Parms{};";
	// With a return value the block is declared outside the test, because the final return reads
	// it even when the call was skipped.
	if (Function.ReturnValue)
	{
		Writer.Line("\t" + Block);
	}
	Writer.Line("\tif (Z_Event->GetNativeFunc())");
	Writer.Line("\t{");
	if (!Function.ReturnValue)
	{
		Writer.Line("\t\t" + Block);
	}
	for (const FPropertyDesc& Parameter : Function.Parameters)
	{
		Writer.Line("\t\tParms." + Parameter.Name + " = " + Parameter.Name + ";");
	}
	// Events of const functions still run script, which may change the object.
	const std::string Self = Function.bConst ? "const_cast<" + Class.Name + "*>(this)->" : "";
	Writer.Line("\t\t" + Self + "ProcessEvent(Z_Event, &Parms);");
	// The script worked on the copies in the block, so out parameters are copied back to reach the
	// caller's variables.
	for (const FPropertyDesc& Parameter : Function.Parameters)
	{
		if (Parameter.IsOutParameter())
		{
			Writer.Line("\t\t" + Parameter.Name + " = Parms." + Parameter.Name + ";");
		}
	}
	Writer.Line("\t}");
	if (Function.ReturnValue)
	{
		Writer.Line("\treturn Parms.ReturnValue;");
	}
	Writer.Line("}");
}
