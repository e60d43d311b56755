#pragma once

#include "CoreTypes.h"
#include "Logging/LogCategory.h"
#include "Logging/LogCategoryRegistry.h"
#include "Logging/LogVerbosity.h"

#include <type_traits>

class FString;

/** The most verbose level any UE_LOG is compiled with; more verbose calls are removed. */
#ifndef COMPILED_IN_MINIMUM_VERBOSITY
#define COMPILED_IN_MINIMUM_VERBOSITY VeryVerbose
#endif

/** Where UE_LOG hands its formatted messages to the global log. */
struct CORE_API FMsg
{
	/** Writes Message to GLog under the category. The caller has checked the verbosity. */
	static void Log(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const ANSICHAR* File, int32 Line,
	                const FString& Message);

	/** Writes Message as a Fatal line to GLog and to stderr, flushes every device and aborts. */
	[[noreturn]] static void Fatal(const FName& CategoryName, const ANSICHAR* File, int32 Line, const FString& Message);
};

/** True when the category and the build admit Verbosity at compile time. */
#define UE_LOG_ACTIVE_AT_COMPILE_TIME(CategoryName, VerbosityValue)                                                                        \
	(((VerbosityValue)&ELogVerbosity::VerbosityMask) <= ELogVerbosity::COMPILED_IN_MINIMUM_VERBOSITY &&                                    \
	 ((VerbosityValue)&ELogVerbosity::VerbosityMask) <= std::remove_cvref_t<decltype(CategoryName)>::CompileTimeVerbosity)

/** True when a message of that verbosity would be written now. */
#define UE_LOG_ACTIVE(CategoryName, Verbosity)                                                                                             \
	(UE_LOG_ACTIVE_AT_COMPILE_TIME(CategoryName, ELogVerbosity::Verbosity) && !(CategoryName).IsSuppressed(ELogVerbosity::Verbosity))

/**
 * Writes a printf-style message to a category when it admits the verbosity. The arguments are not
 * evaluated when the message is not written. Fatal messages are always written and then abort.
 */
#define UE_LOG(CategoryName, Verbosity, Format, ...)                                                                                       \
	do                                                                                                                                     \
	{                                                                                                                                      \
		constexpr ELogVerbosity::Type UE_LogVerbosityValue = ELogVerbosity::Verbosity;                                                     \
		if constexpr ((UE_LogVerbosityValue & ELogVerbosity::VerbosityMask) == ELogVerbosity::Fatal)                                       \
		{                                                                                                                                  \
			FMsg::Fatal((CategoryName).GetCategoryName(), __FILE__, __LINE__, FString::Printf(Format __VA_OPT__(, ) __VA_ARGS__));         \
		}                                                                                                                                  \
		else if constexpr (UE_LOG_ACTIVE_AT_COMPILE_TIME(CategoryName, UE_LogVerbosityValue))                                              \
		{                                                                                                                                  \
			if (!(CategoryName).IsSuppressed(UE_LogVerbosityValue))                                                                        \
			{                                                                                                                              \
				FMsg::Log(CategoryName, UE_LogVerbosityValue, __FILE__, __LINE__, FString::Printf(Format __VA_OPT__(, ) __VA_ARGS__));     \
			}                                                                                                                              \
		}                                                                                                                                  \
	} while (false)

/** UE_LOG only when Condition holds; Condition is evaluated only when the message could be written. */
#define UE_CLOG(Condition, CategoryName, Verbosity, Format, ...)                                                                           \
	do                                                                                                                                     \
	{                                                                                                                                      \
		if constexpr ((ELogVerbosity::Verbosity & ELogVerbosity::VerbosityMask) == ELogVerbosity::Fatal ||                                 \
		              UE_LOG_ACTIVE_AT_COMPILE_TIME(CategoryName, ELogVerbosity::Verbosity))                                               \
		{                                                                                                                                  \
			if (Condition)                                                                                                                 \
			{                                                                                                                              \
				UE_LOG(CategoryName, Verbosity, Format __VA_OPT__(, ) __VA_ARGS__);                                                        \
			}                                                                                                                              \
		}                                                                                                                                  \
	} while (false)

/** Declares a category defined elsewhere with DEFINE_LOG_CATEGORY. */
#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity)                                                  \
	extern struct FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity>   \
	{                                                                                                                                      \
		constexpr FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {}                                                      \
	} CategoryName;

/** Defines the category that DECLARE_LOG_CATEGORY_EXTERN declared, and registers it by name. */
#define DEFINE_LOG_CATEGORY(CategoryName)                                                                                                  \
	constinit FLogCategory##CategoryName CategoryName;                                                                                     \
	static FLogCategoryRegistrant CategoryName##Registrant(CategoryName);

/** Declares and defines a category visible only in the current source file. */
#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity)                                                   \
	constinit static struct FLogCategory##CategoryName                                                                                     \
	    : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity>                                        \
	{                                                                                                                                      \
		constexpr FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {}                                                      \
	} CategoryName;                                                                                                                        \
	static FLogCategoryRegistrant CategoryName##Registrant(CategoryName);

/** Declares a category as a static member of a class; define it with DEFINE_LOG_CATEGORY_CLASS. */
#define DECLARE_LOG_CATEGORY_CLASS(CategoryName, DefaultVerbosity, CompileTimeVerbosity)                                                   \
	static struct FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity>   \
	{                                                                                                                                      \
		constexpr FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {}                                                      \
	} CategoryName;

#define DEFINE_LOG_CATEGORY_CLASS(Class, CategoryName)                                                                                     \
	constinit Class::FLogCategory##CategoryName Class::CategoryName;                                                                       \
	static FLogCategoryRegistrant Class##CategoryName##Registrant(Class::CategoryName);

/** The general-purpose category: default Log, every verbosity compiled in. */
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogTemp, Log, All);

/** Where assertion and ensure failures are written. */
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogOutputDevice, Log, All);
