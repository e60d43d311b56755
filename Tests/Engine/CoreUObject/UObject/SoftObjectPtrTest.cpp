/*
 * Checks soft references, which hold a path and look the object up when asked. Get finds only what
 * is already loaded and of the right class, while LoadSynchronous falls back on a loader hook that
 * a test installs. Since the references keep nothing alive, a collection turns a found object back
 * into a pending path.
 */
#include "EnginePrinters.h"
#include "TestObjects.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/SoftObjectPtr.h"

#include <gtest/gtest.h>

// The package ends at the dot, the asset at the colon, and the rest is the sub path. A path
// without a dot has a package but an empty asset name.
TEST(SoftObjectPath, SplitsThePackageAssetAndSubPath)
{
	const FSoftObjectPath Path(TEXT("/Game/Maps/Level.Level:PersistentLevel.Actor"));
	EXPECT_EQ(Path.GetLongPackageName(), TEXT("/Game/Maps/Level"));
	EXPECT_EQ(Path.GetAssetName(), TEXT("Level"));
	EXPECT_EQ(Path.GetAssetPathString(), TEXT("/Game/Maps/Level.Level"));
	EXPECT_EQ(Path.GetSubPathString(), TEXT("PersistentLevel.Actor"));
	EXPECT_TRUE(FSoftObjectPath().IsNull());
	EXPECT_EQ(FSoftObjectPath(TEXT("/Game/A")).GetAssetName(), TEXT(""));
}

class SoftObjectPtrTest : public ::testing::Test
{
protected:
	void TearDown() override
	{
		// The hook is global and its lambda refers to a local array of the test, so it must be
		// gone before another test can trigger a load.
		SetLoadObjectHook(nullptr);
		CollectGarbage();
	}
};

TEST_F(SoftObjectPtrTest, FindsLoadedObjectsOfItsClassOnly)
{
	UPackage* Package = CreatePackage(TEXT("/Game/SoftTest"));
	UGcTestNode* Node = NewObject<UGcTestNode>(Package, TEXT("Node"));
	TSoftObjectPtr<UGcTestNode> Soft(FSoftObjectPath(TEXT("/Game/SoftTest.Node")));
	EXPECT_EQ(Soft.Get(), Node);
	EXPECT_FALSE(Soft.IsPending());
	TSoftObjectPtr<UExampleObject> WrongClass(FSoftObjectPath(TEXT("/Game/SoftTest.Node")));
	EXPECT_EQ(WrongClass.Get(), nullptr);
	TSoftObjectPtr<UGcTestNode> FromObject(Node);
	EXPECT_EQ(FromObject.ToString(), TEXT("/Game/SoftTest.Node"));
	EXPECT_EQ(FromObject.GetAssetName(), TEXT("Node"));

	// It does not keep the object: once destroyed, the path is pending again.
	CollectGarbage();
	EXPECT_EQ(Soft.Get(), nullptr);
	EXPECT_TRUE(Soft.IsPending());
}

TEST_F(SoftObjectPtrTest, LoadSynchronousAsksTheLoader)
{
	TArray<FString> Requested;
	SetLoadObjectHook(
	    [&Requested](const FString& Path) -> UObject*
	    {
		    Requested.Add(Path);
		    // Package and name have to spell the requested path, or the second request would not
		    // find the object and would reach the hook again.
		    return NewObject<UGcTestNode>(CreatePackage(TEXT("/Game/Loaded")), TEXT("Asset"));
	    });
	TSoftObjectPtr<UGcTestNode> Soft(FSoftObjectPath(TEXT("/Game/Loaded.Asset")));
	EXPECT_EQ(Soft.Get(), nullptr);
	UGcTestNode* Loaded = Soft.LoadSynchronous();
	ASSERT_NE(Loaded, nullptr);
	EXPECT_EQ(Loaded->GetPathName(), TEXT("/Game/Loaded.Asset"));
	// Loaded once: the next request finds it.
	EXPECT_EQ(Soft.LoadSynchronous(), Loaded);
	ASSERT_EQ(Requested.Num(), 1);
	EXPECT_EQ(Requested[0], TEXT("/Game/Loaded.Asset"));
	EXPECT_EQ(LoadObject<UGcTestNode>(nullptr, TEXT("/Game/Loaded.Asset")), Loaded);

	TSoftClassPtr<UObject> SoftClass(FSoftObjectPath(TEXT("/Script/CoreUObjectTestTypes.GcTestNode")));
	EXPECT_EQ(SoftClass.Get(), UGcTestNode::StaticClass());
	TSoftClassPtr<UExampleObject> WrongBase(FSoftObjectPath(TEXT("/Script/CoreUObjectTestTypes.GcTestNode")));
	EXPECT_EQ(WrongBase.Get(), nullptr);
}
