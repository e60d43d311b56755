/*
 * Checks how reflected properties turn text into values and values into text, with one
 * UPropertyTestObject as the container. The fixture wraps the two directions as Import and Export,
 * taking a property by name. Two tables drive most of the work: one holds text that must read,
 * print and read back alike, the other text that must fail with a message and leave the value
 * alone. The later tests cover what a table row cannot say, such as where reading stops, how
 * floats are shortened and how object properties refuse a wrong class. Object, array and
 * comparison calls that bypass text are tested on the same fixture.
 */
#include "Example.h"
#include "Misc/OutputDeviceCapture.h"
#include "EnginePrinters.h"
#include "TestObjects.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

// Objects the references in the text tables name.
class PropertyTextTest : public ::testing::Test
{
protected:
	// The package and object names are fixed because the tables spell them out, as in
	// /Game/PropertyText.Target. Renaming one here breaks the rows that refer to it.
	void SetUp() override
	{
		UPackage* Package = CreatePackage(TEXT("/Game/PropertyText"));
		Target = NewObject<UGcTestNode>(Package, TEXT("Target"));
		Example = NewObject<UExampleObject>(Package, TEXT("Example"));
		Object = NewObject<UPropertyTestObject>(Package, TEXT("Holder"));
		ASSERT_TRUE(Target && Example && Object);
	}

	// None of the objects is rooted, so this destroys them and frees their names for the next
	// SetUp, which would otherwise get null from NewObject.
	void TearDown() override { CollectGarbage(); }

	// A misspelt name is reported with its text before the null is returned, which tells a faulty
	// row from a faulty import.
	FProperty* Property(const TCHAR* Name) const
	{
		FProperty* Found = UPropertyTestObject::StaticClass()->FindPropertyByName(Name);
		EXPECT_NE(Found, nullptr) << TCHAR_TO_UTF8(Name);
		return Found;
	}

	// Returns the position just after the text that was used, or null if the text could not be
	// read. Without an error device the message goes to the log.
	const TCHAR* Import(const TCHAR* Name, const TCHAR* Text, FOutputDevice* Errors = nullptr) const
	{
		FProperty* Found = Property(Name);
		return Found->ImportText_Direct(Text, Found->ContainerPtrToValuePtr<void>(Object), Object, 0, Errors);
	}

	// Passes null for the default value, so there is nothing to compare against and the value is
	// written in full.
	FString Export(const TCHAR* Name) const
	{
		FProperty* Found = Property(Name);
		FString Text;
		Found->ExportTextItem_Direct(Text, Found->ContainerPtrToValuePtr<void>(Object), nullptr, Object, 0);
		return Text;
	}

	UGcTestNode* Target = nullptr;
	UExampleObject* Example = nullptr;
	UPropertyTestObject* Object = nullptr;
};

// One row for either table. Expected means the exact export in the round trip, but only a part of
// the error message in the malformed cases.
struct FTextCase
{
	const TCHAR* Property;
	const TCHAR* Input;
	const TCHAR* Expected; // the export after the import, or the error's words
};

class PropertyTextRoundTrip : public PropertyTextTest, public ::testing::WithParamInterface<FTextCase>
{
};

TEST_P(PropertyTextRoundTrip, ImportsAndExportsTheValue)
{
	const FTextCase& Case = GetParam();
	// Handed to Import as its error device, so a failed row can print the reason in the assertion
	// below.
	FOutputDeviceCapture Errors(false);
	const TCHAR* End = Import(Case.Property, Case.Input, &Errors);
	ASSERT_NE(End, nullptr) << TCHAR_TO_UTF8(*FString::Join(Errors.GetFormattedLines(), TEXT("\n")));
	// The whole input has to be used up, trailing blanks included, as in the row with plain text
	// followed by two spaces.
	EXPECT_EQ(*End, TEXT('\0'));
	EXPECT_EQ(Export(Case.Property), FString(Case.Expected));
	// What was written reads back as the same value.
	const FString Written = Export(Case.Property);
	// The second import starts from the property's own output. Comparing the two exports catches
	// text that can be written but not read back, or that changes on the way.
	ASSERT_NE(Import(Case.Property, *Written), nullptr);
	EXPECT_EQ(Export(Case.Property), Written);
}

