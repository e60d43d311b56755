/*
 * Turns a failed condition into a call on FDebug, passing the expression's text and the caller's
 * file and line, which is why these are macros rather than functions. Three switches, each of
 * which a build may define beforehand, choose between the reporting forms and the reduced ones.
 * The check family expands to statements and ends in a call that does not return, while the ensure
 * family expands to a bool expression and lets the caller recover. The slow forms are built on
 * check, so with DO_CHECK off they report nothing even when DO_GUARD_SLOW is on.
 */
#pragma once

#include "CoreTypes.h"

#include <atomic>

/**
 * check, verify and ensure.
 *
 * - check(Expr) / checkf(Expr, Format, ...): Expr must hold. A failure writes a Fatal line naming
 *   the expression, the file and the line (and the formatted message) to the log and aborts. Not
 *   evaluated in shipping builds.
 * - verify(Expr) / verifyf: as check, but Expr is evaluated in every build.
 * - ensure(Expr) / ensureMsgf(Expr, Format, ...): evaluates to Expr. The first failure at each call
 *   site writes an Error line; execution goes on. ensureAlways and ensureAlwaysMsgf write every time.
 * - checkNoEntry(), unimplemented(): code that must never run.
 *
 * Messages are formatted with FString::Printf, so code using the message forms includes
 * CoreMinimal.h (as all engine code does).
 */

#ifndef DO_CHECK
#define DO_CHECK (!UE_BUILD_SHIPPING)
#endif

#ifndef DO_GUARD_SLOW
// Off in every configuration unless the build defines it, so the slow checks suit tests too costly
// for ordinary development builds.
#define DO_GUARD_SLOW 0
#endif

#ifndef DO_ENSURE
// Separate from DO_CHECK, so a build can keep ensure reports while compiling checks out, or the
// reverse.
#define DO_ENSURE (!UE_BUILD_SHIPPING)
#endif

// The common end point of the macros. Expr and File are ANSICHAR because # and __FILE__ produce
// narrow literals, while Message is TCHAR text from FString::Printf, or null for the forms without
// a message. Since AssertFailed is [[noreturn]], the compiler may treat the code after a check as
// reached only when the condition held.
struct CORE_API FDebug
{
	/** Logs "Assertion failed: Expr [File:F] [Line: L]" and the message as Fatal, then aborts. */
	[[noreturn]] static void AssertFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Message = nullptr);

	/** Logs "Ensure condition failed: Expr [File:F] [Line: L]" and the message as an Error. */
	static void EnsureFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Message = nullptr);
};

#if DO_CHECK

