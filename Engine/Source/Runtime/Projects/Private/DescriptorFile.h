#pragma once

#include "CoreMinimal.h"

class FJsonObject;

// The JSON of a .uproject or .uplugin file, and the reasons its readers give, each naming the file.
class FDescriptorFile
{
public:
	// The file's text; false with the reason when it cannot be read.
	static bool LoadText(const FString& FileName, FString& OutText, FText& OutFailReason);

	// The top-level object of Text; false with the reason, and the line where the reader gives one.
	static bool Parse(const FString& Text, const FString& FileName, TSharedPtr<FJsonObject>& OutRoot, FText& OutFailReason);

	// Each object of the array field Name of Object (none when it is absent) through ReadEntry; false
	// with the reason at the first entry that is not an object (EntryForm shows how to write one) or
	// that ReadEntry refuses.
	static bool ReadObjectArray(const FJsonObject& Object, const TCHAR* Name, const TCHAR* EntryForm,
	                            TFunctionRef<bool(const FJsonObject&)> ReadEntry, FText& OutFailReason);

	// The entries of the array field Name, each read by EntryType::Read.
	template <typename EntryType>
	static bool ReadEntries(const FJsonObject& Object, const TCHAR* Name, const TCHAR* EntryForm, TArray<EntryType>& OutEntries,
	                        FText& OutFailReason)
	{
		OutEntries.Reset();
		return ReadObjectArray(
		    Object, Name, EntryForm,
		    [&OutEntries, &OutFailReason](const FJsonObject& Entry)
		    {
			    EntryType Read;
			    if (!Read.Read(Entry, OutFailReason))
			    {
				    return false;
			    }
			    OutEntries.Add(Read);
			    return true;
		    },
		    OutFailReason);
	}

	// "<file>: <Problem>" into OutFailReason; false, for returning.
	static bool Fail(const FString& FileName, const FText& Problem, FText& OutFailReason);

	// The file as messages show it: relative to the project directory when it lies under it.
	static FString DisplayName(const FString& FileName);
};
