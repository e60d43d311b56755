#pragma once

#include "CoreMinimal.h"
#include "Serialization/JsonTypes.h"

#include <unordered_set>

class FJsonObject;
class FJsonValue;
class FJsonWriterBase;

/**
 * Walks values and hands them to a writer, with an explicit stack in place of recursion so that
 * any depth can be written. The containers being written are remembered, so a document that
 * contains itself is reported instead of being written forever.
 */
class FJsonDomWriter
{
public:
	explicit FJsonDomWriter(FJsonWriterBase& InWriter);

	// A null Name writes the value unnamed. False when the document contains itself.
	bool WriteObject(const FJsonObject& Object, const FString* Name);
	bool WriteArray(const TArray<TSharedPtr<FJsonValue>>& Array, const FString* Name);
	bool WriteValue(const FJsonValue* Value, const FString* Name);

private:
	struct FEntry
	{
		const FString* Name;
		const FJsonValue* Value;
	};

	struct FFrame
	{
		const void* Container;
		EJson Kind;
		TArray<FEntry> Entries;
		int32 Next;
	};

	/** Writes a value, or opens its container and leaves its entries to Run. */
	bool Visit(const FJsonValue* Value, const FString* Name);
	bool OpenObject(const FJsonObject& Object, const FString* Name);
	bool OpenArray(const TArray<TSharedPtr<FJsonValue>>& Array, const FString* Name);
	bool Enter(const void* Container, EJson Kind, TArray<FEntry>&& Entries, const FString* Name);
	bool Run();
	void StartContainer(EJson Kind, const FString* Name);
	void EndContainer(EJson Kind);

	void WriteNull(const FString* Name);
	void WriteString(const FString& String, const FString* Name);
	void WriteNumber(double Number, const FString* Name);
	void WriteBool(bool bValue, const FString* Name);

	FJsonWriterBase& Writer;
	TArray<FFrame> Frames;
	std::unordered_set<const void*> OpenContainers;
};