// The do/while (false) makes the expansion one statement that needs its semicolon, so it can stand
// in an unbraced if/else. Expr must not have side effects the program needs, as it vanishes when
// DO_CHECK is 0. An Expr with a comma outside parentheses, such as a template argument list, needs
// its own parentheses or the preprocessor splits it.
#define check(Expr)                                                                                                                        \
	do                                                                                                                                     \
	{                                                                                                                                      \
		if (!(Expr)) [[unlikely]]                                                                                                          \
		{                                                                                                                                  \
			FDebug::AssertFailed(#Expr, __FILE__, __LINE__);                                                                               \
		}                                                                                                                                  \
	} while (false)

// The message is formatted inside the failure branch, so a passing check never evaluates the
// format arguments. The temporary FString lives until the AssertFailed call ends, which keeps the
// pointer from * valid throughout. __VA_OPT__ drops the comma when there are no arguments after
// Format.
#define checkf(Expr, Format, ...)                                                                                                          \
	do                                                                                                                                     \
	{                                                                                                                                      \
		if (!(Expr)) [[unlikely]]                                                                                                          \
		{                                                                                                                                  \
			FDebug::AssertFailed(#Expr, __FILE__, __LINE__, *FString::Printf(Format __VA_OPT__(, ) __VA_ARGS__));                          \
		}                                                                                                                                  \
	} while (false)

// A statement, not a value, so it cannot be used as a condition. Expr is macro-expanded before
// check turns it into text, so the log shows the expansion of any macro within it.
#define verify(Expr) check(Expr)
#define verifyf(Expr, Format, ...) checkf(Expr, Format __VA_OPT__(, ) __VA_ARGS__)
// Runs statements that exist only to support checks. They get their own scope, so variables
// declared in Code are not visible afterwards, and a break or continue directly in it acts on this
// wrapper, not on the caller's loop.
#define checkCode(Code)                                                                                                                    \
	do                                                                                                                                     \
	{                                                                                                                                      \
		Code;                                                                                                                              \
	} while (false)
// Because the call does not return, a function with a result may end with this in checked builds
// without a return statement.
#define checkNoEntry() FDebug::AssertFailed("Enclosing block should never be called", __FILE__, __LINE__)
#define unimplemented() FDebug::AssertFailed("Unimplemented function called", __FILE__, __LINE__)

#else

// The preprocessor discards Expr here, so it is neither run nor compiled, and a variable used only
// inside a check becomes unused in this configuration.
#define check(Expr)                                                                                                                        \
	do                                                                                                                                     \
	{                                                                                                                                      \
	} while (false)
#define checkf(Expr, Format, ...)                                                                                                          \
	do                                                                                                                                     \
	{                                                                                                                                      \
	} while (false)
// Expr still runs for its side effects, and its result is tested and ignored, so execution goes on
// after a failure.
#define verify(Expr)                                                                                                                       \
	do                                                                                                                                     \
	{                                                                                                                                      \
		if (Expr)                                                                                                                          \
		{                                                                                                                                  \
		}                                                                                                                                  \
	} while (false)
// Drops Format and its arguments unevaluated; only Expr may carry work that the program needs.
#define verifyf(Expr, Format, ...) verify(Expr)
#define checkCode(Code)                                                                                                                    \
	do                                                                                                                                     \
	{                                                                                                                                      \
	} while (false)
// Expands to nothing that stops execution, so control carries on past it and the surrounding code
// still needs a valid path, such as a return value.
#define checkNoEntry()                                                                                                                     \
	do                                                                                                                                     \
	{                                                                                                                                      \
	} while (false)
#define unimplemented()                                                                                                                    \
	do                                                                                                                                     \
	{                                                                                                                                      \
	} while (false)

#endif

#if DO_GUARD_SLOW
#define checkSlow(Expr) check(Expr)
#define checkfSlow(Expr, Format, ...) checkf(Expr, Format __VA_OPT__(, ) __VA_ARGS__)
#define verifySlow(Expr) check(Expr)
#else
#define checkSlow(Expr)                                                                                                                    \
	do                                                                                                                                     \
	{                                                                                                                                      \
	} while (false)
#define checkfSlow(Expr, Format, ...)                                                                                                      \
	do                                                                                                                                     \
	{                                                                                                                                      \
	} while (false)
// Keeps Expr's side effects in this branch but ignores its result.
#define verifySlow(Expr)                                                                                                                   \
	do                                                                                                                                     \
	{                                                                                                                                      \
		if (Expr)                                                                                                                          \
		{                                                                                                                                  \
		}                                                                                                                                  \
	} while (false)
#endif

#if DO_ENSURE

// The lambda holds the once-per-call-site flag; it runs only on failure.
#define UE_ENSURE_IMPL(bAlways, Expr, Message)                                                                                             \
	(!!(Expr) || ([&]() -> bool { \
		static std::atomic<bool> bReported = false; \
		if ((bAlways) || !bReported.exchange(true)) \
		{ \
			FDebug::EnsureFailed(#Expr, __FILE__, __LINE__, Message); \
		} \
		return false; \
	}()))

// Can be used as a condition, as in if (ensure(Ptr)). When several threads fail at one site
// together, exchange(true) returns false to just one of them, so a single report is written.
#define ensure(Expr) UE_ENSURE_IMPL(false, Expr, nullptr)
// The message is built only when a report is written, so later failures at the same site skip the
// formatting too.
#define ensureMsgf(Expr, Format, ...) UE_ENSURE_IMPL(false, Expr, *FString::Printf(Format __VA_OPT__(, ) __VA_ARGS__))
// The true flag short-circuits the test, so the site's once-only flag is never consulted.
#define ensureAlways(Expr) UE_ENSURE_IMPL(true, Expr, nullptr)
#define ensureAlwaysMsgf(Expr, Format, ...) UE_ENSURE_IMPL(true, Expr, *FString::Printf(Format __VA_OPT__(, ) __VA_ARGS__))

#else

// Expr is still evaluated and converted to bool, so branches that depend on an ensure behave the
// same with reporting off.
#define ensure(Expr) (!!(Expr))
// The format arguments are discarded, so they must not do work the program relies on.
#define ensureMsgf(Expr, Format, ...) (!!(Expr))
#define ensureAlways(Expr) (!!(Expr))
#define ensureAlwaysMsgf(Expr, Format, ...) (!!(Expr))

#endif
