/*
 * Checks what the reflection system holds for the types of Example.h and a few core types after
 * their generated registration has run. Most tests fetch an object through StaticClass,
 * StaticStruct or StaticEnum, or by its path, and compare its fields with what C++ itself answers:
 * sizeof, offsetof and the addresses of the exec functions. They share no fixture and build on no
 * state left by one another. The last test runs the registration step a second time and checks
 * that it adds nothing.
 */
#include "Example.h"
#include "EnginePrinters.h"
#include "TestObjects.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace
{
	// Goes by path and not through StaticClass, so comparing the two shows that both lead to the
	// same object. The path uses the reflected name, ExampleObject, without the U of the C++ name.
	UClass* FindExampleClass()
	{
		return FindObject<UClass>(nullptr, TEXT("/Script/Example.ExampleObject"));
	}
}

TEST(ExampleRegistration, ClassIsFoundByPathWithItsFlagsAndConfig)
{
	UClass* Class = FindExampleClass();
	ASSERT_NE(Class, nullptr);
	EXPECT_EQ(Class, UExampleObject::StaticClass());
	EXPECT_EQ(Class->GetFName(), FName(TEXT("ExampleObject")));
	EXPECT_EQ(Class->GetPathName(), TEXT("/Script/Example.ExampleObject"));
	// The casts give EXPECT_STREQ the char pointers it takes. It compares the text, where
	// EXPECT_EQ on two pointers would compare addresses.
	EXPECT_STREQ(reinterpret_cast<const char*>(Class->GetPrefixCPP()), reinterpret_cast<const char*>(TEXT("U")));
	// HasAllClassFlags needs each of the three flags to be set, while the HasAnyClassFlags check
	// below fails as soon as one of its two is.
	EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Config | CLASS_Native | CLASS_Constructed));
	EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract | CLASS_Intrinsic));
	EXPECT_EQ(Class->ClassConfigName, FName(TEXT("Game")));
	EXPECT_EQ(Class->GetSuperClass(), UObject::StaticClass());
	// ClassWithin names the class an outer must have, so UObject here puts no limit on it.
	EXPECT_EQ(Class->ClassWithin, UObject::StaticClass());
	EXPECT_EQ(Class->GetClass(), UClass::StaticClass());
	EXPECT_EQ(Class->GetOuter(), FindPackage(nullptr, TEXT("/Script/Example")));
	// The size covers the inherited part and the padding as well, so it must equal sizeof of the
	// whole C++ class.
	EXPECT_EQ(Class->GetPropertiesSize(), int32(sizeof(UExampleObject)));
}

TEST(ExampleRegistration, ChildClassInheritsConfigFlagsAndName)
{
	UClass* Derived = UDerivedExampleObject::StaticClass();
	EXPECT_TRUE(Derived->HasAnyClassFlags(CLASS_Config));
	EXPECT_EQ(Derived->ClassConfigName, FName(TEXT("Game")));
	EXPECT_TRUE(Derived->IsChildOf(UExampleObject::StaticClass()));
	EXPECT_FALSE(UExampleObject::StaticClass()->IsChildOf(Derived));
	// The root class has another config name, so the Game found on the child cannot have come from
	// UObject.
	EXPECT_EQ(UObject::StaticClass()->ClassConfigName, FName(TEXT("Engine")));
}

TEST(ExampleRegistration, ObjectSystemClassesDescribeThemselves)
{
	// The chain of GetClass calls ends here, as UClass is an instance of itself. The chain of
	// super classes ends at UObject, whose super is null.
	EXPECT_EQ(UClass::StaticClass()->GetClass(), UClass::StaticClass());
	EXPECT_EQ(UObject::StaticClass()->GetSuperClass(), nullptr);
	EXPECT_EQ(UClass::StaticClass()->GetSuperClass(), UStruct::StaticClass());
	EXPECT_TRUE(UDelegateFunction::StaticClass()->IsChildOf(UFunction::StaticClass()));
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/CoreUObject.Package")), UPackage::StaticClass());
	EXPECT_TRUE(UPackage::StaticClass()->HasAllClassFlags(CLASS_Intrinsic | CLASS_Native | CLASS_Constructed));
	EXPECT_TRUE(FindPackage(nullptr, TEXT("/Script/CoreUObject"))->HasAnyPackageFlags(PKG_CompiledIn));
}

