/*
 * Compiles global shaders on demand and keeps the results in memory and on disk. GetShader looks
 * in the map's entries and calls Compile on a miss; Compile hashes everything that shapes the
 * code, tries the cache file named by that hash, and otherwise compiles and writes the file. It
 * then constructs the shader and checks its parameter bindings. The entries and counters are
 * shared between threads and guarded by one mutex, which stays held during a compile, so other
 * callers wait. A shader that cannot be had is a null pointer.
 */
#include "GlobalShader.h"

#include "Async/TaskGraphInterfaces.h"
#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "RenderCoreLog.h"
#include "RHIShaderCompiler.h"

#include <set>

DEFINE_LOG_CATEGORY(LogShaders);

namespace
{
	// 64-bit FNV-1a: the cache key only has to tell sources apart, not resist an attacker.
	class FSourceHash
	{
	public:
		void Add(const FString& Text)
		{
			// Hashing the UTF-8 bytes also keeps the separator unambiguous, since 0xff does not
			// occur in UTF-8 text.
			const FTCHARToUTF8 Utf8(*Text);
			for (int32 Index = 0; Index < Utf8.Length(); ++Index)
			{
				Hash = (Hash ^ uint8(Utf8.Get()[Index])) * 1099511628211ull;
			}
			// A separator keeps ("ab", "c") apart from ("a", "bc").
			Hash = (Hash ^ 0xffu) * 1099511628211ull;
		}

		uint64 Get() const { return Hash; }

	private:
		uint64 Hash = 14695981039346656037ull;
	};

	// The virtual path an include names: absolute as written, or relative to the including file.
	FString ResolveIncludePath(const FString& IncludePath, const FString& IncludedFrom)
	{
		if (IncludePath.StartsWith(TEXT("/")))
		{
			return IncludePath;
		}
		// For example, "Common.ush" included from "/Engine/Private/A.usf" becomes
		// "/Engine/Private/Common.ush".
		return FPaths::GetPath(IncludedFrom) / IncludePath;
	}

