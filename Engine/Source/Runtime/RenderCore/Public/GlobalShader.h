#pragma once

#include "RHIGlobals.h"
#include "ShaderParameterMacros.h"
#include "ShaderType.h"

#include <map>
#include <memory>
#include <mutex>

using FGlobalShaderPermutationParameters = FShaderPermutationParameters;

class RENDERCORE_API FGlobalShaderType : public FShaderType
{
public:
	using FShaderType::FShaderType;
	using CompiledShaderInitializerType = FShader::CompiledShaderInitializerType;
};

// A shader of the engine's one global map, not tied to a material or mesh.
class RENDERCORE_API FGlobalShader : public FShader
{
public:
	using ShaderMetaType = FGlobalShaderType;

	FGlobalShader() = default;
	explicit FGlobalShader(const CompiledShaderInitializerType& Initializer) : FShader(Initializer) {}

	// What a type hides with its own.
	static bool ShouldCompilePermutation(const FGlobalShaderPermutationParameters&) { return true; }
	static void ModifyCompilationEnvironment(const FGlobalShaderPermutationParameters&, FShaderCompilerEnvironment&) {}
	// A type without a parameter structure binds nothing.
	static const FShaderParametersMetadata* GetRootParametersMetadata() { return nullptr; }
};

// Counts of one process, for the cache's sake.
struct FShaderCompileCounters
{
	int32 NumCompiled = 0;
	int32 NumLoadedFromCache = 0;
	int32 NumFailed = 0;
};

// The compiled global shaders of one platform. A shader is compiled the first time it is asked
// for (or by CompileAll), from the virtual shader directories, and its code is kept under the
// cache folder by a hash of every source it reads and of its environment, so a later run finds it
// there instead of compiling. Any thread; compiles run one at a time.
class RENDERCORE_API FGlobalShaderMap
{
public:
	FGlobalShaderMap(EShaderPlatform InPlatform, const FString& InCacheDirectory);
	~FGlobalShaderMap();
	FGlobalShaderMap(const FGlobalShaderMap&) = delete;
	FGlobalShaderMap& operator=(const FGlobalShaderMap&) = delete;

	// The shader, compiled on first use; null (the reason logged once) when the type does not
	// compile that permutation or its code fails to compile or bind.
	FShader* GetShader(FShaderType* Type, int32 PermutationId = 0) const;

	template <typename ShaderType>
	TShaderRef<ShaderType> GetShader(int32 PermutationId = 0) const
	{
		return TShaderRef<ShaderType>(static_cast<ShaderType*>(GetShader(&ShaderType::GetStaticType(), PermutationId)));
	}

	// Compiles every permutation of every registered type that should compile.
	void CompileAll() const;

	EShaderPlatform GetShaderPlatform() const { return Platform; }
	FShaderCompileCounters GetCounters() const;

private:
	struct FEntry;
	FEntry& Compile(FShaderType* Type, int32 PermutationId) const;

	EShaderPlatform Platform;
	FString CacheDirectory;
	mutable std::mutex Lock;
	mutable std::map<std::pair<FShaderType*, int32>, std::unique_ptr<FEntry>> Entries;
	mutable FShaderCompileCounters Counters;
};

// The global shader map of the feature level's platform; its cache is the project's
// Saved/ShaderCache folder.
RENDERCORE_API FGlobalShaderMap* GetGlobalShaderMap(ERHIFeatureLevel::Type FeatureLevel);

// Compiles every global shader at start-up, once the modules have started (and mapped their
// shader directories). Game thread.
RENDERCORE_API void CompileGlobalShaderMap(ERHIFeatureLevel::Type FeatureLevel);

// The shader of the map; a shader missing from the map is a fatal error.
template <typename ShaderType>
class TShaderMapRef : public TShaderRef<ShaderType>
{
public:
	explicit TShaderMapRef(const FGlobalShaderMap* ShaderMap,
	                       const typename ShaderType::FPermutationDomain& PermutationVector = typename ShaderType::FPermutationDomain())
	    : TShaderRef<ShaderType>(ShaderMap->GetShader<ShaderType>(PermutationVector.ToDimensionValueId()))
	{
		checkf(this->IsValid(), TEXT("%s, permutation %d, is not in the global shader map"), ShaderType::GetStaticType().GetName(),
		       PermutationVector.ToDimensionValueId());
	}
};

#define DECLARE_GLOBAL_SHADER(ShaderClass)                                                                                                 \
public:                                                                                                                                    \
	using ShaderMetaType = FGlobalShaderType;                                                                                              \
	static FGlobalShaderType& GetStaticType();                                                                                             \
	static FShader* ConstructCompiledInstance(const FShader::CompiledShaderInitializerType& Initializer)                                   \
	{                                                                                                                                      \
		return new ShaderClass(Initializer);                                                                                               \
	}                                                                                                                                      \
	static void ModifyCompilationEnvironmentImpl(const FShaderPermutationParameters& Parameters, FShaderCompilerEnvironment& Environment)  \
	{                                                                                                                                      \
		typename ShaderClass::FPermutationDomain(Parameters.PermutationId).ModifyCompilationEnvironment(Environment);                      \
		ShaderClass::ModifyCompilationEnvironment(Parameters, Environment);                                                                \
	}

// The type's root parameter structure is its FParameters; binding to it is strict.
#define SHADER_USE_PARAMETER_STRUCT(ShaderClass, ShaderParentClass)                                                                        \
	ShaderClass(const FShader::CompiledShaderInitializerType& Initializer) : ShaderParentClass(Initializer)                                \
	{                                                                                                                                      \
		BindParameters(Initializer, *FParameters::FTypeInfo::GetStructMetadata());                                                         \
	}                                                                                                                                      \
	ShaderClass() = default;                                                                                                               \
	static const FShaderParametersMetadata* GetRootParametersMetadata()                                                                    \
	{                                                                                                                                      \
		return FParameters::FTypeInfo::GetStructMetadata();                                                                                \
	}

#define IMPLEMENT_GLOBAL_SHADER(ShaderClass, SourceFilename, FunctionName, Frequency)                                                      \
	FGlobalShaderType& ShaderClass::GetStaticType()                                                                                        \
	{                                                                                                                                      \
		static FGlobalShaderType StaticType(TEXT(#ShaderClass), TEXT(SourceFilename), TEXT(FunctionName), Frequency,                       \
		                                    ShaderClass::FPermutationDomain::PermutationCount, &ShaderClass::ConstructCompiledInstance,    \
		                                    &ShaderClass::ModifyCompilationEnvironmentImpl, &ShaderClass::ShouldCompilePermutation,        \
		                                    ShaderClass::GetRootParametersMetadata());                                                     \
		return StaticType;                                                                                                                 \
	}                                                                                                                                      \
	static FShaderTypeRegistration ShaderClass##Registration([]() -> FShaderType& { return ShaderClass::GetStaticType(); })
