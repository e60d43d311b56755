#pragma once

#include "Containers/UnrealString.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

/** A fresh folder under the system's temporary directory, removed with everything in it at destruction. */
class FTemporaryDirectory
{
public:
	FTemporaryDirectory()
	{
		static std::atomic<int> Counter = 0;
		Root = std::filesystem::temp_directory_path() /
		       ("kelvoda-core-" + std::to_string(::getpid()) + "-" + std::to_string(Counter.fetch_add(1)));
		std::filesystem::create_directories(Root);
	}

	~FTemporaryDirectory()
	{
		std::error_code Error;
		std::filesystem::remove_all(Root, Error);
	}

	FTemporaryDirectory(const FTemporaryDirectory&) = delete;
	FTemporaryDirectory& operator=(const FTemporaryDirectory&) = delete;

	const std::filesystem::path& GetRoot() const { return Root; }

	/** The engine form of a path inside the folder ("" gives the folder itself, without a trailing "/"). */
	FString Path(const std::string& Relative = std::string()) const
	{
		const std::filesystem::path Full = Relative.empty() ? Root : Root / Relative;
		return FString(std::string_view(Full.generic_string()));
	}

	/** Writes raw bytes to a file inside the folder, creating its sub-folders. */
	void WriteBytes(const std::string& Relative, const std::string& Bytes) const
	{
		const std::filesystem::path Full = Root / Relative;
		std::filesystem::create_directories(Full.parent_path());
		std::ofstream Stream(Full, std::ios::binary);
		Stream << Bytes;
	}

	std::string ReadBytes(const std::string& Relative) const
	{
		std::ifstream Stream(Root / Relative, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>());
	}

private:
	std::filesystem::path Root;
};