	// Every file the source includes, directly or not, by a scan of its #include lines; a file
	// included under a condition is counted all the same, which only makes the key stricter.
	void AddIncludedSources(const FString& Source, const FString& SourcePath, std::set<FString>& Seen, FSourceHash& Hash)
	{
		TArray<FString> Lines;
		Source.ParseIntoArrayLines(Lines);
		for (const FString& Line : Lines)
		{
			const FString Trimmed = Line.TrimStart();
			if (!Trimmed.StartsWith(TEXT("#include")))
			{
				continue;
			}
			const int32 First = Trimmed.Find(TEXT("\""));
			const int32 Last = Trimmed.Find(TEXT("\""), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
			// Lines without two quotes are passed over: with a single quote, Last equals First.
			// For #include "A.ush", First is 9 and Last is 15, so Mid(10, 5) gives A.ush.
			if (First == INDEX_NONE || Last <= First)
			{
				continue;
			}
			const FString Path = ResolveIncludePath(Trimmed.Mid(First + 1, Last - First - 1), SourcePath);
			FString Included;
			// The path is recorded before the file is loaded, so files that include each other end
			// the recursion and a shared file is hashed once. A file that cannot be loaded adds
			// nothing to the key; if the compiler does ask for it, the include resolver reports
			// the error.
			if (!Seen.insert(Path).second || !LoadShaderSourceFile(Path, Included))
			{
				continue;
			}
			Hash.Add(Path);
			Hash.Add(Included);
			AddIncludedSources(Included, Path, Seen, Hash);
		}
	}

	FRHIShaderIncludeResolver MakeIncludeResolver()
	{
		return [](const FString& IncludePath, const FString& IncludedFrom, FString& OutName, FString& OutSource, FString& OutError)
		{
			// The same path rule as in AddIncludedSources, so the files that are hashed are the
			// ones the compiler is given.
			OutName = ResolveIncludePath(IncludePath, IncludedFrom);
			return LoadShaderSourceFile(OutName, OutSource, &OutError);
		};
	}
}

// The result for one type and permutation. A null Shader means it was skipped or failed, and is an
// answer in its own right.
struct FGlobalShaderMap::FEntry
{
	std::unique_ptr<FShader> Shader;
};

FGlobalShaderMap::FGlobalShaderMap(EShaderPlatform InPlatform, const FString& InCacheDirectory)
    : Platform(InPlatform), CacheDirectory(InCacheDirectory)
{
}

// Defined here because destroying the entries needs the full type of FEntry, which only this file
// has.
FGlobalShaderMap::~FGlobalShaderMap() = default;

FShader* FGlobalShaderMap::GetShader(FShaderType* Type, int32 PermutationId) const
{
	std::lock_guard<std::mutex> Guard(Lock);
	const auto Found = Entries.find({Type, PermutationId});
	if (Found != Entries.end())
	{
		return Found->second->Shader.get();
	}
	// Runs with Lock still held, as Compile changes Entries and Counters and takes no lock itself.
	// It also means two threads asking for the same shader cannot compile it twice.
	return Compile(Type, PermutationId).Shader.get();
}

void FGlobalShaderMap::CompileAll() const
{
	for (FShaderType* Type : FShaderType::GetTypeList())
	{
		for (int32 PermutationId = 0; PermutationId < Type->GetPermutationCount(); ++PermutationId)
		{
			// GetShader takes the lock for each shader; holding it around this loop would
			// deadlock, as std::mutex is not recursive.
			GetShader(Type, PermutationId);
		}
	}
}

FShaderCompileCounters FGlobalShaderMap::GetCounters() const
{
	std::lock_guard<std::mutex> Guard(Lock);
	return Counters;
}

FGlobalShaderMap::FEntry& FGlobalShaderMap::Compile(FShaderType* Type, int32 PermutationId) const
{
	// The entry is stored before anything can fail, so a skipped or failed permutation stays in
	// the map with a null shader and is neither retried nor logged again in this run.
	FEntry& Entry = *(Entries[{Type, PermutationId}] = std::make_unique<FEntry>());
	FreezeShaderSourceDirectoryMappings();
	const FShaderPermutationParameters Parameters{Platform, PermutationId};
	// An id out of range or a permutation the type declines yields null without an error, and does
	// not count as failed.
	if (PermutationId < 0 || PermutationId >= Type->GetPermutationCount() || !Type->ShouldCompilePermutation(Parameters))
	{
		return Entry;
	}
	const FString SourcePath = Type->GetShaderFilename();
	const FString Described = FString::Printf(TEXT("Shader %s (permutation %d, %s)"), Type->GetName(), PermutationId, *SourcePath);
	FShaderCompilerEnvironment Environment;
	Type->ModifyCompilationEnvironment(Parameters, Environment);

	FRHIShaderCompileRequest Request;
	Request.SourceName = SourcePath;
	Request.EntryPoint = Type->GetFunctionName();
	Request.Frequency = Type->GetFrequency();
	Request.Definitions = Environment.GetDefinitions();
	Request.ResolveInclude = MakeIncludeResolver();
	FString Problem;
	if (!LoadShaderSourceFile(SourcePath, Request.Source, &Problem))
	{
		++Counters.NumFailed;
		UE_LOG(LogShaders, Error, TEXT("%s: %s"), *Described, *Problem);
		return Entry;
	}

	// Whatever can change the compiled code goes into the key, so a change leads to a different
	// file name and the old file is simply no longer found. A new input to the request must be
	// added here too, or stale code would be loaded.
	FSourceHash Hash;
	Hash.Add(RHIShaderFormatVersion());
	Hash.Add(Type->GetName());
	Hash.Add(Request.EntryPoint);
	Hash.Add(FString::Printf(TEXT("%d %d %d"), int32(Platform), PermutationId, int32(Request.Frequency)));
	for (const FRHIShaderDefinition& Definition : Request.Definitions)
	{
		Hash.Add(Definition.Name);
		Hash.Add(Definition.Value);
	}
	Hash.Add(Request.Source);
	std::set<FString> Seen{SourcePath};
	AddIncludedSources(Request.Source, SourcePath, Seen, Hash);
	// A type FMyCS with permutation 2 and hash 0x1a gives FMyCS_2_000000000000001a.spvc.
	const FString CacheFile =
	    CacheDirectory / FString::Printf(TEXT("%s_%d_%016llx.spvc"), Type->GetName(), PermutationId, (unsigned long long)Hash.Get());

	FRHIShaderCode Code;
	TArray<uint8> Cached;
	// A missing file is no error, and one that does not deserialize is treated the same way: the
	// shader is compiled and the file written anew.
	if (FFileHelper::LoadFileToArray(Cached, *CacheFile, FILEREAD_Silent) && Code.Deserialize(Cached))
	{
		++Counters.NumLoadedFromCache;
	}
	else
	{
		FString Errors;
		if (!RHICompileShader(Request, Code, Errors))
		{
			++Counters.NumFailed;
			UE_LOG(LogShaders, Error, TEXT("%s failed to compile:\n%s"), *Described, *Errors);
			return Entry;
		}
		++Counters.NumCompiled;
		TArray<uint8> Bytes;
		Code.Serialize(Bytes);
		IFileManager::Get().MakeDirectory(*CacheDirectory, true);
		// Failing to write costs only time in the next run; the code in memory is used either way.
		UE_CLOG(!FFileHelper::SaveArrayToFile(Bytes, *CacheFile), LogShaders, Warning,
		        TEXT("%s: cannot write its compiled code to %s; it will be compiled again next time"), *Described, *CacheFile);
	}

	TArray<FString> BindingErrors;
	FShader::CompiledShaderInitializerType Initializer{Type, PermutationId, &Code, FShaderParameterMap(Code), &BindingErrors};
	std::unique_ptr<FShader> Shader(Type->ConstructCompiled(Initializer));
	// Checked for cached code as well, because the layout of the parameter structure is not part
	// of the key. Such a shader is counted as failed on top of being compiled or loaded.
	if (!BindingErrors.IsEmpty())
	{
		++Counters.NumFailed;
		UE_LOG(LogShaders, Error, TEXT("%s uses parameters its parameter structure does not represent:\n  %s"), *Described,
		       *FString::Join(BindingErrors, TEXT("\n  ")));
		return Entry;
	}
	Entry.Shader = std::move(Shader);
	return Entry;
}

FGlobalShaderMap* GetGlobalShaderMap(ERHIFeatureLevel::Type FeatureLevel)
{
	static FGlobalShaderMap* Maps[SP_NumPlatforms] = {};
	static std::mutex MapsLock;
	// Feature levels that map to the same platform share one map, and so its shaders and counters.
	const EShaderPlatform Platform = GShaderPlatformForFeatureLevel[FeatureLevel];
	std::lock_guard<std::mutex> Guard(MapsLock);
	if (!Maps[Platform])
	{
		// Kept to the end of the run: shaders are reached from render commands until then.
		Maps[Platform] = new FGlobalShaderMap(Platform, FPaths::ProjectSavedDir() + TEXT("ShaderCache"));
	}
	return Maps[Platform];
}

void CompileGlobalShaderMap(ERHIFeatureLevel::Type FeatureLevel)
{
	check(IsInGameThread());
	FGlobalShaderMap* Map = GetGlobalShaderMap(FeatureLevel);
	Map->CompileAll();
	// The counters run from the creation of the map, so they include shaders fetched before this
	// call.
	const FShaderCompileCounters Counters = Map->GetCounters();
	UE_LOG(LogShaders, Log, TEXT("Global shaders: %d compiled, %d from the cache, %d failed"), Counters.NumCompiled,
	       Counters.NumLoadedFromCache, Counters.NumFailed);
}
