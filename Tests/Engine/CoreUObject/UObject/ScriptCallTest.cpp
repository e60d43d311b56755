/*
 * Exercises FScriptCall, which calls a function found by name or handed over directly and keeps
 * its arguments, out parameters and result in one block of its own. A test builds a call from a
 * class, a function or, through Prepare, a live object, fills the arguments as text or typed
 * values, invokes it and reads the block back. Because the block outlives a call, arguments and
 * out parameters carry over to the next Invoke. Refusals return false and leave a message in
 * GetError, which the tests match by substring. Calls made by Prepare remember their object, so
 * they can be invoked without one.
 */
#include "Example.h"
#include "Misc/OutputDeviceCapture.h"
#include "EnginePrinters.h"
#include "TestObjects.h"
#include "UObject/GarbageCollection.h"
#include "UObject/ScriptCall.h"

#include <gtest/gtest.h>

// Arguments are set by parameter name and parsed from text, and the result is read both as a typed
// struct and as text. The string needs its quotes inside the text, and the comma within them
// belongs to the value. Exporting Label gives back the same quoted form that was set.
TEST(ScriptCall, ArgumentsFromTextAndTheResultAsText)
{
	UExampleObject* Object = NewObject<UExampleObject>();
	FScriptCall Call(Object->GetClass(), TEXT("Combine"));
	ASSERT_TRUE(Call.IsValid());
	EXPECT_EQ(Call.NumArguments(), 2);
	EXPECT_TRUE(Call.SetArgument(TEXT("Amount"), TEXT("0.5")));
	EXPECT_TRUE(Call.SetArgument(TEXT("Label"), TEXT("\"Hi, there!\"")));
	ASSERT_TRUE(Call.Invoke(Object));
	EXPECT_EQ(Call.GetReturnValue<FExampleRecord>().Amount, 5.f);
	EXPECT_EQ(Call.ExportReturnValue(), TEXT("(Amount=5.0,Mood=Angry)"));
	EXPECT_EQ(Call.ExportProperty(TEXT("Label")), TEXT("\"Hi, there!\""));
	EXPECT_TRUE(Call.GetError().IsEmpty());
}

// Mixes the two ways of setting an argument: by zero-based index with a typed value, and by name
// with text. With Factor 4, (1, -1, 0.5) becomes (4, -4, 2), while the out parameter at index 2
// goes in as 10 and comes back as 11.
TEST(ScriptCall, ValuesOutParametersAndStructResults)
{
	UPropertyTestObject* Object = NewObject<UPropertyTestObject>();
	FScriptCall Call(Object->FindFunction(TEXT("Scale")));
	EXPECT_TRUE(Call.SetArgumentValue(0, FVector(1.0, -1.0, 0.5)));
	EXPECT_TRUE(Call.SetArgument(TEXT("Factor"), TEXT("4")));
	EXPECT_TRUE(Call.SetArgumentValue(2, int32(10)));
	ASSERT_TRUE(Call.Invoke(Object));
	EXPECT_EQ(Call.GetReturnValue<FVector>(), FVector(4.0, -4.0, 2.0));
	EXPECT_EQ(Call.GetArgumentValue<int32>(2), 11);
	EXPECT_EQ(Call.ExportProperty(TEXT("OutCalls")), TEXT("11"));
	EXPECT_EQ(Call.ExportReturnValue(), TEXT("(X=4.0,Y=-4.0,Z=2.0)"));
	// Called again with the same block: the out parameter carries on.
	ASSERT_TRUE(Call.Invoke(Object));
	EXPECT_EQ(Call.GetArgumentValue<int32>(2), 12);
}

// SetArguments sets the arguments in order, plain ones in one pass and others through their type.
TEST(ScriptCall, AllArgumentsAtOnce)
{
	UPropertyTestObject* Object = NewObject<UPropertyTestObject>();
	FScriptCall Scale(Object->FindFunction(TEXT("Scale")));
	ASSERT_TRUE(Scale.SetArguments(FVector(1.0, 2.0, 3.0), 2.f, int32(5)));
	ASSERT_TRUE(Scale.Invoke(Object));
	EXPECT_EQ(Scale.GetReturnValue<FVector>(), FVector(2.0, 4.0, 6.0));
	EXPECT_EQ(Scale.GetArgumentValue<int32>(2), 6);

	FScriptCall Repeat(UResultTestObject::StaticClass()->FindFunctionByName(TEXT("Repeat")));
	// A string that owns heap memory cannot be copied as plain bytes, so this pair takes the path
	// through the parameter's type, while the vector, float and int32 above are plain values.
	ASSERT_TRUE(Repeat.SetArguments(FString(TEXT("text that owns its memory")), int32(2)));
	ASSERT_TRUE(Repeat.Invoke(NewObject<UResultTestObject>()));
	const TArray<FString>& Copies = Repeat.GetReturnValue<TArray<FString>>();
	ASSERT_EQ(Copies.Num(), 2);
	EXPECT_EQ(Copies[1], TEXT("text that owns its memory"));

	// Created ahead of the refused calls, because refusals are logged as well as stored in
	// GetError, and the capture has to be in place when that happens.
	FOutputDeviceCapture Capture;
	// The literal 1.0 is a double of 8 bytes and Factor is a float of 4, so the value is refused
	// on its size instead of being converted. Callers have to write 1.f.
	EXPECT_FALSE(Scale.SetArguments(FVector(1.0, 1.0, 1.0), 1.0)) << "a double for a float";
	EXPECT_TRUE(Scale.GetError().Contains(TEXT("a value of 8 bytes given for a float of 4"))) << TCHAR_TO_UTF8(*Scale.GetError());
	// The three parameters have the indices 0 to 2, so the fourth value is reported under index 3.
	EXPECT_FALSE(Scale.SetArguments(FVector(), 1.f, int32(0), int32(0))) << "one argument too many";
	EXPECT_TRUE(Scale.GetError().Contains(TEXT("has no parameter 3")));
}