// Integer rows sit on the limits of their type, such as -128 for int8 and 65535 for uint16.
// Several rows show looser input turned into one output form: 0x7f becomes 127, 1e3 becomes
// 1000.0, and the number 1000 becomes the enumerator Big. Struct members may come in any order and
// with blanks: ( Z = 1 , X = 2 ) prints as (X=2.0,Y=0.0,Z=1.0), Y being 0 because the fresh object
// had it so. A comma inside quotes does not split an array element.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, PropertyTextRoundTrip,
    ::testing::Values(
        FTextCase{TEXT("bFlag"), TEXT("true"), TEXT("True")}, FTextCase{TEXT("bFlag"), TEXT("FALSE"), TEXT("False")},
        FTextCase{TEXT("bFlag"), TEXT("1"), TEXT("True")}, FTextCase{TEXT("Int8Value"), TEXT("-128"), TEXT("-128")},
        FTextCase{TEXT("Int8Value"), TEXT("0x7f"), TEXT("127")}, FTextCase{TEXT("ByteValue"), TEXT("255"), TEXT("255")},
        FTextCase{TEXT("MoodByte"), TEXT("Angry"), TEXT("Angry")}, FTextCase{TEXT("MoodByte"), TEXT("EExampleMood::Calm"), TEXT("Calm")},
        FTextCase{TEXT("Int16Value"), TEXT("-32768"), TEXT("-32768")}, FTextCase{TEXT("UInt16Value"), TEXT("65535"), TEXT("65535")},
        FTextCase{TEXT("IntValue"), TEXT("+42"), TEXT("42")}, FTextCase{TEXT("UInt32Value"), TEXT("4294967295"), TEXT("4294967295")},
        FTextCase{TEXT("Int64Value"), TEXT("-9223372036854775808"), TEXT("-9223372036854775808")},
        FTextCase{TEXT("UInt64Value"), TEXT("18446744073709551615"), TEXT("18446744073709551615")},
        FTextCase{TEXT("FloatValue"), TEXT("0.1"), TEXT("0.1")}, FTextCase{TEXT("FloatValue"), TEXT("1"), TEXT("1.0")},
        FTextCase{TEXT("FloatValue"), TEXT("3.5f"), TEXT("3.5")}, FTextCase{TEXT("FloatValue"), TEXT("1e3"), TEXT("1000.0")},
        FTextCase{TEXT("FloatValue"), TEXT("-0.25"), TEXT("-0.25")}, FTextCase{TEXT("DoubleValue"), TEXT("0.1"), TEXT("0.1")},
        FTextCase{TEXT("DoubleValue"), TEXT("123456789.125"), TEXT("123456789.125")},
        FTextCase{TEXT("StrValue"), TEXT("\"a \\\"q\\\" \\\\ b\""), TEXT("\"a \\\"q\\\" \\\\ b\"")},
        FTextCase{TEXT("StrValue"), TEXT("plain text  "), TEXT("\"plain text\"")},
        FTextCase{TEXT("StrValue"), TEXT("\"line\\nbreak\""), TEXT("\"line\\nbreak\"")},
        FTextCase{TEXT("StrValue"), TEXT("\"\""), TEXT("\"\"")}, FTextCase{TEXT("NameValue"), TEXT("Foo"), TEXT("\"Foo\"")},
        FTextCase{TEXT("TextValue"), TEXT("\"Hello\""), TEXT("\"Hello\"")}, FTextCase{TEXT("KindValue"), TEXT("Second"), TEXT("Second")},
        FTextCase{TEXT("KindValue"), TEXT("ETestKind::Big"), TEXT("Big")}, FTextCase{TEXT("KindValue"), TEXT("1000"), TEXT("Big")},
        FTextCase{TEXT("Mood"), TEXT("Angry"), TEXT("Angry")},
        FTextCase{TEXT("Location"), TEXT("(X=1,Y=2.5,Z=-3)"), TEXT("(X=1.0,Y=2.5,Z=-3.0)")},
        FTextCase{TEXT("Location"), TEXT("( Z = 1 , X = 2 )"), TEXT("(X=2.0,Y=0.0,Z=1.0)")},
        FTextCase{TEXT("Record"), TEXT("(Mood=Angry,Amount=0.5)"), TEXT("(Amount=0.5,Mood=Angry)")},
        FTextCase{TEXT("IntArray"), TEXT("(1, 2 ,3)"), TEXT("(1,2,3)")}, FTextCase{TEXT("IntArray"), TEXT("()"), TEXT("()")},
        FTextCase{TEXT("StrArray"), TEXT("(\"a,b\",c)"), TEXT("(\"a,b\",\"c\")")},
        FTextCase{TEXT("VectorArray"), TEXT("((X=1),(Y=1))"), TEXT("((X=1.0,Y=0.0,Z=0.0),(X=0.0,Y=1.0,Z=0.0))")},
        FTextCase{TEXT("ObjectValue"), TEXT("None"), TEXT("None")},
        FTextCase{TEXT("ObjectValue"), TEXT("/Game/PropertyText.Example"), TEXT("/Game/PropertyText.Example")},
        FTextCase{TEXT("ObjectValue"), TEXT("\"/Game/PropertyText.Target\""), TEXT("/Game/PropertyText.Target")},
        FTextCase{TEXT("NodeValue"), TEXT("GcTestNode'/Game/PropertyText.Target'"), TEXT("/Game/PropertyText.Target")},
        FTextCase{TEXT("WeakValue"), TEXT("/Game/PropertyText.Target"), TEXT("/Game/PropertyText.Target")},
        FTextCase{TEXT("SoftValue"), TEXT("/Game/Not/Loaded.Asset"), TEXT("/Game/Not/Loaded.Asset")},
        FTextCase{TEXT("SoftValue"), TEXT("None"), TEXT("None")},
        FTextCase{TEXT("ClassValue"), TEXT("GcTestNode"), TEXT("/Script/CoreUObjectTestTypes.GcTestNode")},
        FTextCase{TEXT("ClassValue"), TEXT("/Script/CoreUObjectTestTypes.GcTestNode"), TEXT("/Script/CoreUObjectTestTypes.GcTestNode")},
        FTextCase{TEXT("SoftClassValue"), TEXT("/Script/Example.ExampleObject"), TEXT("/Script/Example.ExampleObject")},
        FTextCase{TEXT("SingleDelegate"), TEXT("/Game/PropertyText.Target.Receive"), TEXT("/Game/PropertyText.Target.Receive")},
        FTextCase{TEXT("SingleDelegate"), TEXT("None"), TEXT("None")},
        FTextCase{TEXT("MultiDelegate"), TEXT("( /Game/PropertyText.Target.Receive )"), TEXT("(/Game/PropertyText.Target.Receive)")}));

