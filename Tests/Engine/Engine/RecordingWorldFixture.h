#pragma once

#include "EngineTestEventLog.h"
#include "WorldFixture.h"

// The world fixture with the test types' event log emptied first, so that each test reads only what
// the engine called during it.
class FRecordingWorldFixture : public FWorldFixture
{
protected:
	void SetUp() override
	{
		FEngineTestEventLog::Clear();
		FWorldFixture::SetUp();
	}
};
