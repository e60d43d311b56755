#pragma once

#include "CoreMinimal.h"
#include "Serialization/JsonTypes.h"

/**
 * Writes one JSON document as a sequence of calls, whatever the layout; TJsonWriter supplies the
 * layout. Numbers are written as the rest of the module reads them back: whole numbers without a
 * fraction, others in the shortest text that reads back to the same value. Infinities and NaN have
 * no JSON form and are written as null, with a warning. Strings are escaped.
 *
 * A call that would make the text invalid (a value without a name inside an object, a name inside
 * an array, a second top-level value, an end that does not match its start) is refused with an
 * error to LogJson, writes nothing, and makes Close() fail.
 *
 * Containers are tracked on an explicit stack, so any depth can be written.
 */
class JSON_API FJsonWriterBase
{
public:
	virtual ~FJsonWriterBase();

	FJsonWriterBase(const FJsonWriterBase&) = delete;
	FJsonWriterBase& operator=(const FJsonWriterBase&) = delete;

	void WriteObjectStart();
	void WriteObjectStart(const FString& Identifier);
	void WriteObjectEnd();
	void WriteArrayStart();
	void WriteArrayStart(const FString& Identifier);
	void WriteArrayEnd();

	// Values at the top level or inside an array.
	void WriteValue(bool bValue);
	void WriteValue(int32 Value);
	void WriteValue(uint32 Value);
	void WriteValue(int64 Value);
	void WriteValue(uint64 Value);
	void WriteValue(float Value);
	void WriteValue(double Value);
	void WriteValue(const FString& Value);
	void WriteValue(const TCHAR* Value);
	void WriteNull();

	// Named values inside an object.
	void WriteValue(const FString& Identifier, bool bValue);
	void WriteValue(const FString& Identifier, int32 Value);
	void WriteValue(const FString& Identifier, uint32 Value);
	void WriteValue(const FString& Identifier, int64 Value);
	void WriteValue(const FString& Identifier, uint64 Value);
	void WriteValue(const FString& Identifier, float Value);
	void WriteValue(const FString& Identifier, double Value);
	void WriteValue(const FString& Identifier, const FString& Value);
	void WriteValue(const FString& Identifier, const TCHAR* Value);
	void WriteNull(const FString& Identifier);

	/**
	 * Hands the text written so far to the string given at creation, replacing what it held. True
	 * when that text is one complete document and no call was refused.
	 */
	bool Close();

	/** How deep the next line is indented: the initial level plus the open containers. */
	int32 GetIndentLevel() const;

protected:
	FJsonWriterBase(FString* InTarget, int32 InInitialIndentLevel);

	virtual void WriteLineTerminator(FString& Out) = 0;
	virtual void WriteTabs(FString& Out, int32 Count) = 0;
	virtual void WriteSpace(FString& Out) = 0;

private:
	struct FScope
	{
		EJson Kind;
		bool bHasEntries;
	};

	/** Separator and indentation before an unnamed value; false (and refused) where one is not allowed. */
	bool BeginValue(const TCHAR* What);

	/** Separator, indentation and the quoted name; false (and refused) outside an object. */
	bool BeginMember(const FString& Identifier, const TCHAR* What);

	/** Moves to the next entry of the innermost container, on a new line. */
	void BeginEntry();

	void OpenScope(EJson Kind);
	void CloseScope(EJson Kind);

	void WriteUnnamed(const FString& Text, const TCHAR* What);
	void WriteNamed(const FString& Identifier, const FString& Text, const TCHAR* What);
	void Refuse(const TCHAR* What, const TCHAR* Why);

	static FString QuotedText(const FString& Text);
	static FString NumberText(double Value);
	static FString NumberText(float Value);

	FString* Target;
	FString Buffer;
	TArray<FScope> Scopes;
	int32 InitialIndentLevel;
	bool bRootWritten = false;
	bool bRefused = false;
};
