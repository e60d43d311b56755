#include "Example.h"
#include "Misc/OutputDeviceCapture.h"
#include "EnginePrinters.h"
#include "TestObjects.h"
#include "UObject/Class.h"

#include <gtest/gtest.h>

namespace
{
	// The parameter block of Combine, laid out as its table says.
	struct FCombineParms
	{
		float Amount;
		FString Label;
		FExampleRecord ReturnValue;
	};
}

TEST(ProcessEvent, CallsTheNativeBodyWithTheParameterBlock)
{
	UExampleObject* Object = NewObject<UExampleObject>();
	UFunction* Combine = Object->FindFunctionChecked(TEXT("Combine"));
	ASSERT_EQ(Combine->ParmsSize, sizeof(FCombineParms));
	FCombineParms Parms{1.5f, TEXT("abcd!"), {}};
	Object->ProcessEvent(Combine, &Parms);
	EXPECT_EQ(Parms.ReturnValue.Amount, 7.5f);
	EXPECT_EQ(Parms.ReturnValue.Mood, EExampleMood::Angry);
	// The arguments are read, not consumed.
	EXPECT_EQ(Parms.Label, TEXT("abcd!"));

	int32 Count = 4;
	Object->ProcessEvent(Object->FindFunctionChecked(TEXT("Add")), &Count);
	ASSERT_EQ(Object->Counts.Num(), 1);
	EXPECT_EQ(Object->Counts[0], 4);
}

TEST(ProcessEvent, ReferenceParametersAreWrittenInPlace)
{
	UPropertyTestObject* Object = NewObject<UPropertyTestObject>();
	struct FScaleParms
	{
		FVector Value;
		float Factor;
		int32 OutCalls;
		FVector ReturnValue;
	} Parms{FVector(1.0, 2.0, 3.0), 2.f, 5, FVector::ZeroVector};
	Object->ProcessEvent(Object->FindFunctionChecked(TEXT("Scale")), &Parms);
	EXPECT_EQ(Parms.OutCalls, 6);
	EXPECT_EQ(Parms.ReturnValue, FVector(2.0, 4.0, 6.0));
}

TEST(ProcessEvent, AResultThatOwnsMemoryReplacesTheValueInTheBlock)
{
	UResultTestObject* Object = NewObject<UResultTestObject>();
	UFunction* Repeat = Object->FindFunctionChecked(TEXT("Repeat"));
	struct FRepeatParms
	{
		FString Text;
		int32 Count;
		TArray<FString> ReturnValue;
	};
	ASSERT_EQ(Repeat->ParmsSize, sizeof(FRepeatParms));
	// The block holds a value already, as every block does; asan sees it leaked if the call does
	// not destroy it, or freed twice if the result is not built anew.
	FRepeatParms Parms{TEXT("xyz"), 2, {TEXT("a value from before the call")}};
	Object->ProcessEvent(Repeat, &Parms);
	EXPECT_EQ(Parms.ReturnValue, (TArray<FString>{TEXT("xyz"), TEXT("xyz")}));
	EXPECT_EQ(Parms.Text, TEXT("xyz"));
}

TEST(ProcessEvent, AFunctionOfAnotherClassIsRefused)
{
	UGcTestNode* Node = NewObject<UGcTestNode>();
	UFunction* Add = UExampleObject::StaticClass()->FindFunctionByName(TEXT("Add"));
	int32 Count = 1;
	FOutputDeviceCapture Capture;
	Node->ProcessEvent(Add, &Count);
	Node->ProcessEvent(nullptr, &Count);
	Node->ProcessEvent(Node->FindFunctionChecked(TEXT("Receive")), nullptr);
	EXPECT_EQ(Capture.CountLines(FName(TEXT("LogScript")), ELogVerbosity::Error), 3);
	EXPECT_TRUE(Capture.ContainsMessage(TEXT("is not a ExampleObject and has no function Add")));
	EXPECT_EQ(Node->Received.Num(), 0);
}

TEST(ProcessEventDeathTest, AnEntryPointThatSkipsParametersIsFatal)
{
	// A frame left with an unread parameter means the thunk and the table disagree.
	UFunction* Combine = UExampleObject::StaticClass()->FindFunctionByName(TEXT("Combine"));
	FCombineParms Parms{1.f, TEXT("x"), {}};
	EXPECT_DEATH(
	    {
		    FFrame Stack(nullptr, Combine, &Parms);
		    float Amount = 0.f;
		    Stack.StepCompiledIn(&Amount);
		    Stack.Finish();
	    },
	    "left parameter Label unread");
}