TEST(ExampleRegistration, PropertiesKeepDeclarationOrderFlagsAndOffsets)
{
	// One row for each property, in the order the iterator must give them. An Offset of -1 means
	// the offset is not compared: Friend is private, so offsetof cannot name it from here.
	struct FExpected
	{
		const TCHAR* Name;
		EPropertyFlags Flags;
		int32 Offset;
	};
	const FExpected Expected[] = {
	    {TEXT("Counts"), CPF_Edit | CPF_NativeAccessSpecifierPublic, int32(offsetof(UExampleObject, Counts))},
	    {TEXT("OnChanged"), CPF_BlueprintAssignable | CPF_NativeAccessSpecifierPublic, int32(offsetof(UExampleObject, OnChanged))},
	    {TEXT("Friend"), CPF_NativeAccessSpecifierPrivate, -1},
	};
	int32 Index = 0;
	for (TFieldIterator<FProperty> It(UExampleObject::StaticClass()); It; ++It, ++Index)
	{
		// An extra property must end the test here, before Expected is read past its end. Too few
		// properties are caught by the count after the loop.
		ASSERT_LT(Index, int32(UE_ARRAY_COUNT(Expected)));
		EXPECT_EQ(It->GetFName(), FName(Expected[Index].Name));
		EXPECT_EQ(It->PropertyFlags, Expected[Index].Flags) << Index;
		if (Expected[Index].Offset >= 0)
		{
			EXPECT_EQ(It->GetOffset_ForInternal(), Expected[Index].Offset);
		}
	}
	// The iterator also walks the super classes, so a total of 3 shows that UObject adds no
	// property of its own.
	EXPECT_EQ(Index, 3);

	FArrayProperty* Counts = FindFProperty<FArrayProperty>(UExampleObject::StaticClass(), TEXT("Counts"));
	ASSERT_NE(Counts, nullptr);
	// Inner is the property that describes one element, which is where the int32 in the C++ type
	// name comes from.
	EXPECT_NE(CastField<FIntProperty>(Counts->Inner), nullptr);
	EXPECT_EQ(Counts->GetCPPType(), TEXT("TArray<int32>"));
	FObjectProperty* Friend = FindFProperty<FObjectProperty>(UExampleObject::StaticClass(), TEXT("Friend"));
	ASSERT_NE(Friend, nullptr);
	EXPECT_EQ(Friend->PropertyClass, UObject::StaticClass());
	FMulticastDelegateProperty* OnChanged = FindFProperty<FMulticastDelegateProperty>(UExampleObject::StaticClass(), TEXT("OnChanged"));
	ASSERT_NE(OnChanged, nullptr);
	// The signature function carries the suffix __DelegateSignature, while the C++ type is the
	// same name with an F in front and no suffix.
	EXPECT_EQ(OnChanged->SignatureFunction->GetFName(), FName(TEXT("OnExampleChanged__DelegateSignature")));
	EXPECT_EQ(OnChanged->GetCPPType(), TEXT("FOnExampleChanged"));
}

TEST(ExampleRegistration, BasePropertiesComeFirstUnlessExcluded)
{
	TArray<FName> All;
	for (TFieldIterator<FProperty> It(UDerivedExampleObject::StaticClass()); It; ++It)
	{
		All.Add(It->GetFName());
	}
	// All three names come from UExampleObject. With ExcludeSuper the iterator is at its end from
	// the start and converts to false, so the child declares no property itself.
	ASSERT_EQ(All.Num(), 3);
	EXPECT_EQ(All[0], FName(TEXT("Counts")));
	EXPECT_FALSE(TFieldIterator<FProperty>(UDerivedExampleObject::StaticClass(), EFieldIteratorFlags::ExcludeSuper));
	// A lookup by name climbs to the super class too, and private access in C++ does not hide the
	// property from it.
	EXPECT_NE(UDerivedExampleObject::StaticClass()->FindPropertyByName(TEXT("Friend")), nullptr);
}

