#pragma once

#include "CoreMinimal.h"

#include <nlohmann/json.hpp>

class FJsonObject;
class FJsonValue;

/**
 * Builds the value tree from the parser's events. Open containers live on an explicit stack and
 * the parser itself keeps no call stack per level, so hostile nesting cannot exhaust the stack;
 * nesting deeper than the limit stops the parse.
 *
 * A field name seen twice in one object keeps the last value, as a later assignment would; names
 * that differ only in case are the same field.
 */
class FJsonDomBuilder : public nlohmann::json_sax<nlohmann::json>
{
public:
	explicit FJsonDomBuilder(int32 InMaxDepth);
	~FJsonDomBuilder() override;

	FJsonDomBuilder(const FJsonDomBuilder&) = delete;
	FJsonDomBuilder& operator=(const FJsonDomBuilder&) = delete;

	/** The top-level value once the parse succeeded. */
	TSharedPtr<FJsonValue> TakeRoot();

	/** Why the parse stopped, and the byte offset of the fault when it has one. */
	const FString& GetErrorMessage() const { return ErrorMessage; }
	bool HasErrorOffset() const { return bHasErrorOffset; }
	SIZE_T GetErrorOffset() const { return ErrorOffset; }

	// The parser's event interface; the names are the library's.
	bool null() override;
	bool boolean(bool bValue) override;
	bool number_integer(number_integer_t Value) override;
	bool number_unsigned(number_unsigned_t Value) override;
	bool number_float(number_float_t Value, const string_t& Text) override;
	bool string(string_t& Value) override;
	bool binary(binary_t& Value) override;
	bool start_object(std::size_t ElementCount) override;
	bool key(string_t& Value) override;
	bool end_object() override;
	bool start_array(std::size_t ElementCount) override;
	bool end_array() override;
	bool parse_error(std::size_t Position, const std::string& LastToken, const nlohmann::detail::exception& Error) override;

private:
	struct FOpenContainer
	{
		TSharedPtr<FJsonObject> Object;
		TArray<TSharedPtr<FJsonValue>> Elements;
		FString PendingKey;
	};

	/** Places a finished value in the innermost open container, or makes it the top-level value. */
	bool Deliver(TSharedPtr<FJsonValue> Value);
	bool Open(bool bIsObject);
	bool Fail(const FString& Message);

	static FString ToString(const std::string& Utf8);
	static FString LibraryReason(const nlohmann::detail::exception& Error);

	TArray<FOpenContainer> OpenContainers;
	TSharedPtr<FJsonValue> Root;
	int32 MaxDepth;
	FString ErrorMessage;
	SIZE_T ErrorOffset = 0;
	bool bHasErrorOffset = false;
};
