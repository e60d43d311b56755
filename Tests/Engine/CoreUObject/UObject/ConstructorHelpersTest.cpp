/*
 * Tests how the object finder turns a path into an object, first the stripping of a class wrapper
 * alone, then whole lookups made from a constructor. The lookup tests put an object under a
 * temporary package, write its path to the static that UObjectFinderTestObject reads, construct
 * one and look at its Found. Log capture tells a clean lookup from a failed one, and a garbage
 * collection shows whether a found object is kept alive.
 */
#include "EnginePrinters.h"
#include "Misc/OutputDeviceCapture.h"
#include "ObjectFinderTestObject.h"
#include "TestObjects.h"
#include "UObject/ConstructorHelpers.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

namespace
{
	class ObjectFinderTest : public testing::Test
	{
	protected:
		// The path is static and outlives the test, so without this reset any later construction
		// of the class would run the finder on a stale path.
		void TearDown() override { UObjectFinderTestObject::ObjectToFind().Reset(); }

		// A node at "/Temp/FinderAssets/<Name>.<Name>", held by nothing.
		static UGcTestNode* MakeAsset(const TCHAR* Name)
		{
			UPackage* Package = CreatePackage(*FString::Printf(TEXT("/Temp/FinderAssets/%s"), Name));
			return NewObject<UGcTestNode>(Package, Name, RF_Public);
		}

		static UObject* ConstructWithFinder(const FString& ObjectToFind)
		{
			// Must come before NewObject, because the constructor reads the path while it runs. An
			// empty string skips the finder and leaves Found null.
			UObjectFinderTestObject::ObjectToFind() = ObjectToFind;
			return NewObject<UObjectFinderTestObject>()->Found;
		}
	};

	struct FStripCase
	{
		const char* Name;
		const TCHAR* Input;
		const TCHAR* Expected;
	};

	class ObjectFinderStrip : public testing::TestWithParam<FStripCase>
	{
	};
}

TEST_P(ObjectFinderStrip, RemovesOnlyTheClassWrapper)
{
	FString Path = GetParam().Input;
	ConstructorHelpers::StripObjectClass(Path, true);
	EXPECT_EQ(Path, GetParam().Expected);
}

// The first two cases differ in how the class is written, as a full script path or a short name.
// Either way, what remains is the text between the quotes.
INSTANTIATE_TEST_SUITE_P(ConstructorHelpers, ObjectFinderStrip,
                         testing::Values(FStripCase{"ScriptClass", TEXT("/Script/Engine.StaticMesh'/Game/Meshes/Cube.Cube'"),
                                                    TEXT("/Game/Meshes/Cube.Cube")},
                                         FStripCase{"ShortClass", TEXT("Material'/Game/M.M'"), TEXT("/Game/M.M")},
                                         FStripCase{"NoWrapper", TEXT("/Game/Meshes/Cube.Cube"), TEXT("/Game/Meshes/Cube.Cube")},
                                         // Without its closing quote the text is not a wrapper and stays whole.
                                         FStripCase{"Unclosed", TEXT("Material'/Game/M.M"), TEXT("Material'/Game/M.M")}),
                         [](const testing::TestParamInfo<FStripCase>& Info) { return std::string(Info.param.Name); });

TEST_F(ObjectFinderTest, FindsTheObjectWhateverClassTheWrapperNames)
{
	UGcTestNode* Asset = MakeAsset(TEXT("Crate"));
	FOutputDeviceCapture Capture;
	// The wrapper says StaticMesh but the asset is a UGcTestNode. The lookup still succeeds, since
	// it goes by the path and the finder's template class.
	EXPECT_EQ(ConstructWithFinder(TEXT("/Script/Engine.StaticMesh'/Temp/FinderAssets/Crate.Crate'")), Asset);
	EXPECT_FALSE(Capture.ContainsMessage(TEXT("Failed to find")));
}

TEST_F(ObjectFinderTest, MissingObjectIsNullWithTheConstructorsMessage)
{
	FOutputDeviceCapture Capture;
	EXPECT_EQ(ConstructWithFinder(TEXT("Material'/Temp/FinderAssets/Absent.Absent'")), nullptr);

	// Counting the matching lines, rather than stopping at the first, also catches a failure that
	// is reported twice.
	int32 Messages = 0;
	for (const FOutputDeviceCapture::FCapturedLine& Line : Capture.GetLines())
	{
		if (Line.Message.Contains(TEXT("Failed to find")))
		{
			++Messages;
			// The message quotes the path as it was given, wrapper included, and the captured text
			// keeps its closing newline.
			EXPECT_EQ(Line.Message,
			          TEXT("CDO Constructor (ObjectFinderTestObject): Failed to find Material'/Temp/FinderAssets/Absent.Absent'\n"));
			EXPECT_EQ(Line.Verbosity, ELogVerbosity::Error);
		}
	}
	EXPECT_EQ(Messages, 1);
}

TEST_F(ObjectFinderTest, ObjectOfAnotherClassIsNotFound)
{
	UPackage* Package = CreatePackage(TEXT("/Temp/FinderAssets/Other"));
	// An object does exist at this path, but it is not the UGcTestNode the finder asks for, so the
	// result and the message are those of a missing object.
	NewObject<UObjectFinderTestObject>(Package, TEXT("Other"), RF_Public);
	FOutputDeviceCapture Capture;
	EXPECT_EQ(ConstructWithFinder(TEXT("/Temp/FinderAssets/Other.Other")), nullptr);
	EXPECT_TRUE(Capture.ContainsMessage(TEXT("Failed to find /Temp/FinderAssets/Other.Other")));
}

TEST_F(ObjectFinderTest, FoundObjectOutlivesCollectionWithNothingElseHoldingIt)
{
	MakeAsset(TEXT("Kept"));
	UObject* Found = ConstructWithFinder(TEXT("/Temp/FinderAssets/Kept.Kept"));
	ASSERT_NE(Found, nullptr);
	// A weak pointer does not keep its target alive, and neither does Found, a plain member of an
	// object nobody references. If Weak is still valid after the collection, the finder must have
	// arranged for the asset to be kept.
	const FWeakObjectPtr Weak(Found);

	CollectGarbage(RF_NoFlags);

	EXPECT_TRUE(Weak.IsValid());
}
