#pragma once

#include "Containers/UnrealString.h"

#include <filesystem>
#include <string>

// A fresh folder of this process and the running test, under the system's temporary directory, removed
// with everything in it at destruction. Two copies of a suite running at once (the asan and the tsan
// build, say) never share one.
class FTemporaryDirectory
{
public:
	FTemporaryDirectory();
	~FTemporaryDirectory();

	FTemporaryDirectory(const FTemporaryDirectory&) = delete;
	FTemporaryDirectory& operator=(const FTemporaryDirectory&) = delete;

	const std::filesystem::path& GetRoot() const { return Root; }

	// The engine form of a path inside the folder ("" gives the folder itself, without a trailing "/").
	FString Path(const std::string& Relative = std::string()) const;

	// Writes raw bytes to a file inside the folder, creating its sub-folders.
	void WriteBytes(const std::string& Relative, const std::string& Bytes) const;

	std::string ReadBytes(const std::string& Relative) const;

private:
	std::filesystem::path Root;
};
