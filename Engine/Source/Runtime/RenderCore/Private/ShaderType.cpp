/*
 * Keeps the process-wide list of shader types. A static registration object only queues an
 * accessor; asking for the type list runs the queued accessors, and each type's constructor adds
 * the type to the list. Lookup by name goes through the same path, so it also sees types still
 * waiting in the queue.
 */
#include "ShaderType.h"

#include <mutex>
#include <vector>

namespace
{
	struct FTypeRegistry
	{
		// Recursive because CommitAll holds it while running accessors, and the FShaderType
		// constructor locks it again on the same thread.
		std::recursive_mutex Lock;
		std::vector<FShaderTypeRegistration::FTypeAccessor> Pending;
		TArray<FShaderType*> Types;
	};

	// A function-local static is built on first call, so registrations in other source files can
	// use it whatever the order of static initialisation.
	FTypeRegistry& GetRegistry()
	{
		static FTypeRegistry Registry;
		return Registry;
	}
}

FShaderType::FShaderType(const TCHAR* InName, const TCHAR* InSourceFilename, const TCHAR* InFunctionName, EShaderFrequency InFrequency,
                         int32 InTotalPermutationCount, ConstructCompiledType InConstructCompiled,
                         ModifyCompilationEnvironmentType InModifyCompilationEnvironment,
                         ShouldCompilePermutationType InShouldCompilePermutation, const FShaderParametersMetadata* InRootParametersMetadata)
    : Name(InName), SourceFilename(InSourceFilename), FunctionName(InFunctionName), Frequency(InFrequency),
      TotalPermutationCount(InTotalPermutationCount), ConstructCompiledRef(InConstructCompiled),
      ModifyCompilationEnvironmentRef(InModifyCompilationEnvironment), ShouldCompilePermutationRef(InShouldCompilePermutation),
      RootParametersMetadata(InRootParametersMetadata)
{
	const FString Path(InSourceFilename);
	FString Problem;
	// A .ush path passes the general check but not this one. Problem is then empty, which selects
	// the fixed message.
	checkf(Path.EndsWith(TEXT(".usf")) && CheckVirtualShaderFilePath(Path, &Problem), TEXT("Shader type %s: %s"), InName,
	       Problem.IsEmpty() ? TEXT("a shader's source is a .usf file") : *Problem);
	FTypeRegistry& Registry = GetRegistry();
	std::lock_guard<std::recursive_mutex> Guard(Registry.Lock);
	// Stores a bare pointer, so the type must live as long as the list is used.
	Registry.Types.Add(this);
}

bool FShaderType::ShouldCompilePermutation(const FShaderPermutationParameters& Parameters) const
{
	return ShouldCompilePermutationRef(Parameters);
}

void FShaderType::ModifyCompilationEnvironment(const FShaderPermutationParameters& Parameters,
                                               FShaderCompilerEnvironment& Environment) const
{
	ModifyCompilationEnvironmentRef(Parameters, Environment);
}

FShader* FShaderType::ConstructCompiled(const FShader::CompiledShaderInitializerType& Initializer) const
{
	return ConstructCompiledRef(Initializer);
}

// Commits first, so the list includes everything registered so far. The reference is to the
// registry's own array, not a copy.
const TArray<FShaderType*>& FShaderType::GetTypeList()
{
	FShaderTypeRegistration::CommitAll();
	return GetRegistry().Types;
}

// Case must match exactly; an unknown name gives null.
FShaderType* FShaderType::GetShaderTypeByName(const TCHAR* InName)
{
	for (FShaderType* Type : GetTypeList())
	{
		if (FString(Type->GetName()).Equals(InName, ESearchCase::CaseSensitive))
		{
			return Type;
		}
	}
	return nullptr;
}

FShaderTypeRegistration::FShaderTypeRegistration(FTypeAccessor InAccessor)
{
	FTypeRegistry& Registry = GetRegistry();
	std::lock_guard<std::recursive_mutex> Guard(Registry.Lock);
	Registry.Pending.push_back(InAccessor);
}

void FShaderTypeRegistration::CommitAll()
{
	FTypeRegistry& Registry = GetRegistry();
	std::lock_guard<std::recursive_mutex> Guard(Registry.Lock);
	std::vector<FTypeAccessor> Pending;
	// Swapping empties the shared queue before any accessor runs. Each queued entry is thus run
	// once, and a registration made meanwhile cannot disturb the loop; it waits for the next
	// commit.
	Pending.swap(Registry.Pending);
	for (FTypeAccessor Accessor : Pending)
	{
		// A type already made by a direct call of its accessor returns the same object.
		Accessor();
	}
}
