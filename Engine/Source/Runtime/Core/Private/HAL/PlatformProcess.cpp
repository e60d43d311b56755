/*
 * Finds the running program through Linux's /proc/self/exe link and derives its directory from
 * that path. Both strings are worked out on first use and kept in function statics, so the
 * returned pointers outlive the call.
 */
#include "HAL/PlatformProcess.h"

#include "Containers/UnrealString.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace
{
	FString ReadExecutablePath()
	{
		std::error_code Error;
		const std::filesystem::path Path = std::filesystem::read_symlink("/proc/self/exe", Error);
		return Error ? FString() : FString(Path.string().c_str());
	}

	FString ComputeBaseDir()
	{
		const FString Path = ReadExecutablePath();
		int32 LastSlash = INDEX_NONE;
		for (int32 Index = 0; Index < Path.Len(); ++Index)
		{
			if (Path[Index] == TEXT('/'))
			{
				LastSlash = Index;
			}
		}
		// Keeps the trailing slash: "/opt/game/app" has its last one at 9, so Left(10) gives
		// "/opt/game/". An unreadable link falls back to "./".
		return LastSlash == INDEX_NONE ? FString(TEXT("./")) : Path.Left(LastSlash + 1);
	}
}

const TCHAR* FPlatformProcess::BaseDir()
{
	static const FString Dir = ComputeBaseDir();
	return *Dir;
}

const TCHAR* FPlatformProcess::ExecutablePath()
{
	static const FString Path = ReadExecutablePath();
	return *Path;
}

uint32 FPlatformProcess::GetCurrentProcessId()
{
	return static_cast<uint32>(::getpid());
}
