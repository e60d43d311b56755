#pragma once

#include "Containers/UnrealString.h"

#include <filesystem>

/** The file system's form of an engine path (UTF-8 on this platform). */
inline std::filesystem::path ToFileSystemPath(const TCHAR* Path)
{
	const FTCHARToUTF8 Utf8(Path ? Path : TEXT(""));
	return std::filesystem::path(std::string(Utf8.Get(), static_cast<size_t>(Utf8.Length())));
}

inline FString FromFileSystemPath(const std::filesystem::path& Path)
{
	return FString(Path.generic_string().c_str());
}
