#pragma once

#include "UObject/ScriptDelegate.h"
#include "UObject/MulticastScriptDelegate.h"
