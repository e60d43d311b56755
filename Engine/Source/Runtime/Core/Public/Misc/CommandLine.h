#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"

/**
 * The process's command line as one string, e.g. "-LogCmds=\"LogTemp Verbose\" -NoSound".
 * Read it with FParse. Set it once at start-up, before other threads run.
 */
struct CORE_API FCommandLine
{
	/** Replaces the command line; the first call also fixes the original one. */
	static bool Set(const TCHAR* NewCommandLine);

	/** The current command line; "" before Set. The pointer stays valid until the next change. */
	static const TCHAR* Get();

	/** The command line as first set. */
	static const TCHAR* GetOriginal();

	/** Appends text as is (include the leading space). */
	static void Append(const TCHAR* AppendString);

	static bool IsInitialized();

	/** Forgets both command lines, as at process start. */
	static void Reset();

	/**
	 * Joins the arguments after the program name into one command line. An argument with a space
	 * is quoted: the part after its first '=' when it has one (-Key="a b"), otherwise the whole.
	 */
	static FString BuildFromArgV(const TCHAR* Prefix, int32 ArgC, const ANSICHAR* const* ArgV, const TCHAR* Suffix);
};
