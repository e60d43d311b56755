#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "TimerProbe.generated.h"

// Counts the timer calls that reach it: through a method binding (OnTimerMethod) or by the name of
// its reflected function (OnTimerFunction).
UCLASS()
class UTimerProbe : public UObject
{
	GENERATED_BODY()

public:
	int32 MethodCalls = 0;

	UPROPERTY()
	int32 FunctionCalls = 0;

	// The world time of each call, whichever way it came.
	TArray<double> CallTimes;

	// The world whose time the calls record; none records nothing.
	UWorld* ClockWorld = nullptr;

	void OnTimerMethod();

	UFUNCTION()
	void OnTimerFunction();

private:
	void RecordTime();
};
