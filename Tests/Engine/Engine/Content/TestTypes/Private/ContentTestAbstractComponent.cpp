#include "ContentTestAbstractComponent.h"
