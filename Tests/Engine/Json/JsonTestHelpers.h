#pragma once

#include "CoreMinimal.h"
#include "JsonGlobals.h"
#include "Misc/OutputDevice.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"

#include <string>

namespace JsonTest
{
	/** UTF-8 copy of a string, so that failed expectations print readable text. */
	inline std::string Utf8(const FString& Text)
	{
		const FTCHARToUTF8 Converted(*Text, Text.Len());
		return std::string(Converted.Get(), static_cast<size_t>(Converted.Length()));
	}

	/** The value the text parses to, or null when it does not parse. */
	inline TSharedPtr<FJsonValue> ParseValue(const FString& Text)
	{
		TSharedPtr<FJsonValue> Value;
		FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Text), Value);
		return Value;
	}

	/** Records what LogJson writes while it lives. */
	class FJsonLogCapture : public FOutputDevice
	{
	public:
		FJsonLogCapture() { GLog->AddOutputDevice(this); }
		~FJsonLogCapture() override { GLog->RemoveOutputDevice(this); }

		void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const FName& Category) override
		{
			if (Category == LogJson.GetCategoryName())
			{
				Lines.Add(FLine{FString(Message), Verbosity});
			}
		}

		int32 Count(ELogVerbosity::Type Verbosity) const
		{
			int32 Result = 0;
			for (const FLine& Line : Lines)
			{
				Result += Line.Verbosity == Verbosity ? 1 : 0;
			}
			return Result;
		}

		/** All messages, one per line, for failure output and substring checks. */
		std::string Text() const
		{
			std::string Result;
			for (const FLine& Line : Lines)
			{
				Result += Utf8(Line.Message) + "\n";
			}
			return Result;
		}

	private:
		struct FLine
		{
			FString Message;
			ELogVerbosity::Type Verbosity;
		};

		TArray<FLine> Lines;
	};
}
