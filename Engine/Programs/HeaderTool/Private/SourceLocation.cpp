/*
 * Formats a location as "File:Line:Column", for example "Actor.h:12:5".
 */
#include "SourceLocation.h"

std::string FSourceLocation::Format() const
{
	return File + ":" + std::to_string(Line) + ":" + std::to_string(Column);
}
