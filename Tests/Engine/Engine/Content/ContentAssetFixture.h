/*
 * Gives loader tests a mounted temporary folder: a test writes asset files with Write, then loads
 * them by their /AssetTest/ path. Each test gets its own folder, and TearDown removes the mount
 * again.
 */
#pragma once

#include "Content/ContentAssetLoader.h"
#include "Content/ContentMountPoints.h"
#include "ContentTestHelpers.h"
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

// Assets in a temporary folder mounted at /AssetTest/, with the load hook installed.
class ContentAssetLoader : public testing::Test
{
protected:
	FTemporaryDirectory Temp;

	void SetUp() override
	{
		FContentMountPoints::Get().RegisterMountPoint(TEXT("/AssetTest/"), Temp.Path() + TEXT("/"));
		FContentAssetLoader::InstallLoadHook();
	}

	void TearDown() override { FContentMountPoints::Get().UnRegisterMountPoint(TEXT("/AssetTest/")); }

	void Write(const std::string& Relative, const std::string& Content) const { Temp.WriteBytes(Relative, Content); }

	// Expects the load to fail and returns its message with the folder's path shortened to
	// "<dir>", since that path differs between runs.
	std::string LoadError(const TCHAR* ObjectPath) const
	{
		FContentError Error;
		EXPECT_EQ(FContentAssetLoader::LoadAsset(ObjectPath, Error), nullptr);
		std::string Message = ContentTest::Utf8(Error.ToString());
		const std::string Dir = Temp.GetRoot().string() + "/";
		// Ends because the replacement does not contain the folder's path.
		for (size_t At = Message.find(Dir); At != std::string::npos; At = Message.find(Dir))
		{
			Message.replace(At, Dir.size(), "<dir>");
		}
		return Message;
	}
};
