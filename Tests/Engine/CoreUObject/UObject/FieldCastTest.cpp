/*
 * Checks that the casts between field classes, which work on flags, give the same answers as C++'s
 * dynamic_cast. A parameterized test takes one property of UPropertyTestObject at a time and tries
 * it against a list of all the field classes. Separate tests cover null, the inner field of an
 * array, the checked cast that stops the program, and the iterator that filters fields by class.
 */
#include "EnginePrinters.h"
#include "TestObjects.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	// Every field class, each checked against C++'s own answer: a cast flag missing from a class,
	// or one given to the wrong class, makes CastField disagree with dynamic_cast.
	template <class... TFieldClasses>
	struct TFieldClassList
	{
		// Runs Check once for each class in the pack, in order, and returns the names of those
		// that gave a wrong answer. An empty result means full agreement.
		static std::vector<std::string> Disagreements(FField* Field)
		{
			std::vector<std::string> Out;
			(Check<TFieldClasses>(Field, Out), ...);
			return Out;
		}

		template <class T>
		static void Check(FField* Field, std::vector<std::string>& Out)
		{
			const bool bIsA = dynamic_cast<T*>(Field) != nullptr;
			// Four routes must match dynamic_cast: the cast pointer, IsA by type, IsA by class
			// object, and IsChildOf on the field's class. For an FIntProperty all four must say
			// yes to FNumericProperty and no to FStrProperty.
			const bool bAgree = (CastField<T>(Field) == dynamic_cast<T*>(Field)) && Field->IsA<T>() == bIsA &&
			                    Field->IsA(T::StaticClass()) == bIsA && Field->GetClass()->IsChildOf(T::StaticClass()) == bIsA;
			if (!bAgree)
			{
				Out.push_back(TCHAR_TO_UTF8(*T::StaticClass()->GetName()));
			}
		}
	};

	using FAllFieldClasses =
	    TFieldClassList<FField, FProperty, FNumericProperty, FInt8Property, FByteProperty, FInt16Property, FUInt16Property, FIntProperty,
	                    FUInt32Property, FInt64Property, FUInt64Property, FFloatProperty, FDoubleProperty, FBoolProperty, FStrProperty,
	                    FNameProperty, FTextProperty, FEnumProperty, FStructProperty, FArrayProperty, FObjectPropertyBase, FObjectProperty,
	                    FClassProperty, FWeakObjectProperty, FSoftObjectProperty, FSoftClassProperty, FDelegateProperty,
	                    FMulticastDelegateProperty>;

	// Pairs a property of UPropertyTestObject with the name of its field class, written without
	// the F of the C++ name.
	struct FFieldCastCase
	{
		const TCHAR* Property;
		const TCHAR* ExpectedClass;
	};

	class FieldCastTest : public ::testing::TestWithParam<FFieldCastCase>
	{
	};
}

TEST_P(FieldCastTest, AgreesWithTheClassHierarchy)
{
	FProperty* Property = UPropertyTestObject::StaticClass()->FindPropertyByName(GetParam().Property);
	ASSERT_NE(Property, nullptr);
	EXPECT_EQ(Property->GetClass()->GetName(), GetParam().ExpectedClass);
	// Comparing with an empty list, and not just asking for its size, makes a failure print the
	// names of the classes that disagree.
	EXPECT_EQ(FAllFieldClasses::Disagreements(Property), std::vector<std::string>{});
}