TEST(ExampleRegistration, FunctionsCarryFlagsParametersAndNativeEntryPoints)
{
	UClass* Class = UExampleObject::StaticClass();
	UFunction* Combine = Class->FindFunctionByName(TEXT("Combine"));
	ASSERT_NE(Combine, nullptr);
	EXPECT_TRUE(Combine->HasAllFunctionFlags(FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable));
	EXPECT_FALSE(Combine->HasAnyFunctionFlags(FUNC_Static | FUNC_Delegate));
	// The return value is counted as a parameter, so the 3 includes ReturnValue.
	EXPECT_EQ(Combine->NumParms, 3);
	EXPECT_EQ(Combine->GetOuter(), Class);
	EXPECT_EQ(Combine->GetOwnerClass(), Class);
	EXPECT_EQ(Combine->Func, &UExampleObject::execCombine);
	ASSERT_NE(Combine->GetReturnProperty(), nullptr);
	EXPECT_EQ(Combine->GetReturnProperty()->GetFName(), FName(TEXT("ReturnValue")));
	// Both numbers are offsets into the block of parameters that a call passes, so a caller can
	// read the result at ReturnValueOffset.
	EXPECT_EQ(Combine->ReturnValueOffset, Combine->GetReturnProperty()->GetOffset_ForUFunction());
	// A const reference keeps both marks: ReferenceParm for how it is passed and ConstParm for the
	// promise not to write to it.
	EXPECT_TRUE(FindFProperty<FStrProperty>(Combine, TEXT("Label"))->HasAllPropertyFlags(CPF_Parm | CPF_ConstParm | CPF_ReferenceParm));

	UFunction* Add = Class->FindFunctionByName(TEXT("Add"));
	ASSERT_NE(Add, nullptr);
	// MAX_uint16 stands for "no return value". Zero could not, because it is a valid offset.
	EXPECT_EQ(Add->ReturnValueOffset, MAX_uint16);
	EXPECT_EQ(Add->GetReturnProperty(), nullptr);
	EXPECT_EQ(Add->ParmsSize, sizeof(int32));

	// The child finds the very same UFunction object as its base, not a copy. Once super classes
	// are excluded, the same name gives null.
	EXPECT_EQ(UDerivedExampleObject::StaticClass()->FindFunctionByName(TEXT("Add")), Add);
	EXPECT_EQ(UDerivedExampleObject::StaticClass()->FindFunctionByName(TEXT("Add"), EIncludeSuperFlag::ExcludeSuper), nullptr);
	EXPECT_EQ(Class->FindFunctionByName(TEXT("Missing")), nullptr);

	TArray<FName> Children;
	// Children heads a linked list that is followed through Next until null. It holds the
	// functions here; the properties are walked with a field iterator instead.
	for (UField* Field = Class->Children; Field; Field = Field->Next)
	{
		Children.Add(Field->GetFName());
	}
	ASSERT_EQ(Children.Num(), 2);
	EXPECT_EQ(Children[0], FName(TEXT("Add")));
	EXPECT_EQ(Children[1], FName(TEXT("Combine")));
}

TEST(ExampleRegistration, NativeTableKeepsTheRegisteredOrder)
{
	// Each entry pairs a function's name with its exec entry point. Checking name and pointer at
	// the same index catches two entries whose pointers were swapped.
	const TArray<FNativeFunctionLookup>& Table = UExampleObject::StaticClass()->NativeFunctionLookupTable;
	ASSERT_EQ(Table.Num(), 2);
	EXPECT_EQ(Table[0].Name, FName(TEXT("Add")));
	EXPECT_EQ(Table[0].Pointer, &UExampleObject::execAdd);
	EXPECT_EQ(Table[1].Name, FName(TEXT("Combine")));
	EXPECT_EQ(Table[1].Pointer, &UExampleObject::execCombine);
}

