#include "NiagaraSystem.h"
