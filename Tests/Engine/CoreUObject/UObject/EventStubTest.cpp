// The generated bodies of blueprint events call the event's implementation through ProcessEvent,
// and do nothing when there is none.

#include "EnginePrinters.h"
#include "TestObjects.h"
#include "UObject/Function.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Script.h"
#include "UObject/ScriptMacros.h"

#include <gtest/gtest.h>

namespace
{
	int32 GNumPings = 0;

	DEFINE_FUNCTION(ScoreImplementation)
	{
		P_GET_VALUE(int32, Base);
		P_GET_REF(FString, InOutLabel);
		P_FINISH;
		InOutLabel += TEXT("!");
		P_RESULT(int32) = Base * 2;
	}

	DEFINE_FUNCTION(PingImplementation)
	{
		P_FINISH;
		++GNumPings;
	}

	class EventStub : public testing::Test
	{
	protected:
		void SetUp() override
		{
			Object = NewObject<UEventTestObject>();
			ASSERT_NE(Object, nullptr);
			GNumPings = 0;
		}

		// Events are implemented per class: leave them as the other tests expect them.
		void TearDown() override
		{
			Event(TEXT("Score"))->SetNativeFunc(nullptr);
			Event(TEXT("Ping"))->SetNativeFunc(nullptr);
			CollectGarbage();
		}

		UFunction* Event(const TCHAR* Name) const { return Object->FindFunctionChecked(Name); }

		UEventTestObject* Object = nullptr;
	};

	TEST_F(EventStub, WithoutAnImplementationReturnsTheDefaultAndKeepsOutParameters)
	{
		FString Label = TEXT("keep");
		EXPECT_EQ(Object->Score(3, Label), 0);
		EXPECT_EQ(Label, TEXT("keep"));
		Object->Ping();
		EXPECT_EQ(GNumPings, 0);
	}

	TEST_F(EventStub, CallsTheImplementationWithTheArgumentsAndWritesBack)
	{
		Event(TEXT("Score"))->SetNativeFunc(&ScoreImplementation);
		Event(TEXT("Ping"))->SetNativeFunc(&PingImplementation);
		FString Label = TEXT("keep");
		EXPECT_EQ(Object->Score(3, Label), 6);
		EXPECT_EQ(Label, TEXT("keep!"));
		Object->Ping();
		Object->Ping();
		EXPECT_EQ(GNumPings, 2);
	}
}
