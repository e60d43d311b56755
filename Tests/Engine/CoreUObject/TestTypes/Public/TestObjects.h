#pragma once

// Reflected types for the object system's tests, beside the header tool's Example.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Example.h"
#include "TestObjects.generated.h"

UENUM()
enum class ETestKind : int32
{
	First = 1,
	Second = -2,
	Big = 1000,
};

DECLARE_DYNAMIC_DELEGATE_OneParam(FTestSingleDelegate, float, NewAmount);

USTRUCT()
struct FGcTestHolder
{
	GENERATED_BODY()

	UPROPERTY()
	TObjectPtr<UObject> Ref;

	UPROPERTY()
	int32 Count = 0;
};

// Keeps references of every kind the collector follows or ignores, and records its own end.
UCLASS()
class UGcTestNode : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void Receive(float NewAmount);

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);
	void BeginDestroy() override;
	bool IsReadyForFinishDestroy() override;
	void FinishDestroy() override;

	// Cleared to hold the node between BeginDestroy and FinishDestroy.
	bool bReadyToFinish = true;

	// Names of the nodes whose BeginDestroy ran, in order.
	static TArray<FString>& DestroyLog();
	// For each BeginDestroy in DestroyLog, how many nodes had finished destroying by then.
	static TArray<int32>& FinishedBeforeBegin();
	static int32 NumFinished;

	UPROPERTY()
	TObjectPtr<UObject> Next;

	UPROPERTY()
	TArray<TObjectPtr<UObject>> Items;

	UPROPERTY()
	FGcTestHolder Holder;

	UPROPERTY()
	TWeakObjectPtr<UObject> Weak;

	UPROPERTY()
	FOnExampleChanged OnPing;

	// Not reflected: only AddReferencedObjects reports it.
	UObject* Hidden = nullptr;

	TArray<float> Received;
	// Runs inside Receive, so a test can act in the middle of a broadcast.
	TFunction<void()> OnReceive;
};

// One reflected property of every kind, for the text forms.
UCLASS()
class UPropertyTestObject : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	FVector Scale(FVector Value, float Factor, int32& OutCalls);

	UPROPERTY()
	bool bFlag = false;
	UPROPERTY()
	int8 Int8Value = 0;
	UPROPERTY()
	uint8 ByteValue = 0;
	UPROPERTY()
	TEnumAsByte<EExampleMood> MoodByte;
	UPROPERTY()
	int16 Int16Value = 0;
	UPROPERTY()
	uint16 UInt16Value = 0;
	UPROPERTY()
	int32 IntValue = 0;
	UPROPERTY()
	uint32 UInt32Value = 0;
	UPROPERTY()
	int64 Int64Value = 0;
	UPROPERTY()
	uint64 UInt64Value = 0;
	UPROPERTY()
	float FloatValue = 0.f;
	UPROPERTY()
	double DoubleValue = 0.0;
	UPROPERTY()
	FString StrValue;
	UPROPERTY()
	FName NameValue;
	UPROPERTY()
	FText TextValue;
	UPROPERTY()
	ETestKind KindValue = ETestKind::First;
	UPROPERTY()
	EExampleMood Mood = EExampleMood::Calm;
	UPROPERTY()
	FVector Location = FVector::ZeroVector;
	UPROPERTY()
	FExampleRecord Record;
	UPROPERTY()
	TObjectPtr<UObject> ObjectValue;
	UPROPERTY()
	TObjectPtr<UGcTestNode> NodeValue;
	UPROPERTY()
	TWeakObjectPtr<UObject> WeakValue;
	UPROPERTY()
	TSoftObjectPtr<UObject> SoftValue;
	UPROPERTY()
	TSubclassOf<UGcTestNode> ClassValue;
	UPROPERTY()
	TSoftClassPtr<UObject> SoftClassValue;
	UPROPERTY()
	TArray<int32> IntArray;
	UPROPERTY()
	TArray<FString> StrArray;
	UPROPERTY()
	TArray<FVector> VectorArray;
	UPROPERTY()
	FTestSingleDelegate SingleDelegate;
	UPROPERTY()
	FOnExampleChanged MultiDelegate;
};

// Builds a default subobject and sets a value in its constructor.
UCLASS()
class UOwnerTestObject : public UObject
{
	GENERATED_BODY()

public:
	explicit UOwnerTestObject(const FObjectInitializer& ObjectInitializer);

	UPROPERTY()
	int32 Value = 0;

	UPROPERTY()
	TObjectPtr<UGcTestNode> Component;

	// Written by no constructor: must read as the zeroed storage.
	int32 Untouched;
	double UntouchedReal;
};

UCLASS(Abstract)
class UAbstractTestObject : public UObject
{
	GENERATED_BODY()
};

// May live only inside a UGcTestNode.
UCLASS(Within = GcTestNode)
class UWithinTestObject : public UObject
{
	GENERATED_BODY()
};

// Takes its config name and config flag from UExampleObject.
UCLASS()
class UDerivedExampleObject : public UExampleObject
{
	GENERATED_BODY()
};

// Its BeginDestroy forgets the base's.
UCLASS()
class UForgetfulObject : public UObject
{
	GENERATED_BODY()

public:
	void BeginDestroy() override {}
};

// Declares its own destructor, as a class that frees native memory does, and counts its runs.
UCLASS()
class UOwnDestructorObject : public UObject
{
	GENERATED_BODY()

public:
	~UOwnDestructorObject() override;

	static int32 NumDestructed;
};

// Blueprint events that nothing implements until a test gives them a native body.
UCLASS()
class UEventTestObject : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintImplementableEvent)
	int32 Score(int32 Base, FString& InOutLabel) const;

	UFUNCTION(BlueprintImplementableEvent)
	void Ping();
};

// Returns values that own memory, so that a result built over the block's previous one, or
// copied and not destroyed, shows as a leak or a double free.
UCLASS()
class UResultTestObject : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	FString Spell(int32 Count);

	UFUNCTION()
	TArray<FString> Repeat(const FString& Text, int32 Count);
};
