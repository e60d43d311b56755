// Every test of this program runs with the compiled-in reflection data processed, as after start-up.

#include "UObject/CodeGen.h"

#include <gtest/gtest.h>

namespace
{
	class FCoreUObjectTestEnvironment : public ::testing::Environment
	{
	public:
		void SetUp() override { ProcessNewlyLoadedUObjects(); }
	};

	::testing::Environment* const GEnvironment = ::testing::AddGlobalTestEnvironment(new FCoreUObjectTestEnvironment);
}