class PropertyTextMalformed : public PropertyTextTest, public ::testing::WithParamInterface<FTextCase>
{
};

TEST_P(PropertyTextMalformed, FailsWithAMessageAndKeepsTheValue)
{
	const FTextCase& Case = GetParam();
	// Taken before the import, so the final check can show that a failed import left the value as
	// it was.
	const FString Before = Export(Case.Property);
	FOutputDeviceCapture Errors(false);
	EXPECT_EQ(Import(Case.Property, Case.Input, &Errors), nullptr);
	const FString Message = FString::Join(Errors.GetFormattedLines(), TEXT("\n"));
	// Only a part of the message is compared, so a row can check the words that matter to it, such
	// as the range or the property name.
	EXPECT_TRUE(Message.Contains(Case.Expected)) << TCHAR_TO_UTF8(*Message);
	EXPECT_EQ(Export(Case.Property), Before);
}

// Number rows go just past a limit: 128 for int8, 18446744073709551616 for uint64, which is one
// more than it can hold, and 1e39, which exceeds the largest float of about 3.4e38. The value must
// be refused there, not wrapped or clamped. The object rows separate text that names nothing from
// text that names an object of the wrong class, since each has its own message. Errors inside a
// struct name the member, as with X (double), and not the struct.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, PropertyTextMalformed,
    ::testing::Values(FTextCase{TEXT("bFlag"), TEXT("yes"), TEXT("bFlag (bool): expected True or False, found 'yes'")},
                      FTextCase{TEXT("Int8Value"), TEXT("128"), TEXT("expected an integer from -128 to 127 (int8)")},
                      FTextCase{TEXT("ByteValue"), TEXT("-1"), TEXT("from 0 to 255")},
                      FTextCase{TEXT("UInt64Value"), TEXT("18446744073709551616"), TEXT("(uint64)")},
                      FTextCase{TEXT("IntValue"), TEXT("1.5"), TEXT("IntValue (int32): expected an integer")},
                      FTextCase{TEXT("IntValue"), TEXT(""), TEXT("found the end of the text")},
                      FTextCase{TEXT("FloatValue"), TEXT("abc"), TEXT("expected a number (float)")},
                      FTextCase{TEXT("FloatValue"), TEXT("1e39"), TEXT("expected a number (float)")},
                      FTextCase{TEXT("StrValue"), TEXT("\"unterminated"), TEXT("closing '\"'")},
                      FTextCase{TEXT("StrValue"), TEXT("\"escape at the end\\"), TEXT("closing '\"'")},
                      FTextCase{TEXT("KindValue"), TEXT("Third"), TEXT("expected an enumerator of ETestKind")},
                      FTextCase{TEXT("KindValue"), TEXT("7"), TEXT("expected an enumerator of ETestKind")},
                      FTextCase{TEXT("MoodByte"), TEXT("Sad"), TEXT("expected an enumerator of EExampleMood")},
                      // The hidden last entry is no value, by name or by number.
                      FTextCase{TEXT("KindValue"), TEXT("ETestKind_MAX"), TEXT("expected an enumerator of ETestKind")},
                      FTextCase{TEXT("KindValue"), TEXT("ETestKind::ETestKind_MAX"), TEXT("expected an enumerator of ETestKind")},
                      FTextCase{TEXT("KindValue"), TEXT("1001"), TEXT("expected an enumerator of ETestKind")},
                      FTextCase{TEXT("MoodByte"), TEXT("EExampleMood_MAX"), TEXT("expected an enumerator of EExampleMood")},
                      FTextCase{TEXT("Location"), TEXT("X=1"), TEXT("'(' to open a Vector")},
                      FTextCase{TEXT("Location"), TEXT("(X=1,W=2)"), TEXT("Vector has no member 'W'")},
                      FTextCase{TEXT("Location"), TEXT("(X=1"), TEXT("expected ',' or ')'")},
                      FTextCase{TEXT("Location"), TEXT("(X=abc)"), TEXT("X (double): expected a number")},
                      FTextCase{TEXT("Location"), TEXT("(X)"), TEXT("expected Member=Value")},
                      FTextCase{TEXT("IntArray"), TEXT("(1,2"), TEXT("expected ',' or ')'")},
                      FTextCase{TEXT("IntArray"), TEXT("1,2"), TEXT("'(' to open an array")},
                      FTextCase{TEXT("IntArray"), TEXT("(1,x)"), TEXT("IntArray (int32): expected an integer")},
                      FTextCase{TEXT("ObjectValue"), TEXT("/Game/PropertyText.Missing"),
                                TEXT("no object is at '/Game/PropertyText.Missing'")},
                      FTextCase{TEXT("NodeValue"), TEXT("/Game/PropertyText.Example"), TEXT("is not a UGcTestNode*")},
                      FTextCase{TEXT("ClassValue"), TEXT("ExampleObject"), TEXT("is not a TSubclassOf<UGcTestNode>")},
                      FTextCase{TEXT("ClassValue"), TEXT("NoSuchClass"), TEXT("no class is named 'NoSuchClass'")},
                      FTextCase{TEXT("SoftValue"), TEXT("NotAPath"), TEXT("starting with '/'")},
                      FTextCase{TEXT("SingleDelegate"), TEXT("/Game/PropertyText.Target.Missing"), TEXT("has no function Missing")},
                      FTextCase{TEXT("SingleDelegate"), TEXT("/Game/PropertyText.Example.Add"),
                                TEXT("does not take the parameters of FTestSingleDelegate")},
                      FTextCase{TEXT("MultiDelegate"), TEXT("(/Game/PropertyText.Target.Receive"), TEXT("expected ',' or ')'")}));