TEST(ExampleRegistration, DelegateSignatureBelongsToThePackage)
{
	// The signature sits directly under the package in the path, not under UExampleObject. It only
	// describes parameters, so it has no native function to call.
	UFunction* Signature = FindObject<UFunction>(nullptr, TEXT("/Script/Example.OnExampleChanged__DelegateSignature"));
	ASSERT_NE(Signature, nullptr);
	EXPECT_TRUE(Signature->IsA<UDelegateFunction>());
	EXPECT_TRUE(Signature->HasAllFunctionFlags(FUNC_Delegate | FUNC_MulticastDelegate));
	EXPECT_EQ(Signature->Func, nullptr);
	EXPECT_EQ(Signature->NumParms, 1);
}

TEST(ExampleRegistration, EnumNamesValuesAndForms)
{
	UEnum* Enum = StaticEnum<EExampleMood>();
	ASSERT_NE(Enum, nullptr);
	EXPECT_EQ(FindObject<UEnum>(nullptr, TEXT("/Script/Example.EExampleMood")), Enum);
	// Calm, Angry and the hidden last entry, one past the largest value.
	EXPECT_EQ(Enum->NumEnums(), 3);
	// The full name of an enum class entry carries the enum's name and two colons.
	// GetNameStringByIndex drops that part.
	EXPECT_EQ(Enum->GetNameByIndex(2), FName(TEXT("EExampleMood::EExampleMood_MAX")));
	EXPECT_EQ(Enum->GetNameStringByIndex(2), TEXT("EExampleMood_MAX"));
	// Angry is the largest value at 1, so the hidden entry gets 1 + 1 = 2.
	EXPECT_EQ(Enum->GetValueByIndex(2), 2);
	EXPECT_TRUE(Enum->ContainsExistingMax());
	EXPECT_EQ(Enum->GetCppForm(), UEnumCppForm::EnumClass);
	EXPECT_EQ(Enum->CppType, TEXT("EExampleMood"));
	EXPECT_EQ(Enum->GetNameByValue(int64(EExampleMood::Angry)), FName(TEXT("EExampleMood::Angry")));
	EXPECT_EQ(Enum->GetNameStringByValue(int64(EExampleMood::Angry)), TEXT("Angry"));
	EXPECT_EQ(Enum->GetValueByName(TEXT("EExampleMood::Angry")), int64(EExampleMood::Angry));
	// A short name is accepted as well as a full one, but a wrong enum name in front makes the
	// lookup fail even though Calm exists. A miss gives INDEX_NONE.
	EXPECT_EQ(Enum->GetValueByName(TEXT("Calm")), int64(EExampleMood::Calm));
	EXPECT_EQ(Enum->GetValueByName(TEXT("EOther::Calm")), int64(INDEX_NONE));
	EXPECT_EQ(Enum->GetValueByName(TEXT("Sad")), int64(INDEX_NONE));
	EXPECT_EQ(Enum->GetIndexByValue(int64(EExampleMood::Angry)), 1);
	EXPECT_EQ(Enum->GetIndexByValue(7), INDEX_NONE);
	EXPECT_EQ(Enum->GetDisplayNameTextByValue(int64(EExampleMood::Calm)).ToString(), TEXT("Calm"));

	// The values of this enum are neither dense nor all positive, so an index cannot pass for a
	// value. Big is 1000, which puts the hidden last entry at 1001.
	UEnum* Kind = StaticEnum<ETestKind>();
	EXPECT_EQ(Kind->GetValueByName(TEXT("Second")), -2);
	EXPECT_EQ(Kind->GetNameStringByValue(1000), TEXT("Big"));
	EXPECT_EQ(Kind->GetMaxEnumValue(), 1001);
	EXPECT_EQ(Kind->GetNameStringByValue(1001), TEXT("ETestKind_MAX"));
}