// Each call's result replaces the previous one in the block: asan sees a result built over the
// last one without destroying it as a leak, and one destroyed twice as a double free.
TEST(ScriptCall, ResultsThatOwnMemoryReplaceThePreviousOne)
{
	UResultTestObject* Object = NewObject<UResultTestObject>();
	FScriptCall Spell = FScriptCall::Prepare(Object, TEXT("Spell"));
	// The lengths 30, 3, 0 and 27 make the result shrink, vanish and grow again, so each call
	// replaces a string of another size. Past 26 the letters start over: 27 ends in a second "a".
	const TPair<int32, const TCHAR*> Spellings[] = {
	    {30, TEXT("abcdefghijklmnopqrstuvwxyzabcd")}, {3, TEXT("abc")}, {0, TEXT("")}, {27, TEXT("abcdefghijklmnopqrstuvwxyza")}};
	for (const TPair<int32, const TCHAR*>& Spelling : Spellings)
	{
		ASSERT_TRUE(Spell.SetArgumentValue(0, Spelling.Key));
		ASSERT_TRUE(Spell.Invoke()) << TCHAR_TO_UTF8(*Spell.GetError());
		EXPECT_EQ(Spell.GetReturnValue<FString>(), Spelling.Value);
	}

	// Built from the function alone, this call knows no object, so Invoke below is given one,
	// unlike Spell, which Prepare bound to its object.
	FScriptCall Repeat(Object->FindFunction(TEXT("Repeat")));
	ASSERT_TRUE(Repeat.SetArgument(TEXT("Text"), TEXT("\"long enough to need its own memory\"")));
	// Text is set once before the loop and only Count changes, so every pass also shows that the
	// string argument survives the call before it. The counts shrink to an empty array and then
	// grow past the first size.
	for (const int32 Count : {5, 1, 0, 8})
	{
		ASSERT_TRUE(Repeat.SetArgumentValue(1, Count));
		ASSERT_TRUE(Repeat.Invoke(Object));
		const TArray<FString>& Copies = Repeat.GetReturnValue<TArray<FString>>();
		ASSERT_EQ(Copies.Num(), Count);
		for (const FString& Copy : Copies)
		{
			EXPECT_EQ(Copy, TEXT("long enough to need its own memory"));
		}
	}
}

// One refused argument: the parameter named, the text given for it and a part of the message
// expected. Label becomes the end of the test's name, so it has to be unique and made of
// characters googletest allows in names.
struct FBadArgumentCase
{
	const char* Label;
	const TCHAR* Parameter;
	const TCHAR* Text;
	const TCHAR* ExpectedError;
};

class ScriptCallBadArgument : public ::testing::TestWithParam<FBadArgumentCase>
{
};

