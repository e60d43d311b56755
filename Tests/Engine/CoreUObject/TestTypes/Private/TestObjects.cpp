/*
 * Implements test classes that record calls and destruction in places a test can read later. For a
 * node, BeginDestroy logs its name beside the number of nodes finished so far, and FinishDestroy
 * raises that number, so the order of destruction can be checked after the nodes are gone. These
 * logs and counters are shared by the whole process and not reset here, so a reader has to clear
 * them or compare with a starting value.
 */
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
	// Hidden is a raw pointer without reflection, so unless it is reported here its target could
	// be collected while the node still points at it.
	Collector.AddReferencedObject(static_cast<UGcTestNode*>(InThis)->Hidden, InThis);
}

void UGcTestNode::BeginDestroy()
{
	DestroyLog().Add(GetName());
	// Added in step with DestroyLog so that equal indices describe the same node. For two nodes,
	// counts 0, 0 mean both began before either finished, while 0, 1 mean the first was done
	// before the second began.
	FinishedBeforeBegin().Add(NumFinished);
	Super::BeginDestroy();
}

bool UGcTestNode::IsReadyForFinishDestroy()
{
	return bReadyToFinish && Super::IsReadyForFinishDestroy();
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

FString UResultTestObject::Spell(int32 Count)
{
	FString Text;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		// The remainder wraps after 'z': index 26 gives 'a' again, so Spell(28) ends in "zab". A
		// zero or negative Count never gets here and yields an empty string.
		Text.AppendChar(TCHAR('a' + Index % 26));
	}
	return Text;
}

TArray<FString> UResultTestObject::Repeat(const FString& Text, int32 Count)
{
	TArray<FString> Copies;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Copies.Add(Text);
	}
	return Copies;
}

UOwnerTestObject::UOwnerTestObject(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	Value = 42;
	Component = CreateDefaultSubobject<UGcTestNode>(TEXT("Component"));
}

int32 UOwnDestructorObject::NumDestructed = 0;

UOwnDestructorObject::~UOwnDestructorObject()
{
	++NumDestructed;
}