// Each case is named after its property by the function at the end. Test names must be unique and
// use only letters, digits and underscores, so a new property listed here must appear once.
INSTANTIATE_TEST_SUITE_P(
    EveryPropertyClass, FieldCastTest,
    ::testing::Values(
        FFieldCastCase{TEXT("bFlag"), TEXT("BoolProperty")}, FFieldCastCase{TEXT("Int8Value"), TEXT("Int8Property")},
        FFieldCastCase{TEXT("ByteValue"), TEXT("ByteProperty")}, FFieldCastCase{TEXT("MoodByte"), TEXT("ByteProperty")},
        FFieldCastCase{TEXT("Int16Value"), TEXT("Int16Property")}, FFieldCastCase{TEXT("UInt16Value"), TEXT("UInt16Property")},
        FFieldCastCase{TEXT("IntValue"), TEXT("IntProperty")}, FFieldCastCase{TEXT("UInt32Value"), TEXT("UInt32Property")},
        FFieldCastCase{TEXT("Int64Value"), TEXT("Int64Property")}, FFieldCastCase{TEXT("UInt64Value"), TEXT("UInt64Property")},
        FFieldCastCase{TEXT("FloatValue"), TEXT("FloatProperty")}, FFieldCastCase{TEXT("DoubleValue"), TEXT("DoubleProperty")},
        FFieldCastCase{TEXT("StrValue"), TEXT("StrProperty")}, FFieldCastCase{TEXT("NameValue"), TEXT("NameProperty")},
        FFieldCastCase{TEXT("TextValue"), TEXT("TextProperty")}, FFieldCastCase{TEXT("KindValue"), TEXT("EnumProperty")},
        FFieldCastCase{TEXT("Location"), TEXT("StructProperty")}, FFieldCastCase{TEXT("ObjectValue"), TEXT("ObjectProperty")},
        FFieldCastCase{TEXT("WeakValue"), TEXT("WeakObjectProperty")}, FFieldCastCase{TEXT("SoftValue"), TEXT("SoftObjectProperty")},
        FFieldCastCase{TEXT("ClassValue"), TEXT("ClassProperty")}, FFieldCastCase{TEXT("SoftClassValue"), TEXT("SoftClassProperty")},
        FFieldCastCase{TEXT("IntArray"), TEXT("ArrayProperty")}, FFieldCastCase{TEXT("SingleDelegate"), TEXT("DelegateProperty")},
        FFieldCastCase{TEXT("MultiDelegate"), TEXT("MulticastDelegateProperty")}),
    [](const ::testing::TestParamInfo<FFieldCastCase>& Info) { return std::string(TCHAR_TO_UTF8(Info.param.Property)); });

TEST(FieldCast, NullIsNoField)
{
	EXPECT_EQ(CastField<FProperty>(static_cast<FField*>(nullptr)), nullptr);
	// The checked cast stops on a wrong class, but null passes through it as null.
	EXPECT_EQ(CastFieldChecked<FIntProperty>(static_cast<FField*>(nullptr)), nullptr);
}

TEST(FieldCast, AnArrayInnerIsAFieldOfItsOwnClass)
{
	FArrayProperty* Array = CastField<FArrayProperty>(UPropertyTestObject::StaticClass()->FindPropertyByName(TEXT("VectorArray")));
	ASSERT_NE(Array, nullptr);
	// The element's field has a class of its own: it is a struct property and does not count as an
	// array because its owner is one.
	EXPECT_NE(CastField<FStructProperty>(Array->Inner), nullptr);
	EXPECT_EQ(CastField<FArrayProperty>(Array->Inner), nullptr);
}

TEST(FieldCastDeathTest, CastFieldCheckedStopsOnTheWrongClass)
{
	FProperty* Name = UPropertyTestObject::StaticClass()->FindPropertyByName(TEXT("StrValue"));
	// The statement runs in a child process, so the stop does not end the test program. The
	// message must name the property, its real class and the requested one.
	EXPECT_DEATH(CastFieldChecked<FNumericProperty>(Name), "StrValue is a StrProperty, not a NumericProperty");
}

TEST(FieldIterator, VisitsExactlyTheFieldsOfTheRequestedClass)
{
	const UClass* Class = UPropertyTestObject::StaticClass();
	std::vector<FProperty*> Expected;
	// The expected list is built without the iterator, by following the raw links and asking
	// dynamic_cast.
	for (FField* Field = Class->ChildProperties; Field; Field = Field->Next)
	{
		if (dynamic_cast<FObjectPropertyBase*>(Field))
		{
			Expected.push_back(static_cast<FProperty*>(Field));
		}
	}
	std::vector<FProperty*> Visited;
	for (TFieldIterator<FObjectPropertyBase> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		Visited.push_back(*It);
	}
	// The fixed count keeps two empty lists from passing as equal. The comparison after it also
	// checks the order.
	EXPECT_EQ(Expected.size(), 6u);
	EXPECT_EQ(Visited, Expected);
}