// Stopping exactly behind the value is what lets an array or struct go on with the comma or
// bracket that follows.
TEST_F(PropertyTextTest, ImportStopsWhereTheValueEnds)
{
	const TCHAR* Text = TEXT("12,rest");
	const TCHAR* End = Import(TEXT("IntValue"), Text);
	ASSERT_NE(End, nullptr);
	// The two digits are used and End points at the comma; the text after it is not an error.
	EXPECT_EQ(End, Text + 2);
	EXPECT_EQ(Object->IntValue, 12);
	const TCHAR* Struct = TEXT("(X=1) tail");
	// The closing bracket belongs to the struct, so the five characters of (X=1) are used and the
	// blank is left.
	EXPECT_EQ(Import(TEXT("Location"), Struct), Struct + 5);
}

// Import writes over the existing value member by member: from (7, 8, 9), the text (Y=1) gives (7,
// 1, 9). Resetting the struct first would lose X and Z.
TEST_F(PropertyTextTest, MissingMembersKeepTheirValues)
{
	Object->Location = FVector(7.0, 8.0, 9.0);
	ASSERT_NE(Import(TEXT("Location"), TEXT("(Y=1)")), nullptr);
	EXPECT_EQ(Object->Location, FVector(7.0, 1.0, 9.0));
}

