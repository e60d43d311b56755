#pragma once

#include "ClassDesc.h"
#include "CodeWriter.h"
#include "FunctionDesc.h"

#include <string>
#include <vector>

// Writes what one UFUNCTION needs in a .gen.cpp: the native entry point that reads the parameters
// from the script frame, the Statics with its parameter block, the construct function, and the
// body of a blueprint event.
class FFunctionCodeWriter
{
public:
	FFunctionCodeWriter(const FClassDesc& InClass, const FFunctionDesc& InFunction);

	// DEFINE_FUNCTION(UFoo::execBar); native functions only.
	void WriteThunk(FCodeWriter& Writer) const;

	// The Statics structure and Z_Construct_UFunction_...; then, for an event, its C++ body.
	void WriteDefinition(FCodeWriter& Writer) const;

	// The parameters and the return value, in parameter-block order.
	std::vector<const FPropertyDesc*> GetParameterBlock() const;

	// "struct Parms { ... };" at one tab, members in block order, types without const or references.
	static void WriteParmsStruct(FCodeWriter& Writer, const std::vector<const FPropertyDesc*>& Block);

private:
	void WriteStatics(FCodeWriter& Writer) const;
	void WriteEventBody(FCodeWriter& Writer) const;
	std::string StaticsName() const;
	std::string Signature() const;

	const FClassDesc& Class;
	const FFunctionDesc& Function;
};
