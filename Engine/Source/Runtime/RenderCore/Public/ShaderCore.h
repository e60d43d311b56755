#pragma once

#include "CoreMinimal.h"
#include "RHIDefinitions.h"
#include "RHIShaderCompiler.h"

// Maps a virtual shader directory ("/Plugin/Name") to a real folder, so that shader paths under it
// name files there. Game thread only, before any shader compiles (a module's start-up is the
// place); a call elsewhere, a malformed or repeated directory, or a missing folder is refused with
// an error. "/Engine" is mapped from the start to the engine's Shaders folder.
RENDERCORE_API void AddShaderSourceDirectoryMapping(const FString& VirtualShaderDirectory, const FString& RealShaderDirectory);

// The mappings in force, virtual directory to real folder.
RENDERCORE_API const TMap<FString, FString>& AllShaderSourceDirectoryMappings();

// The real file a virtual shader path names, or empty with the reason in OutError.
RENDERCORE_API FString GetShaderSourceFilePath(const FString& VirtualFilePath, FString* OutError = nullptr);

// A virtual shader path: begins with '/', has no "..", and ends with one of the extensions (".usf"
// for a shader, ".ush" for a header).
RENDERCORE_API bool CheckVirtualShaderFilePath(const FString& VirtualFilePath, FString* OutError = nullptr);

// The text of a virtual shader file; false with the reason in OutError.
RENDERCORE_API bool LoadShaderSourceFile(const FString& VirtualFilePath, FString& OutSource, FString* OutError = nullptr);

// Called once the first shader starts compiling: from then on the mappings are fixed.
RENDERCORE_API void FreezeShaderSourceDirectoryMappings();

// What a shader is compiled with besides its source.
class RENDERCORE_API FShaderCompilerEnvironment
{
public:
	void SetDefine(const TCHAR* Name, const TCHAR* Value);
	void SetDefine(const TCHAR* Name, int32 Value);
	void SetDefine(const TCHAR* Name, bool bValue) { SetDefine(Name, bValue ? 1 : 0); }

	// In the order first set; setting a name again replaces its value.
	const TArray<FRHIShaderDefinition>& GetDefinitions() const { return Definitions; }

private:
	TArray<FRHIShaderDefinition> Definitions;
};