// The elements 1 and 2 read well before the third one fails, yet the array must still be 5 and 6.
// The new elements may therefore not reach the live array until the whole text has been read.
TEST_F(PropertyTextTest, AnArrayFailingHalfWayIsLeftWhole)
{
	Object->IntArray = {5, 6};
	EXPECT_EQ(Import(TEXT("IntArray"), TEXT("(1,2,oops)"), nullptr), nullptr);
	ASSERT_EQ(Object->IntArray.Num(), 2);
	EXPECT_EQ(Object->IntArray[1], 6);
}

TEST_F(PropertyTextTest, ErrorsWithoutADeviceAreLogged)
{
	FOutputDeviceCapture Capture;
	EXPECT_EQ(Import(TEXT("bFlag"), TEXT("maybe")), nullptr);
	// Exactly one line is expected: the failure must be neither lost nor reported twice.
	EXPECT_EQ(Capture.CountLines(FName(TEXT("LogProperty")), ELogVerbosity::Error), 1);
}

// Writes each value as text, reads it back and demands exactly the same float, so no rounding is
// tolerated.
TEST_F(PropertyTextTest, FloatsPrintTheShortestTextThatReadsBack)
{
	// Picks values that are hard to print: fractions without an exact binary form, 16777216, which
	// is 2 to the power 24 and the point where floats stop holding every integer, a very small
	// number, and the largest finite float.
	const float Values[] = {0.1f, 1.0f / 3.0f, 16777216.f, 1e-7f, -2.5e9f, 3.4028235e38f};
	for (float Value : Values)
	{
		Object->FloatValue = Value;
		const FString Text = Export(TEXT("FloatValue"));
		// Cleared so that the comparison below can only succeed through the import and not through
		// the value already there.
		Object->FloatValue = 0.f;
		ASSERT_NE(Import(TEXT("FloatValue"), *Text), nullptr) << TCHAR_TO_UTF8(*Text);
		EXPECT_EQ(Object->FloatValue, Value) << TCHAR_TO_UTF8(*Text);
		// The point has to be there even for whole, very small and very large numbers, which keeps
		// the text recognisable as a floating-point value.
		EXPECT_TRUE(Text.Contains(TEXT("."))) << TCHAR_TO_UTF8(*Text);
	}
	// One third needs eight digits to read back as the same float and sixteen as the same double.
	// Printing the float with the digits of a double would show its rounding error.
	Object->FloatValue = 1.0f / 3.0f;
	EXPECT_EQ(Export(TEXT("FloatValue")), TEXT("0.33333334"));
	Object->DoubleValue = 1.0 / 3.0;
	EXPECT_EQ(Export(TEXT("DoubleValue")), TEXT("0.3333333333333333"));
}

