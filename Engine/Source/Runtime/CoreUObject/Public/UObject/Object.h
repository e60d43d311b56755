#pragma once

// UObject and everything code written for objects expects with it: classes and reflection,
// construction, casts, object pointers, dynamic delegates and the collector.

#include "UObject/ObjectCore.h"
#include "UObject/Class.h"
#include "UObject/ObjectInitializer.h"
#include "UObject/NoExportTypes.h"
#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/SoftClassPtr.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/DynamicDelegates.h"
#include "UObject/UObjectIterator.h"
#include "UObject/UObjectHash.h"
#include "UObject/GarbageCollection.h"
