/*
 * Runs the tests with the calling thread attached as the game thread, and returns GoogleTest's
 * result.
 */
#include "CoreMinimal.h"
#include "Async/TaskGraphInterfaces.h"
#include "UObject/CodeGen.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
	testing::InitGoogleTest(&argc, argv);
	FTaskGraphInterface::Get().AttachToThread(ENamedThreads::GameThread);
	// Compiled-in classes must be registered before a test creates objects of them.
	ProcessNewlyLoadedUObjects();
	const int Result = RUN_ALL_TESTS();
	FTaskGraphInterface::Shutdown();
	return Result;
}
