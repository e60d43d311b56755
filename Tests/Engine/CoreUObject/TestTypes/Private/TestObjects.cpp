#include "TestObjects.h"

#include "UObject/ObjectInitializer.h"
#include "UObject/ReferenceCollector.h"

void UGcTestNode::Receive(float NewAmount)
{
	Received.Add(NewAmount);
	if (OnReceive)
	{
		OnReceive();
	}
}

void UGcTestNode::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	Super::AddReferencedObjects(InThis, Collector);
	Collector.AddReferencedObject(static_cast<UGcTestNode*>(InThis)->Hidden, InThis);
}

void UGcTestNode::BeginDestroy()
{
	DestroyLog().Add(GetName());
	FinishedBeforeBegin().Add(NumFinished);
	Super::BeginDestroy();
}

void UGcTestNode::FinishDestroy()
{
	++NumFinished;
	Super::FinishDestroy();
}

int32 UGcTestNode::NumFinished = 0;

TArray<int32>& UGcTestNode::FinishedBeforeBegin()
{
	static TArray<int32> Counts;
	return Counts;
}

TArray<FString>& UGcTestNode::DestroyLog()
{
	static TArray<FString> Log;
	return Log;
}

FVector UPropertyTestObject::Scale(FVector Value, float Factor, int32& OutCalls)
{
	++OutCalls;
	return Value * double(Factor);
}

UOwnerTestObject::UOwnerTestObject(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	Value = 42;
	Component = CreateDefaultSubobject<UGcTestNode>(TEXT("Component"));
}
