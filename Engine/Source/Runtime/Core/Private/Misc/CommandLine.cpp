/*
 * Keeps the process command line as one string and can build such a string from an argument
 * vector. The first Set also records the original text; later Set and Append calls change the
 * current text alone. Reset clears both, so the next Set records an original again.
 */
#include "Misc/CommandLine.h"

namespace
{
	struct FCommandLineState
	{
		FString Current;
		FString Original;
		bool bInitialized = false;
	};

	FCommandLineState& GetState()
	{
		// Built on first use, so static initialisers in other source files can call in whatever
		// their order.
		static FCommandLineState State;
		return State;
	}

	// For an argument with a space, quotes go around the value when there is an equals sign:
	// -Path=My Dir becomes -Path="My Dir". Without one, the whole argument is quoted.
	FString QuoteArgument(const FString& Argument)
	{
		if (!Argument.Contains(TEXT(" ")))
		{
			return Argument;
		}
		FString Key;
		FString Value;
		if (Argument.Split(TEXT("="), &Key, &Value))
		{
			return Key + TEXT("=\"") + Value + TEXT("\"");
		}
		return TEXT("\"") + Argument + TEXT("\"");
	}
}

bool FCommandLine::Set(const TCHAR* NewCommandLine)
{
	FCommandLineState& State = GetState();
	State.Current = NewCommandLine ? NewCommandLine : TEXT("");
	if (!State.bInitialized)
	{
		State.Original = State.Current;
		State.bInitialized = true;
	}
	return true;
}

// The pointer refers to the stored string, so a later Set, Append or Reset can invalidate it.
const TCHAR* FCommandLine::Get()
{
	return *GetState().Current;
}

const TCHAR* FCommandLine::GetOriginal()
{
	return *GetState().Original;
}

void FCommandLine::Append(const TCHAR* AppendString)
{
	if (AppendString)
	{
		GetState().Current += AppendString;
	}
}

bool FCommandLine::IsInitialized()
{
	return GetState().bInitialized;
}

void FCommandLine::Reset()
{
	GetState() = FCommandLineState();
}

FString FCommandLine::BuildFromArgV(const TCHAR* Prefix, int32 ArgC, const ANSICHAR* const* ArgV, const TCHAR* Suffix)
{
	FString Result = Prefix ? Prefix : TEXT("");
	// Starts at 1 because the first argument is by convention the program name.
	for (int32 Index = 1; Index < ArgC; ++Index)
	{
		if (!Result.IsEmpty())
		{
			Result += TEXT(" ");
		}
		Result += QuoteArgument(FString(ArgV[Index]));
	}
	if (Suffix && *Suffix)
	{
		if (!Result.IsEmpty())
		{
			Result += TEXT(" ");
		}
		Result += Suffix;
	}
	return Result;
}
