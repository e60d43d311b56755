/*
 * Runs the tests between FTestEngine::Start and Stop and returns GoogleTest's result.
 */
#include "TestEngine.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
	testing::InitGoogleTest(&argc, argv);
	FTestEngine::Start();
	const int Result = RUN_ALL_TESTS();
	FTestEngine::Stop();
	return Result;
}
