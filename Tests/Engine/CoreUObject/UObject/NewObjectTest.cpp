/*
 * Exercises object creation from NewObject down to the paths and flags the new objects carry. Each
 * test makes its objects in the transient package or in a package of its own, so the names it
 * takes do not meet those of the other tests. Refusals are part of the contract: a bad request
 * gives back null and logs an error, which FOutputDeviceCapture lets the test read. The capture
 * therefore has to be built before the call whose message is checked.
 */
#include "Example.h"
#include "Misc/OutputDeviceCapture.h"
#include "EnginePrinters.h"
#include "TestObjects.h"
#include "UObject/Class.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

// Value must still be 42 while the untouched members are 0, so memory has to be zeroed before the
// constructor runs: zeroing afterwards would wipe the 42.
TEST(NewObject, MembersNoConstructorWritesAreZeroed)
{
	// Dirty the allocator first, so zeroes come from the object system and not from fresh pages.
	for (int32 Index = 0; Index < 8; ++Index)
	{
		// Asking for the size and alignment of the class makes it likely that the allocator hands
		// one of these dirtied blocks to the NewObject call below.
		void* Scratch = ::operator new(sizeof(UOwnerTestObject), std::align_val_t(alignof(UOwnerTestObject)));
		std::memset(Scratch, 0xCD, sizeof(UOwnerTestObject));
		::operator delete(Scratch, std::align_val_t(alignof(UOwnerTestObject)));
	}
	UOwnerTestObject* Object = NewObject<UOwnerTestObject>();
	ASSERT_NE(Object, nullptr);
	EXPECT_EQ(Object->Untouched, 0);
	EXPECT_EQ(Object->UntouchedReal, 0.0);
	EXPECT_EQ(Object->Value, 42);

	// With no arguments the outer falls back to the transient package, and the flag that marks an
	// object still under construction has to be gone by the time NewObject returns.
	UExampleObject* Example = NewObject<UExampleObject>();
	EXPECT_EQ(Example->Counts.Num(), 0);
	EXPECT_EQ(Example->GetClass(), UExampleObject::StaticClass());
	EXPECT_EQ(Example->GetOuter(), GetTransientPackage());
	EXPECT_FALSE(Example->HasAnyFlags(RF_NeedInitialization | RF_ClassDefaultObject));
}

TEST(NewObject, UnnamedObjectsGetTheClassNameAndACounter)
{
	UPackage* Package = CreatePackage(TEXT("/Temp/NewObjectNames"));
	UGcTestNode* First = NewObject<UGcTestNode>(Package);
	UGcTestNode* Second = NewObject<UGcTestNode>(Package);
	// The generated name uses the class name without its U prefix, followed by an underscore and a
	// number.
	EXPECT_TRUE(First->GetName().StartsWith(TEXT("GcTestNode_")));
	EXPECT_TRUE(Second->GetName().StartsWith(TEXT("GcTestNode_")));
	EXPECT_NE(First->GetFName(), Second->GetFName());
	// A taken name is skipped, not reused.
	const int32 Next = UGcTestNode::StaticClass()->ClassUnique;
	// Occupies a name of the generated form before the generator is asked again. With Next at 5
	// the squatter is GcTestNode_5, and Third must come out with some other name.
	UGcTestNode* Squatter = NewObject<UGcTestNode>(Package, FName(FString::Printf(TEXT("GcTestNode_%d"), Next)));
	UGcTestNode* Third = NewObject<UGcTestNode>(Package);
	ASSERT_NE(Squatter, nullptr);
	EXPECT_NE(Third->GetFName(), Squatter->GetFName());
}

TEST(NewObject, SecondObjectOfTheSameNameIsRefusedWithAnError)
{
	UPackage* Package = CreatePackage(TEXT("/Temp/NewObjectClash"));
	UGcTestNode* Original = NewObject<UGcTestNode>(Package, TEXT("Taken"));
	ASSERT_NE(Original, nullptr);
	FOutputDeviceCapture Capture;
	// A clash is decided by outer and name alone. The second attempt uses another class and is
	// refused just the same.
	EXPECT_EQ(NewObject<UGcTestNode>(Package, TEXT("Taken")), nullptr);
	EXPECT_EQ(NewObject<UExampleObject>(Package, TEXT("Taken")), nullptr);
	EXPECT_TRUE(Capture.ContainsMessage(TEXT("/Temp/NewObjectClash.Taken already exists")));
	// The refused calls must leave the first object registered under its name, neither replaced
	// nor renamed.
	EXPECT_EQ(FindObject<UGcTestNode>(Package, TEXT("Taken")), Original);
	// The same name under another outer is a different object.
	EXPECT_NE(NewObject<UGcTestNode>(Original, TEXT("Taken")), nullptr);
}

