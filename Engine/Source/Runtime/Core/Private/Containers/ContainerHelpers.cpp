/*
 * Turns container misuse into fatal errors with the offending numbers in the message; the reported
 * location is here, not the caller's line.
 */
#include "Containers/ContainerHelpers.h"

#include "Templates/CoreChecks.h"

void CoreArrayIndexOutOfBounds(int32 Index, int32 Num)
{
	FDebug_FatalErrorf(__FILE__, __LINE__, "Array index out of bounds: %d from an array of size %d", Index, Num);
}

void CoreArrayRangeOutOfBounds(int32 Index, int32 Count, int32 Num)
{
	FDebug_FatalErrorf(__FILE__, __LINE__, "Array range out of bounds: %d elements from index %d of an array of size %d", Count, Index,
	                   Num);
}

void CoreContainerFatal(const char* What)
{
	// Passed through %s so that percent signs in What print as they are.
	FDebug_FatalErrorf(__FILE__, __LINE__, "%s", What);
}
