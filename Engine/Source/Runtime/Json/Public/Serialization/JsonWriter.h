#pragma once

#include "CoreMinimal.h"
#include "Policies/CondensedJsonPrintPolicy.h"
#include "Policies/PrettyJsonPrintPolicy.h"
#include "Serialization/JsonWriterBase.h"

#include <type_traits>

/**
 * A JSON writer into a string, laid out by PrintPolicy (pretty by default, or
 * TCondensedJsonPrintPolicy). The text reaches the string when the writer is closed.
 */
template <class CharType = TCHAR, class PrintPolicy = TPrettyJsonPrintPolicy<CharType>>
class TJsonWriter : public FJsonWriterBase
{
	static_assert(std::is_same_v<CharType, TCHAR>, "JSON is written as TCHAR text only");

public:
	explicit TJsonWriter(FString* InTarget, int32 InitialIndentLevel = 0) : FJsonWriterBase(InTarget, InitialIndentLevel) {}

protected:
	void WriteLineTerminator(FString& Out) override { PrintPolicy::WriteLineTerminator(Out); }
	void WriteTabs(FString& Out, int32 Count) override { PrintPolicy::WriteTabs(Out, Count); }
	void WriteSpace(FString& Out) override { PrintPolicy::WriteSpace(Out); }
};

template <class CharType = TCHAR, class PrintPolicy = TPrettyJsonPrintPolicy<CharType>>
class TJsonWriterFactory
{
public:
	static TSharedRef<TJsonWriter<CharType, PrintPolicy>> Create(FString* const InStream, int32 InitialIndentLevel = 0)
	{
		return MakeShared<TJsonWriter<CharType, PrintPolicy>>(InStream, InitialIndentLevel);
	}
};