TEST(NewObject, ClassesThatCannotBeMadeThereAreRefused)
{
	FOutputDeviceCapture Capture;
	EXPECT_EQ(NewObject<UAbstractTestObject>(), nullptr);
	EXPECT_TRUE(Capture.ContainsMessage(TEXT("is abstract")));
	// Without an outer argument the object would go into the transient package, which is not a
	// GcTestNode. The same class is accepted below once a node is passed as outer.
	EXPECT_EQ(NewObject<UWithinTestObject>(), nullptr);
	EXPECT_TRUE(Capture.ContainsMessage(TEXT("must live in a GcTestNode")));
	EXPECT_NE(NewObject<UWithinTestObject>(NewObject<UGcTestNode>()), nullptr);
	// NewObject<T> with a class that is not T.
	EXPECT_EQ(NewObject<UGcTestNode>(GetTransientPackage(), UExampleObject::StaticClass()), nullptr);
	EXPECT_TRUE(Capture.ContainsMessage(TEXT("ExampleObject is not a GcTestNode")));
	// NewObject without arguments fills in the transient package, so a missing outer can only be
	// tested by calling the lower function with parameters that name just the class.
	FStaticConstructObjectParameters NoOuter(UGcTestNode::StaticClass());
	EXPECT_EQ(StaticConstructObject_Internal(NoOuter), nullptr);
	// A child class is fine.
	UObject* Derived = NewObject<UExampleObject>(GetTransientPackage(), UDerivedExampleObject::StaticClass());
	ASSERT_NE(Derived, nullptr);
	EXPECT_EQ(Derived->GetClass(), UDerivedExampleObject::StaticClass());
}

TEST(NewObject, ConstructorMadeSubobjectsBelongToTheirOwner)
{
	// The component is made while the owner is constructed. It takes the owner as its outer and
	// can be looked up again by the name it was given.
	UOwnerTestObject* Owner = NewObject<UOwnerTestObject>();
	ASSERT_NE(Owner->Component, nullptr);
	EXPECT_EQ(Owner->Component->GetOuter(), Owner);
	EXPECT_EQ(Owner->Component->GetFName(), FName(TEXT("Component")));
	EXPECT_TRUE(Owner->Component->IsDefaultSubobject());
	EXPECT_EQ(Owner->GetDefaultSubobjectByName(TEXT("Component")), Owner->Component);

	// The class default object runs the same constructor and so has a component of its own.
	// Sharing one would let a change to an instance reach the defaults.
	const UOwnerTestObject* Defaults = GetDefault<UOwnerTestObject>();
	ASSERT_NE(Defaults->Component, nullptr);
	EXPECT_NE(Defaults->Component, Owner->Component);
	EXPECT_TRUE(Defaults->Component->HasAllFlags(RF_DefaultSubObject | RF_ArchetypeObject));
	// Only the component inside the default object is an archetype; the one in an ordinary
	// instance must not carry that flag.
	EXPECT_FALSE(Owner->Component->HasAnyFlags(RF_ArchetypeObject));

	FOutputDeviceCapture Capture;
	// NewObject has returned, so the constructor of Owner is over and a default subobject can no
	// longer be added. The call yields null and an error.
	EXPECT_EQ(Owner->CreateDefaultSubobject<UGcTestNode>(TEXT("Late")), nullptr);
	EXPECT_TRUE(Capture.ContainsMessage(TEXT("outside its constructor")));
}

TEST(NewObject, ClassDefaultObjectIsMadeOnceAfterItsBase)
{
	UClass* Class = UDerivedExampleObject::StaticClass();
	// Repeated calls and both GetDefault helpers must hand out this one pointer, since changes
	// made through GetMutableDefault have to be seen by the other readers.
	UObject* Defaults = Class->GetDefaultObject();
	ASSERT_NE(Defaults, nullptr);
	EXPECT_EQ(Class->GetDefaultObject(), Defaults);
	EXPECT_EQ(GetDefault<UDerivedExampleObject>(), Defaults);
	EXPECT_EQ(GetMutableDefault<UDerivedExampleObject>(), Defaults);
	EXPECT_EQ(Defaults->GetFName(), FName(TEXT("Default__DerivedExampleObject")));
	EXPECT_TRUE(Defaults->HasAllFlags(RF_ClassDefaultObject | RF_Public));
	EXPECT_EQ(Defaults->GetOuter(), Class->GetOuter());
	EXPECT_TRUE(Defaults->IsTemplate());
	// Passing false asks for the default object without making it, so a non-null answer proves
	// that making the derived defaults had already made those of the base.
	const UObject* BaseDefaults = UExampleObject::StaticClass()->GetDefaultObject(false);
	ASSERT_NE(BaseDefaults, nullptr);
	// The lower ID shows the order: the base defaults were there before the derived ones.
	EXPECT_LT(BaseDefaults->GetUniqueID(), Defaults->GetUniqueID());
	// An abstract class still has a default object, although NewObject refuses to make an instance
	// of it.
	EXPECT_NE(UAbstractTestObject::StaticClass()->GetDefaultObject(), nullptr);
}

