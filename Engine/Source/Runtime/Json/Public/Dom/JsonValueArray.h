#pragma once

#include "Dom/JsonValue.h"

class FJsonValueTeardown;

/** A JSON array. Its teardown is iterative, so arbitrarily deep nesting is released safely. */
class JSON_API FJsonValueArray : public FJsonValue
{
public:
	explicit FJsonValueArray(const TArray<TSharedPtr<FJsonValue>>& InArray);
	explicit FJsonValueArray(TArray<TSharedPtr<FJsonValue>>&& InArray);
	~FJsonValueArray() override;

	FJsonValueArray(const FJsonValueArray&) = delete;
	FJsonValueArray& operator=(const FJsonValueArray&) = delete;

	bool TryGetArray(const TArray<TSharedPtr<FJsonValue>>*& OutArray) const override;
	bool TryGetArray(TArray<TSharedPtr<FJsonValue>>*& OutArray) override;

protected:
	TArray<TSharedPtr<FJsonValue>> Value;

private:
	friend class FJsonValueTeardown;
};
