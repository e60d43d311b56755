#pragma once

// Everything the header tool's generated sources need.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "UObject/CodeGen.h"
#include "UObject/Script.h"
#include "UObject/ScriptMacros.h"
#include "UObject/ObjectInitializer.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/DynamicDelegates.h"
#include "UObject/NoExportTypes.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/SoftClassPtr.h"
#include "Templates/SubclassOf.h"