TEST(NewObject, PropertiesComeFromTheTemplate)
{
	UPropertyTestObject* Template = NewObject<UPropertyTestObject>();
	Template->IntValue = 7;
	Template->StrValue = TEXT("copied");
	Template->IntArray = {1, 2, 3};
	// The template supplies the starting values in place of the class defaults: 7, the string and
	// all three array elements arrive in the copy.
	UPropertyTestObject* Copy = NewObject<UPropertyTestObject>(GetTransientPackage(), NAME_None, RF_NoFlags, Template);
	EXPECT_EQ(Copy->IntValue, 7);
	EXPECT_EQ(Copy->StrValue, TEXT("copied"));
	EXPECT_EQ(Copy->IntArray.Num(), 3);

	// A template of another class is ignored in favour of the class defaults.
	FOutputDeviceCapture Capture;
	// The wrong template does not make the call fail. An object is still made, IntValue starts at
	// the class default of 0, and the mismatch is only logged.
	UPropertyTestObject* Plain = NewObject<UPropertyTestObject>(GetTransientPackage(), NAME_None, RF_NoFlags, NewObject<UGcTestNode>());
	ASSERT_NE(Plain, nullptr);
	EXPECT_EQ(Plain->IntValue, 0);
	EXPECT_TRUE(Capture.ContainsMessage(TEXT("is not a PropertyTestObject")));
}

TEST(NewObject, PathNamesSeparateTopLevelObjectsWithAColon)
{
	// Builds a chain five objects deep, package, asset, level, actor and component, so that each
	// kind of separator shows up in one path.
	UPackage* Package = CreatePackage(TEXT("/Game/Maps/PathLevel"));
	UGcTestNode* Asset = NewObject<UGcTestNode>(Package, TEXT("PathLevel"));
	UGcTestNode* Level = NewObject<UGcTestNode>(Asset, TEXT("PersistentLevel"));
	UGcTestNode* Actor = NewObject<UGcTestNode>(Level, TEXT("Actor"));
	UGcTestNode* Component = NewObject<UGcTestNode>(Actor, TEXT("Component"));
	EXPECT_EQ(Package->GetPathName(), TEXT("/Game/Maps/PathLevel"));
	EXPECT_EQ(Asset->GetPathName(), TEXT("/Game/Maps/PathLevel.PathLevel"));
	// A dot follows the package, a colon follows the asset directly inside it, and every deeper
	// step uses a dot again.
	EXPECT_EQ(Component->GetPathName(), TEXT("/Game/Maps/PathLevel.PathLevel:PersistentLevel.Actor.Component"));
	// Given a stopping outer, the path starts just below it, so neither the package nor the colon
	// appears.
	EXPECT_EQ(Component->GetPathName(Level), TEXT("Actor.Component"));
	EXPECT_EQ(Component->GetFullName(), TEXT("GcTestNode /Game/Maps/PathLevel.PathLevel:PersistentLevel.Actor.Component"));
	EXPECT_EQ(Component->GetPackage(), Package);
	EXPECT_EQ(Component->GetTypedOuter<UPackage>(), Package);
	// The search begins at the outer and not at the object itself: Component is a GcTestNode too,
	// yet the answer is Actor.
	EXPECT_EQ(Component->GetTypedOuter<UGcTestNode>(), Actor);
	EXPECT_TRUE(Component->IsIn(Asset));
	EXPECT_FALSE(Asset->IsIn(Component));
	EXPECT_EQ(Component->GetWorld(), nullptr);
}

TEST(NewObject, PackagesNeedARootedName)
{
	FOutputDeviceCapture Capture;
	// A package name needs a leading slash and must hold no dot, because the dot separates the
	// package from the object in a path.
	EXPECT_EQ(CreatePackage(TEXT("NoSlash")), nullptr);
	EXPECT_EQ(CreatePackage(TEXT("/Game/With.Dot")), nullptr);
	EXPECT_TRUE(Capture.ContainsMessage(TEXT("is not a package name")));
	// A null name is not an error; it asks for a generated one under /Temp.
	UPackage* Untitled = CreatePackage(nullptr);
	ASSERT_NE(Untitled, nullptr);
	EXPECT_TRUE(Untitled->GetName().StartsWith(TEXT("/Temp/Untitled_")));
	// Creating a package that exists returns the existing one, unlike NewObject, which refuses a
	// taken name.
	EXPECT_EQ(CreatePackage(TEXT("/Game/Same")), CreatePackage(TEXT("/Game/Same")));
	EXPECT_TRUE(GetTransientPackage()->IsRooted());
}
