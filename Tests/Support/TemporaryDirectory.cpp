/*
 * Gives a test its own folder, named from the process id, the running test and a counter, and
 * deletes it at destruction. Reads and writes take paths relative to that folder.
 */
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace
{
	// "Suite.Test" of the running test, reduced to characters every file system takes; parameterised
	// tests bring '/'.
	std::string RunningTestName()
	{
		const testing::TestInfo* Test = testing::UnitTest::GetInstance()->current_test_info();
		// Outside a running test there is no test info, so a fixed name stands in.
		std::string Name = Test ? std::string(Test->test_suite_name()) + "." + Test->name() : std::string("NoTest");
		for (char& Character : Name)
		{
			// The cast is needed because isalnum is undefined for negative char values.
			const bool bPlain =
			    std::isalnum(static_cast<unsigned char>(Character)) || Character == '_' || Character == '-' || Character == '.';
			Character = bPlain ? Character : '_';
		}
		return Name;
	}
}

FTemporaryDirectory::FTemporaryDirectory()
{
	// Shared by all instances in the process; being atomic, it gives threads different numbers.
	static std::atomic<int> Counter = 0;
	Root = std::filesystem::temp_directory_path() /
	       ("Kelvoda-" + std::to_string(::getpid()) + "-" + RunningTestName() + "-" + std::to_string(Counter.fetch_add(1)));
	// Process ids are reused, so a folder left by an earlier run may have this name.
	std::filesystem::remove_all(Root);
	std::filesystem::create_directories(Root);
}

FTemporaryDirectory::~FTemporaryDirectory()
{
	// The overload with an error code reports failure without throwing, which a destructor must
	// not do.
	std::error_code Error;
	std::filesystem::remove_all(Root, Error);
}

FString FTemporaryDirectory::Path(const std::string& Relative) const
{
	// Joining an empty path would add a trailing separator.
	const std::filesystem::path Full = Relative.empty() ? Root : Root / Relative;
	return FString(std::string_view(Full.generic_string()));
}

void FTemporaryDirectory::WriteBytes(const std::string& Relative, const std::string& Bytes) const
{
	const std::filesystem::path Full = Root / Relative;
	std::filesystem::create_directories(Full.parent_path());
	// Binary mode keeps line ends as given. An existing file is replaced.
	std::ofstream Stream(Full, std::ios::binary);
	Stream << Bytes;
}

std::string FTemporaryDirectory::ReadBytes(const std::string& Relative) const
{
	std::ifstream Stream(Root / Relative, std::ios::binary);
	// A file that cannot be opened reads as an empty string.
	return std::string(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>());
}
