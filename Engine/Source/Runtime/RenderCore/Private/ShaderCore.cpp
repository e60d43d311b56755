/*
 * Turns virtual shader paths such as /Engine/A.usf into files on disk and reads them. One
 * process-wide table, created on first use with /Engine already in it, pairs virtual directories
 * with real folders; the game thread adds more until the table is frozen. Loading checks the path,
 * finds its directory and reads the file, and the first step to fail supplies the error text. The
 * compiler environment's defines are also set here, by replacing or appending.
 */
#include "ShaderCore.h"

#include "Async/TaskGraphInterfaces.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "RenderCoreLog.h"

#include <atomic>
#include <mutex>

namespace
{
	// Additions to Directories are made under Lock. bFrozen is atomic because it is set and tested
	// without Lock.
	struct FMappings
	{
		std::mutex Lock;
		TMap<FString, FString> Directories;
		bool bEngineMapped = false;
		std::atomic<bool> bFrozen{false};
	};

	// Lock is released again on return, so a caller that needs it takes it afterwards. Never call
	// this while holding Lock: std::mutex is not recursive.
	FMappings& GetMappings()
	{
		static FMappings Mappings;
		std::lock_guard<std::mutex> Guard(Mappings.Lock);
		if (!Mappings.bEngineMapped)
		{
			Mappings.bEngineMapped = true;
			Mappings.Directories.Add(TEXT("/Engine"), FPaths::EngineDir() + TEXT("Shaders"));
		}
		return Mappings;
	}

	bool RefuseMapping(const FString& VirtualShaderDirectory, const FString& Reason)
	{
		UE_LOG(LogShaders, Error, TEXT("AddShaderSourceDirectoryMapping(%s): %s"), *VirtualShaderDirectory, *Reason);
		return false;
	}

	// Reads the table without Lock. The thread test must therefore stay first: once /Engine is in,
	// only the game thread adds entries, so none can be added during the check.
	bool CheckMapping(const FString& VirtualShaderDirectory, const FString& RealShaderDirectory, const FMappings& Mappings)
	{
		if (!IsInGameThread())
		{
			return RefuseMapping(VirtualShaderDirectory, TEXT("only the game thread may map shader directories"));
		}
		// "/Plugin" passes; "/Plugin/" fails because GetShaderSourceFilePath appends its own slash
		// and would then look for "/Plugin//". A lone "/" fails too.
		if (!VirtualShaderDirectory.StartsWith(TEXT("/")) || VirtualShaderDirectory.EndsWith(TEXT("/")) ||
		    VirtualShaderDirectory.Contains(TEXT("..")) || VirtualShaderDirectory.Len() < 2)
		{
			return RefuseMapping(VirtualShaderDirectory,
			                     TEXT("a virtual directory begins with '/', does not end with '/' and has no '..'"));
		}
		// TMap::Add would replace the folder of an existing key, so a duplicate is refused before
		// it gets there.
		if (Mappings.Directories.Contains(VirtualShaderDirectory))
		{
			return RefuseMapping(VirtualShaderDirectory, TEXT("the directory is already mapped"));
		}
		if (!FPaths::DirectoryExists(RealShaderDirectory))
		{
			return RefuseMapping(VirtualShaderDirectory, FString::Printf(TEXT("the folder %s does not exist"), *RealShaderDirectory));
		}
		if (Mappings.bFrozen)
		{
			return RefuseMapping(VirtualShaderDirectory,
			                     TEXT("shaders have already started compiling; map shader directories in a module's start-up"));
		}
		return true;
	}
}

// A refusal is only logged; the caller gets no result, and the table stays as it was.
void AddShaderSourceDirectoryMapping(const FString& VirtualShaderDirectory, const FString& RealShaderDirectory)
{
	FMappings& Mappings = GetMappings();
	if (CheckMapping(VirtualShaderDirectory, RealShaderDirectory, Mappings))
	{
		std::lock_guard<std::mutex> Guard(Mappings.Lock);
		Mappings.Directories.Add(VirtualShaderDirectory, RealShaderDirectory);
	}
}

const TMap<FString, FString>& AllShaderSourceDirectoryMappings()
{
	return GetMappings().Directories;
}

void FreezeShaderSourceDirectoryMappings()
{
	GetMappings().bFrozen = true;
}

// Tests the text alone, without looking at the mappings or the disk. OutError may be null and is
// written only on failure.
bool CheckVirtualShaderFilePath(const FString& VirtualFilePath, FString* OutError)
{
	const bool bValid = VirtualFilePath.StartsWith(TEXT("/")) && !VirtualFilePath.Contains(TEXT("..")) &&
	                    (VirtualFilePath.EndsWith(TEXT(".usf")) || VirtualFilePath.EndsWith(TEXT(".ush")));
	if (!bValid && OutError)
	{
		*OutError = FString::Printf(TEXT("'%s' is not a virtual shader path: it must begin with '/', have no '..' and end in .usf or .ush"),
		                            *VirtualFilePath);
	}
	return bValid;
}

FString GetShaderSourceFilePath(const FString& VirtualFilePath, FString* OutError)
{
	if (!CheckVirtualShaderFilePath(VirtualFilePath, OutError))
	{
		return FString();
	}
	FMappings& Mappings = GetMappings();
	std::lock_guard<std::mutex> Guard(Mappings.Lock);
	// The longest mapped directory that holds the path wins.
	FString Real;
	int32 MatchedLength = 0;
	for (const auto& Pair : Mappings.Directories)
	{
		const FString& Virtual = Pair.Key;
		// The added slash makes the match end at a folder boundary, so /Engine does not claim
		// /EngineExtra/A.usf.
		if (Virtual.Len() > MatchedLength && VirtualFilePath.StartsWith(Virtual + TEXT("/")))
		{
			MatchedLength = Virtual.Len();
			// For /Engine/Private/A.usf and the key /Engine, Len() is 7 and Mid(8) leaves
			// Private/A.usf to join to the real folder.
			Real = Pair.Value / VirtualFilePath.Mid(Virtual.Len() + 1);
		}
	}
	if (Real.IsEmpty() && OutError)
	{
		*OutError = FString::Printf(TEXT("no shader directory is mapped for '%s'"), *VirtualFilePath);
	}
	return Real;
}

bool LoadShaderSourceFile(const FString& VirtualFilePath, FString& OutSource, FString* OutError)
{
	const FString RealPath = GetShaderSourceFilePath(VirtualFilePath, OutError);
	if (RealPath.IsEmpty())
	{
		// GetShaderSourceFilePath has already filled OutError.
		return false;
	}
	if (!FFileHelper::LoadFileToString(OutSource, *RealPath))
	{
		if (OutError)
		{
			*OutError = FString::Printf(TEXT("cannot read %s (the file of '%s')"), *RealPath, *VirtualFilePath);
		}
		return false;
	}
	return true;
}

void FShaderCompilerEnvironment::SetDefine(const TCHAR* Name, const TCHAR* Value)
{
	for (FRHIShaderDefinition& Definition : Definitions)
	{
		if (Definition.Name == Name)
		{
			Definition.Value = Value;
			return;
		}
	}
	Definitions.Add({Name, Value});
}

// Goes through decimal text, so -1 is stored as "-1" and replaces an earlier value just as the
// text overload does.
void FShaderCompilerEnvironment::SetDefine(const TCHAR* Name, int32 Value)
{
	SetDefine(Name, *FString::Printf(TEXT("%d"), Value));
}