TEST_F(PropertyTextTest, ObjectPropertiesRefuseObjectsOfOtherClasses)
{
	FObjectProperty* Node = CastField<FObjectProperty>(Property(TEXT("NodeValue")));
	ASSERT_NE(Node, nullptr);
	FOutputDeviceCapture Capture;
	// Example is a UExampleObject while the property holds a UGcTestNode pointer. The setter
	// checks the class, logs the refusal and leaves the member null.
	Node->SetObjectPropertyValue_InContainer(Object, Example);
	EXPECT_EQ(Object->NodeValue, nullptr);
	EXPECT_TRUE(Capture.ContainsMessage(TEXT("is not a UGcTestNode*")));
	Node->SetObjectPropertyValue_InContainer(Object, Target);
	EXPECT_EQ(Object->NodeValue, Target);
	EXPECT_EQ(Node->GetObjectPropertyValue_InContainer(Object), Target);

	// For a class property the value is itself a class, and MetaClass is the base it must derive
	// from.
	FClassProperty* Class = CastField<FClassProperty>(Property(TEXT("ClassValue")));
	ASSERT_NE(Class, nullptr);
	EXPECT_EQ(Class->MetaClass, UGcTestNode::StaticClass());
	EXPECT_FALSE(Class->AllowsObject(UExampleObject::StaticClass()));
	// Target is a node and not a class, so it is refused although its own class would be allowed.
	EXPECT_FALSE(Class->AllowsObject(Target));
	EXPECT_TRUE(Class->AllowsObject(UGcTestNode::StaticClass()));
}

// The two holders are separate objects, so equal results must come from the values and not from
// the addresses. Each listed kind starts out identical, is then changed in Other alone and must
// compare as different.
TEST_F(PropertyTextTest, ValuesCompareByTheirContents)
{
	UPropertyTestObject* Other = NewObject<UPropertyTestObject>();
	for (const TCHAR* Name : {TEXT("IntArray"), TEXT("TextValue"), TEXT("Location"), TEXT("ObjectValue"), TEXT("SoftValue")})
	{
		EXPECT_TRUE(Property(Name)->Identical_InContainer(Object, Other)) << TCHAR_TO_UTF8(Name);
	}
	Other->IntArray = {1};
	Other->TextValue = FText::FromString(TEXT("x"));
	Other->Location.Z = 1.0;
	Other->ObjectValue = Target;
	Other->SoftValue = FSoftObjectPath(TEXT("/Game/A.A"));
	for (const TCHAR* Name : {TEXT("IntArray"), TEXT("TextValue"), TEXT("Location"), TEXT("ObjectValue"), TEXT("SoftValue")})
	{
		EXPECT_FALSE(Property(Name)->Identical_InContainer(Object, Other)) << TCHAR_TO_UTF8(Name);
	}
	FProperty* Ints = Property(TEXT("IntArray"));
	// Copies the array of Other over the empty one in Object, after which both hold a single 1.
	Ints->CopyCompleteValue_InContainer(Object, Other);
	EXPECT_TRUE(Ints->Identical_InContainer(Object, Other));
}

TEST_F(PropertyTextTest, ArrayHelperReachesTheElements)
{
	FArrayProperty* Ints = CastField<FArrayProperty>(Property(TEXT("IntArray")));
	ASSERT_NE(Ints, nullptr);
	// The helper works on the array inside Object and not on a copy, which is why its changes show
	// up in Object->IntArray below.
	FScriptArrayHelper Helper(Ints, Ints->ContainerPtrToValuePtr<void>(Object));
	EXPECT_EQ(Helper.Num(), 0);
	// AddValues returns the index of the first new element, which is 0 because the array was
	// empty.
	EXPECT_EQ(Helper.AddValues(2), 0);
	*reinterpret_cast<int32*>(Helper.GetRawPtr(1)) = 9;
	EXPECT_EQ(Object->IntArray.Num(), 2);
	// Only element 1 was written through the raw pointer, so the 0 here shows that added elements
	// are initialised.
	EXPECT_EQ(Object->IntArray[0], 0);
	EXPECT_EQ(Object->IntArray[1], 9);
	// Shrinking drops elements from the end, leaving just the first.
	Helper.Resize(1);
	EXPECT_EQ(Object->IntArray.Num(), 1);
	// The type text names the element type or the enum as C++ source would write it, wrapper
	// included.
	EXPECT_EQ(Ints->GetCPPType(), TEXT("TArray<int32>"));
	EXPECT_EQ(Property(TEXT("MoodByte"))->GetCPPType(), TEXT("TEnumAsByte<EExampleMood>"));
	EXPECT_EQ(Property(TEXT("WeakValue"))->GetCPPType(), TEXT("TWeakObjectPtr<UObject>"));
}
