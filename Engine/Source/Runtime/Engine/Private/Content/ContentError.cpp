/*
 * Builds an error from file, line and message and formats it as "file:12: message"; a line of 0 or
 * less is left out.
 */
#include "Content/ContentError.h"

FContentError FContentError::At(const FString& File, int32 Line, const FString& Message)
{
	FContentError Error;
	Error.File = File;
	Error.Line = Line;
	Error.Message = Message;
	return Error;
}

FString FContentError::ToString() const
{
	if (Line > 0)
	{
		return FString::Printf(TEXT("%s:%d: %s"), *File, Line, *Message);
	}
	return FString::Printf(TEXT("%s: %s"), *File, *Message);
}
