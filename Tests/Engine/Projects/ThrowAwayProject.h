#pragma once

#include "CoreMinimal.h"
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <string>

// A project of the test's own: Project.uproject and whatever the test writes below it, the current
// project for the test's length. The plug-in manager mounts content with the content loader.
class FThrowAwayProject : public testing::Test
{
protected:
	FTemporaryDirectory Folder;

	void SetUp() override;
	void TearDown() override;

	void Write(const std::string& Relative, const std::string& Text) const { Folder.WriteBytes(Relative, Text); }

	// Configures the plug-ins; the problems the plug-in manager logged go to OutErrors.
	bool Configure(std::string& OutErrors) const;
};
