/*
 * Turns a value tree into writer calls, depth first. Each public method opens or writes the first
 * value, then Run works on the innermost frame: it passes the next entry to Visit, or closes the
 * container once its entries run out. Visit writes plain values at once and only pushes a frame
 * for containers. Frames and the set of open containers grow and shrink together. Entries hold raw
 * pointers into the tree, so the tree must not change until the call returns.
 */
#include "Serialization/JsonDomWriter.h"

#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "JsonGlobals.h"
#include "Serialization/JsonWriterBase.h"

FJsonDomWriter::FJsonDomWriter(FJsonWriterBase& InWriter) : Writer(InWriter) {}

bool FJsonDomWriter::WriteObject(const FJsonObject& Object, const FString* Name)
{
	return OpenObject(Object, Name) && Run();
}

bool FJsonDomWriter::WriteArray(const TArray<TSharedPtr<FJsonValue>>& Array, const FString* Name)
{
	return OpenArray(Array, Name) && Run();
}

bool FJsonDomWriter::WriteValue(const FJsonValue* Value, const FString* Name)
{
	return Visit(Value, Name) && Run();
}

bool FJsonDomWriter::Visit(const FJsonValue* Value, const FString* Name)
{
	// A missing value, or one without a reading of its own kind, can only be written as null.
	const EJson Type = Value ? Value->Type : EJson::Null;
	FString String;
	double Number = 0.0;
	bool bBool = false;
	const TArray<TSharedPtr<FJsonValue>>* Array = nullptr;
	const TSharedPtr<FJsonObject>* Object = nullptr;
	if (Type == EJson::String && Value->TryGetString(String))
	{
		WriteString(String, Name);
	}
	else if (Type == EJson::Number && Value->TryGetNumber(Number))
	{
		WriteNumber(Number, Name);
	}
	else if (Type == EJson::Boolean && Value->TryGetBool(bBool))
	{
		WriteBool(bBool, Name);
	}
	else if (Type == EJson::Array && Value->TryGetArray(Array))
	{
		return OpenArray(*Array, Name);
	}
	else if (Type == EJson::Object && Value->TryGetObject(Object))
	{
		return OpenObject(**Object, Name);
	}
	else
	{
		WriteNull(Name);
	}
	return true;
}

bool FJsonDomWriter::OpenObject(const FJsonObject& Object, const FString* Name)
{
	TArray<FEntry> Entries;
	Entries.Reserve(Object.Values.Num());
	for (const auto& Pair : Object.Values)
	{
		Entries.Add(FEntry{&Pair.Key, Pair.Value.Get()});
	}
	return Enter(&Object, EJson::Object, MoveTemp(Entries), Name);
}

bool FJsonDomWriter::OpenArray(const TArray<TSharedPtr<FJsonValue>>& Array, const FString* Name)
{
	TArray<FEntry> Entries;
	Entries.Reserve(Array.Num());
	for (const TSharedPtr<FJsonValue>& Element : Array)
	{
		Entries.Add(FEntry{nullptr, Element.Get()});
	}
	return Enter(&Array, EJson::Array, MoveTemp(Entries), Name);
}

bool FJsonDomWriter::Enter(const void* Container, EJson Kind, TArray<FEntry>&& Entries, const FString* Name)
{
	// A container is known by the address of the object or array itself, not of the value wrapping
	// it, so two values sharing one object count as the same. Only open containers are in the set:
	// an object listed twice side by side is written twice, but one found inside itself stops the
	// write.
	if (!OpenContainers.insert(Container).second)
	{
		UE_LOG(LogJson, Error, TEXT("JSON serializer: %s contains itself, so it has no JSON text; writing stopped at depth %d."),
		       Kind == EJson::Object ? TEXT("an object") : TEXT("an array"), Frames.Num());
		// This container was never started, but those around it were and get no end call, so the
		// output is incomplete after a failure.
		return false;
	}
	StartContainer(Kind, Name);
	Frames.Add(FFrame{Container, Kind, MoveTemp(Entries), 0});
	return true;
}

bool FJsonDomWriter::Run()
{
	while (!Frames.IsEmpty())
	{
		FFrame& Innermost = Frames.Last();
		// Next is the index of the entry to visit, so an empty container is closed on its first
		// turn. For [1,[2]] the calls are start, 1, start, 2, end, end.
		if (Innermost.Next == Innermost.Entries.Num())
		{
			EndContainer(Innermost.Kind);
			OpenContainers.erase(Innermost.Container);
			// Popped last, because Innermost refers to this frame and the two calls above still
			// read it.
			Frames.Pop(EAllowShrinking::No);
			continue;
		}
		// Copied out: visiting may add a frame and move this one.
		const FEntry Entry = Innermost.Entries[Innermost.Next++];
		// Next has already moved on, so if this opens a child container, the parent resumes with
		// the following entry once the child is popped.
		if (!Visit(Entry.Value, Entry.Name))
		{
			return false;
		}
	}
	return true;
}

// Names are tested for a null pointer, not for being empty, here and in the methods below: an
// object field may have an empty name and still has to be written with it.
void FJsonDomWriter::StartContainer(EJson Kind, const FString* Name)
{
	if (Kind == EJson::Object && Name)
	{
		Writer.WriteObjectStart(*Name);
	}
	else if (Kind == EJson::Object)
	{
		Writer.WriteObjectStart();
	}
	else if (Name)
	{
		Writer.WriteArrayStart(*Name);
	}
	else
	{
		Writer.WriteArrayStart();
	}
}

void FJsonDomWriter::EndContainer(EJson Kind)
{
	if (Kind == EJson::Object)
	{
		Writer.WriteObjectEnd();
	}
	else
	{
		Writer.WriteArrayEnd();
	}
}

void FJsonDomWriter::WriteNull(const FString* Name)
{
	if (Name)
	{
		Writer.WriteNull(*Name);
	}
	else
	{
		Writer.WriteNull();
	}
}

void FJsonDomWriter::WriteString(const FString& String, const FString* Name)
{
	if (Name)
	{
		Writer.WriteValue(*Name, String);
	}
	else
	{
		Writer.WriteValue(String);
	}
}

void FJsonDomWriter::WriteNumber(double Number, const FString* Name)
{
	if (Name)
	{
		Writer.WriteValue(*Name, Number);
	}
	else
	{
		Writer.WriteValue(Number);
	}
}

void FJsonDomWriter::WriteBool(bool bValue, const FString* Name)
{
	if (Name)
	{
		Writer.WriteValue(*Name, bValue);
	}
	else
	{
		Writer.WriteValue(bValue);
	}
}
