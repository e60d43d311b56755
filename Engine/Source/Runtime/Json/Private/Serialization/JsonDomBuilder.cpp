#include "Serialization/JsonDomBuilder.h"

#include "Containers/StringConv.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"

#include <cstring>

FJsonDomBuilder::FJsonDomBuilder(int32 InMaxDepth) : MaxDepth(InMaxDepth) {}

FJsonDomBuilder::~FJsonDomBuilder() = default;

TSharedPtr<FJsonValue> FJsonDomBuilder::TakeRoot()
{
	return MoveTemp(Root);
}

bool FJsonDomBuilder::null()
{
	return Deliver(MakeShared<FJsonValueNull>());
}

bool FJsonDomBuilder::boolean(bool bValue)
{
	return Deliver(MakeShared<FJsonValueBoolean>(bValue));
}

bool FJsonDomBuilder::number_integer(number_integer_t Value)
{
	return Deliver(MakeShared<FJsonValueNumber>(static_cast<double>(Value)));
}

bool FJsonDomBuilder::number_unsigned(number_unsigned_t Value)
{
	return Deliver(MakeShared<FJsonValueNumber>(static_cast<double>(Value)));
}

bool FJsonDomBuilder::number_float(number_float_t Value, const string_t& Text)
{
	// The library has already refused numbers beyond a double's range, such as 1e400.
	return Deliver(MakeShared<FJsonValueNumber>(Value));
}

bool FJsonDomBuilder::string(string_t& Value)
{
	return Deliver(MakeShared<FJsonValueString>(ToString(Value)));
}

bool FJsonDomBuilder::binary(binary_t& Value)
{
	// Only binary formats produce these; JSON text never does.
	return Fail(TEXT("binary data has no JSON value"));
}

bool FJsonDomBuilder::start_object(std::size_t ElementCount)
{
	return Open(true);
}

bool FJsonDomBuilder::key(string_t& Value)
{
	OpenContainers.Last().PendingKey = ToString(Value);
	return true;
}

bool FJsonDomBuilder::end_object()
{
	FOpenContainer Finished = OpenContainers.Pop(EAllowShrinking::No);
	return Deliver(MakeShared<FJsonValueObject>(MoveTemp(Finished.Object)));
}

bool FJsonDomBuilder::start_array(std::size_t ElementCount)
{
	return Open(false);
}

bool FJsonDomBuilder::end_array()
{
	FOpenContainer Finished = OpenContainers.Pop(EAllowShrinking::No);
	return Deliver(MakeShared<FJsonValueArray>(MoveTemp(Finished.Elements)));
}

bool FJsonDomBuilder::parse_error(std::size_t Position, const std::string& LastToken, const nlohmann::detail::exception& Error)
{
	// Position counts the bytes read, the faulty one included.
	ErrorOffset = Position > 0 ? Position - 1 : 0;
	bHasErrorOffset = true;
	return Fail(LibraryReason(Error));
}

bool FJsonDomBuilder::Deliver(TSharedPtr<FJsonValue> Value)
{
	if (OpenContainers.IsEmpty())
	{
		Root = MoveTemp(Value);
		return true;
	}
	FOpenContainer& Innermost = OpenContainers.Last();
	if (Innermost.Object.IsValid())
	{
		Innermost.Object->Values.Add(MoveTemp(Innermost.PendingKey), MoveTemp(Value));
		Innermost.PendingKey.Empty();
	}
	else
	{
		Innermost.Elements.Add(MoveTemp(Value));
	}
	return true;
}

bool FJsonDomBuilder::Open(bool bIsObject)
{
	// A limit keeps hostile input from costing memory and time per level; no real document is this deep.
	if (OpenContainers.Num() >= MaxDepth)
	{
		return Fail(FString::Printf(TEXT("containers are nested deeper than %d levels"), MaxDepth));
	}
	const int32 Index = OpenContainers.AddDefaulted();
	if (bIsObject)
	{
		OpenContainers[Index].Object = MakeShared<FJsonObject>();
	}
	return true;
}

bool FJsonDomBuilder::Fail(const FString& Message)
{
	ErrorMessage = Message;
	return false;
}

FString FJsonDomBuilder::ToString(const std::string& Utf8)
{
	// The length is passed on: a string may hold "\u0000".
	const FUTF8ToTCHAR Converted(Utf8.data(), static_cast<int32>(Utf8.size()));
	return FString(Converted.Length(), Converted.Get());
}

FString FJsonDomBuilder::LibraryReason(const nlohmann::detail::exception& Error)
{
	// The library's text reads "[json.exception.parse_error.101] parse error at line 1, column 2: reason";
	// the position is reported separately, in characters rather than the library's bytes.
	const char* Reason = Error.what();
	if (const char* AfterTag = std::strstr(Reason, "] "))
	{
		Reason = AfterTag + 2;
	}
	if (std::strncmp(Reason, "parse error at line ", 20) == 0)
	{
		if (const char* AfterPosition = std::strstr(Reason, ": "))
		{
			Reason = AfterPosition + 2;
		}
	}
	return FString(UTF8_TO_TCHAR(Reason));
}
