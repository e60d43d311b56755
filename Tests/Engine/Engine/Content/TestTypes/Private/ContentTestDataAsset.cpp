#include "ContentTestDataAsset.h"