TEST(ExampleRegistration, StructUsesTheTypesOwnOperations)
{
	UScriptStruct* Struct = StaticStruct<FExampleRecord>();
	ASSERT_NE(Struct, nullptr);
	EXPECT_EQ(FExampleRecord::StaticStruct(), Struct);
	EXPECT_EQ(Struct->GetPathName(), TEXT("/Script/Example.ExampleRecord"));
	EXPECT_EQ(Struct->GetStructCPPName(), TEXT("FExampleRecord"));
	EXPECT_EQ(Struct->GetStructureSize(), int32(sizeof(FExampleRecord)));
	EXPECT_TRUE(Struct->HasAnyStructFlags(STRUCT_Native));

	// Raw bytes with the struct's size and alignment: no constructor runs, so what is read later
	// was written through Struct.
	alignas(FExampleRecord) uint8 Storage[sizeof(FExampleRecord)];
	// The bytes are made nonzero first, so an Amount of 0 can only come from InitializeStruct and
	// not from memory that happened to be clear.
	std::memset(Storage, 0xAB, sizeof(Storage));
	Struct->InitializeStruct(Storage);
	// Made refers to Storage itself, so it also shows what the copy below writes.
	const FExampleRecord& Made = *reinterpret_cast<FExampleRecord*>(Storage);
	EXPECT_EQ(Made.Amount, 0.f);
	EXPECT_EQ(Made.Mood, EExampleMood::Calm);

	FExampleRecord Source;
	Source.Amount = 2.5f;
	Source.Mood = EExampleMood::Angry;
	Struct->CopyScriptStruct(Storage, &Source);
	EXPECT_EQ(Made.Amount, 2.5f);
	EXPECT_TRUE(Struct->CompareScriptStruct(Storage, &Source));
	// Only Mood differs now while Amount is still 2.5 on both sides, so the comparison has to look
	// at every member to notice.
	Source.Mood = EExampleMood::Calm;
	EXPECT_FALSE(Struct->CompareScriptStruct(Storage, &Source));
	// The byte array has no destructor that knows the struct, so the value made by
	// InitializeStruct must be ended by hand.
	Struct->DestroyStruct(Storage);

	FEnumProperty* Mood = FindFProperty<FEnumProperty>(Struct, TEXT("Mood"));
	ASSERT_NE(Mood, nullptr);
	EXPECT_EQ(Mood->GetEnum(), StaticEnum<EExampleMood>());
	EXPECT_EQ(Mood->GetUnderlyingSize(), 1);
}

TEST(ExampleRegistration, CoreMathStructsAreReflected)
{
	UScriptStruct* Transform = StaticStruct<FTransform>();
	ASSERT_NE(Transform, nullptr);
	EXPECT_EQ(Transform->GetPathName(), TEXT("/Script/CoreUObject.Transform"));
	FStructProperty* Translation = FindFProperty<FStructProperty>(Transform, TEXT("Translation"));
	ASSERT_NE(Translation, nullptr);
	// The member's property points to the same UScriptStruct that StaticStruct gives for FVector,
	// so the nested type is shared and not described twice.
	EXPECT_EQ(Translation->Struct, StaticStruct<FVector>());
	EXPECT_EQ(Translation->GetOffset_ForInternal(), int32(offsetof(FTransform, Translation)));
	EXPECT_NE(FindFProperty<FByteProperty>(StaticStruct<FColor>(), TEXT("B")), nullptr);
	// Offset 0 means that B comes first in the memory of an FColor.
	EXPECT_EQ(FindFProperty<FByteProperty>(StaticStruct<FColor>(), TEXT("B"))->GetOffset_ForInternal(), 0);
	EXPECT_EQ(TBaseStructure<FIntPoint>::Get()->GetStructureSize(), int32(sizeof(FIntPoint)));
}

TEST(ExampleRegistration, EveryHeaderIsRegisteredOnce)
{
	// The list covers the headers of every registered package, so it is filtered by package name
	// before counting. A header registered twice would make the count 2.
	int32 ExampleHeaders = 0;
	for (const UE::CodeGen::FCompiledInRegistration& Registration : UE::CodeGen::GetCompiledInRegistrations())
	{
		if (FString(Registration.PackageName) == TEXT("/Script/Example"))
		{
			++ExampleHeaders;
			EXPECT_EQ(FString(Registration.HeaderName), TEXT("Example.h"));
			EXPECT_EQ(Registration.NumClasses, 1);
		}
	}
	EXPECT_EQ(ExampleHeaders, 1);
	// Processing again changes nothing.
	ProcessNewlyLoadedUObjects();
	// A second run that added the native functions again would leave more than two entries here.
	EXPECT_EQ(UExampleObject::StaticClass()->NativeFunctionLookupTable.Num(), 2);
}
