#include "InputAction.h"

#include "InputTriggers.h"