// Amount holds 2.0 before the bad value arrives, so a partial write would show. For "1.0 2.0" the
// first number parses, yet Amount must still read 2.0 and not 1.0 after the trailing text is
// refused.
TEST_P(ScriptCallBadArgument, IsAnErrorThatLeavesTheArgumentAlone)
{
	const FBadArgumentCase& Case = GetParam();
	FScriptCall Call(UExampleObject::StaticClass(), TEXT("Combine"));
	ASSERT_TRUE(Call.SetArgument(TEXT("Amount"), TEXT("2.0")));
	FOutputDeviceCapture Capture;
	EXPECT_FALSE(Call.SetArgument(Case.Parameter, Case.Text));
	EXPECT_TRUE(Call.GetError().Contains(Case.ExpectedError)) << TCHAR_TO_UTF8(*Call.GetError());
	EXPECT_EQ(Call.ExportProperty(TEXT("Amount")), TEXT("2.0"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptCallBadArgument,
    ::testing::Values(FBadArgumentCase{"UnknownParameter", TEXT("Volume"), TEXT("1"), TEXT("has no parameter Volume")},
                      FBadArgumentCase{"NotANumber", TEXT("Amount"), TEXT("lots"), TEXT("Amount (float): expected a number")},
                      FBadArgumentCase{"TrailingText", TEXT("Amount"), TEXT("1.0 2.0"), TEXT("unexpected text after the value")},
                      FBadArgumentCase{"UnclosedQuote", TEXT("Label"), TEXT("\"open"), TEXT("closing '\"'")},
                      FBadArgumentCase{"ReturnValueIsNoArgument", TEXT("ReturnValue"), TEXT("()"), TEXT("has no parameter ReturnValue")}),
    [](const ::testing::TestParamInfo<FBadArgumentCase>& Info) { return std::string(Info.param.Label); });

// Covers a function the class lacks, an object of an unrelated class, a null object, a value of
// the wrong size and an index out of range. The same Add call is then used successfully, so none
// of these refusals spoils it.
TEST(ScriptCall, CallsThatCannotHappenAreErrors)
{
	FOutputDeviceCapture Capture;
	FScriptCall Missing(UExampleObject::StaticClass(), TEXT("Missing"));
	EXPECT_FALSE(Missing.IsValid());
	EXPECT_TRUE(Missing.GetError().Contains(TEXT("ExampleObject has no function Missing")));
	EXPECT_FALSE(Missing.Invoke(NewObject<UExampleObject>()));

	FScriptCall Add(UExampleObject::StaticClass(), TEXT("Add"));
	// A call built from a class learns its object only in Invoke, so that is where an object
	// without the function is caught.
	UGcTestNode* Stranger = NewObject<UGcTestNode>();
	EXPECT_FALSE(Add.Invoke(Stranger));
	EXPECT_TRUE(Add.GetError().Contains(TEXT("which has no function Add")));
	EXPECT_FALSE(Add.Invoke(nullptr));
	EXPECT_FALSE(Add.SetArgumentValue(0, 1.0));
	EXPECT_TRUE(Add.GetError().Contains(TEXT("a value of 8 bytes given for a int32 of 4")));
	EXPECT_FALSE(Add.SetArgumentValue(3, int32(1)));

	// A child class has its base's functions.
	UDerivedExampleObject* Derived = NewObject<UDerivedExampleObject>();
	EXPECT_TRUE(Add.SetArgumentValue(0, int32(9)));
	EXPECT_TRUE(Add.Invoke(Derived));
	ASSERT_EQ(Derived->Counts.Num(), 1);
	EXPECT_EQ(Derived->Counts[0], 9);
}

// Add appends its argument to Counts. The second Invoke sets nothing and still appends 3, because
// the argument stays in the block; setting 4 then changes only the third call, giving 3, 3, 4.
TEST(PreparedScriptCall, RepeatsTheCallWithTheSameBlock)
{
	UExampleObject* Object = NewObject<UExampleObject>();
	FScriptCall Call = FScriptCall::Prepare(Object, TEXT("Add"));
	ASSERT_TRUE(Call.IsValid()) << TCHAR_TO_UTF8(*Call.GetError());
	EXPECT_EQ(Call.NumArguments(), 1);
	ASSERT_TRUE(Call.SetArgumentValue(0, int32(3)));
	EXPECT_TRUE(Call.Invoke());
	EXPECT_TRUE(Call.Invoke());
	ASSERT_TRUE(Call.SetArgumentValue(0, int32(4)));
	EXPECT_TRUE(Call.Invoke());
	EXPECT_EQ(Object->Counts, (TArray<int32>{3, 3, 4}));
}

struct FPrepareErrorCase
{
	const char* Label;
	// A function instead of a ready object, so that the object is made inside the test body and
	// not when the parameter table is built. The lambdas in the table capture nothing, which lets
	// them convert to this plain pointer.
	UObject* (*MakeObject)();
	const TCHAR* Function;
	const TCHAR* ExpectedError;
};

class PreparedScriptCallError : public ::testing::TestWithParam<FPrepareErrorCase>
{
};

// A failed Prepare still returns a call object, one that is not valid, has no arguments and no
// return property, and refuses every use tried here. The reason is both stored and logged; the
// later Invoke replaces it with "nothing to call".
TEST_P(PreparedScriptCallError, LeavesACallThatRefusesEverything)
{
	const FPrepareErrorCase& Case = GetParam();
	FOutputDeviceCapture Capture;
	FScriptCall Call = FScriptCall::Prepare(Case.MakeObject(), Case.Function);
	EXPECT_FALSE(Call.IsValid());
	EXPECT_TRUE(Call.GetError().Contains(Case.ExpectedError)) << TCHAR_TO_UTF8(*Call.GetError());
	EXPECT_TRUE(Capture.ContainsMessage(Case.ExpectedError));
	EXPECT_EQ(Call.NumArguments(), 0);
	EXPECT_EQ(Call.GetReturnProperty(), nullptr);
	EXPECT_FALSE(Call.SetArgumentValue(0, int32(1)));
	EXPECT_FALSE(Call.Invoke());
	EXPECT_TRUE(Call.GetError().Contains(TEXT("nothing to call")));
}

INSTANTIATE_TEST_SUITE_P(Cases, PreparedScriptCallError,
                         ::testing::Values(FPrepareErrorCase{"UnknownFunction", []() -> UObject* { return NewObject<UExampleObject>(); },
                                                             TEXT("Missing"), TEXT("is a ExampleObject, which has no function Missing")},
                                           FPrepareErrorCase{"ObjectOfAnotherClass", []() -> UObject* { return NewObject<UGcTestNode>(); },
                                                             TEXT("Add"), TEXT("is a GcTestNode, which has no function Add")},
                                           FPrepareErrorCase{"NoObject", []() -> UObject* { return nullptr; }, TEXT("Add"),
                                                             TEXT("no live object to prepare Add on")},
                                           FPrepareErrorCase{"GarbageObject",
                                                             []() -> UObject*
                                                             {
	                                                             UObject* Object = NewObject<UExampleObject>();
	                                                             // The pointer is not null and the memory is still
	                                                             // there, but a marked object counts as not live, so
	                                                             // the message is the same as for null.
	                                                             Object->MarkAsGarbage();
	                                                             return Object;
                                                             },
                                                             TEXT("Add"), TEXT("no live object to prepare Add on")}),
                         [](const ::testing::TestParamInfo<FPrepareErrorCase>& Info) { return std::string(Info.param.Label); });

// Neither a refused argument nor a refused Invoke uses up the call: the 5 set at the start is what
// finally reaches Counts, once.
TEST(PreparedScriptCall, ACallAfterAFailedOneWorks)
{
	UExampleObject* Object = NewObject<UExampleObject>();
	FScriptCall Call = FScriptCall::Prepare(Object, TEXT("Add"));
	ASSERT_TRUE(Call.SetArgumentValue(0, int32(5)));
	FOutputDeviceCapture Capture;
	// A value of the wrong size is refused and the argument keeps its value.
	EXPECT_FALSE(Call.SetArgumentValue(0, 2.0));
	EXPECT_FALSE(Call.GetError().IsEmpty());
	// While the object is garbage the call is refused; once it is not, the same call goes through.
	Object->MarkAsGarbage();
	EXPECT_FALSE(Call.Invoke());
	EXPECT_TRUE(Call.GetError().Contains(TEXT("the object the call was prepared for is gone")));
	// No collection runs between marking and clearing, so the object still exists and the prepared
	// call can find it again.
	Object->ClearGarbage();
	EXPECT_TRUE(Call.Invoke());
	// A successful Invoke clears the message left by the earlier failure.
	EXPECT_TRUE(Call.GetError().IsEmpty());
	EXPECT_EQ(Object->Counts, (TArray<int32>{5}));
}

// A prepared call does not keep its object alive. It must notice that the object was destroyed,
// and must not mistake a later object for it.
TEST(PreparedScriptCall, AnObjectDestroyedSinceIsAnError)
{
	FScriptCall Call = FScriptCall::Prepare(NewObject<UExampleObject>(), TEXT("Add"));
	ASSERT_TRUE(Call.IsValid());
	// Nothing holds the object.
	CollectGarbage();
	FOutputDeviceCapture Capture;
	EXPECT_FALSE(Call.Invoke());
	EXPECT_TRUE(Call.GetError().Contains(TEXT("the object the call was prepared for is gone")));
	// The slot may hold a new object now; the call still does not reach it.
	UExampleObject* Newcomer = NewObject<UExampleObject>();
	EXPECT_FALSE(Call.Invoke());
	EXPECT_EQ(Newcomer->Counts.Num(), 0);
}

// Without Prepare there is no remembered object, so Invoke with no argument is refused, while
// passing an object works on the same call.
TEST(PreparedScriptCall, OnlyAPreparedCallKnowsItsObject)
{
	FOutputDeviceCapture Capture;
	FScriptCall Call(UExampleObject::StaticClass(), TEXT("Add"));
	EXPECT_FALSE(Call.Invoke());
	EXPECT_TRUE(Call.GetError().Contains(TEXT("not prepared for an object")));
	UExampleObject* Object = NewObject<UExampleObject>();
	ASSERT_TRUE(Call.SetArgumentValue(0, int32(1)));
	EXPECT_TRUE(Call.Invoke(Object));
	EXPECT_EQ(Object->Counts.Num(), 1);
}
