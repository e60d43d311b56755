#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "TimerProbe.generated.h"

// Counts the timer calls that reach it: through a method binding (OnTimerMethod) or by the name of
// a reflected function (OnTimerFunction, or the protected OnProtectedTimerFunction).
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

	// Holds the probe between BeginDestroy and FinishDestroy, as pending render work would.
	bool bHoldFinishDestroy = false;
	bool IsReadyForFinishDestroy() override;

protected:
	UFUNCTION()
	void OnProtectedTimerFunction();

private:
	void RecordTime();
};
