#pragma once

#include "CoreMinimal.h"

class FJsonValue;

/**
 * Releases the values of a container without recursion. Each value that is about to die has its
 * own children moved into one flat worklist first, so no destructor ever runs with children left
 * to release, however deep the document. Values still shared elsewhere are only let go.
 */
class FJsonValueTeardown
{
public:
	static void Release(TArray<TSharedPtr<FJsonValue>>& Values);
	static void Release(TMap<FString, TSharedPtr<FJsonValue>>& Values);

private:
	static void Drain(TArray<TSharedPtr<FJsonValue>>& Pending);
	static void TakeChildren(FJsonValue& Value, TArray<TSharedPtr<FJsonValue>>& OutChildren);
	static void TakeFields(TMap<FString, TSharedPtr<FJsonValue>>& Fields, TArray<TSharedPtr<FJsonValue>>& OutChildren);
};
