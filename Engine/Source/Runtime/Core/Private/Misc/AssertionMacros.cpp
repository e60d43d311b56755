/*
 * Turns a failed check into one line of text and reports it. AssertFailed hands the line to
 * FMsg::Fatal, while EnsureFailed logs it as an error.
 */
#include "Misc/AssertionMacros.h"

#include "Containers/UnrealString.h"
#include "Logging/LogMacros.h"

namespace
{
	FString DescribeFailure(const TCHAR* What, const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Message)
	{
		FString Description = FString::Printf(TEXT("%s: %s [File:%s] [Line: %d]"), What, *FString(Expr), *FString(File), Line);
		// A null or empty message adds nothing, not even the separating space.
		if (Message && *Message)
		{
			Description += TEXT(" ");
			Description += Message;
		}
		return Description;
	}
}

void FDebug::AssertFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Message)
{
	FMsg::Fatal(LogOutputDevice.GetCategoryName(), File, Line, DescribeFailure(TEXT("Assertion failed"), Expr, File, Line, Message));
}

void FDebug::EnsureFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Message)
{
	// The text goes in as an argument, so a percent sign in the failed expression is not read as a
	// format.
	UE_LOG(LogOutputDevice, Error, TEXT("%s"), *DescribeFailure(TEXT("Ensure condition failed"), Expr, File, Line, Message));
}
