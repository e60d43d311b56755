#include "InputTriggerDown.h"
