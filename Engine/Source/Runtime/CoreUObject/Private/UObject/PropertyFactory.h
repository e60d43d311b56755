#pragma once

#include "UObject/CodeGen.h"
#include "UObject/Field.h"

class FProperty;

// The property a generated table entry describes; fatal when the entry is incomplete.
FProperty* NewPropertyFromParams(FFieldVariant Owner, const UE::CodeGen::FPropertyParams& Params);
