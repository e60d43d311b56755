#include "ContentTestRecord.h"
