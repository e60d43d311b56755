/*
 * Binds three shader types to the same compute entry point, SumCS in Sum.usf, and maps its source
 * folder.
 */
#include "ShaderTestTypes.h"

#include "Misc/Paths.h"

IMPLEMENT_GLOBAL_SHADER(FTestSumCS, "/Test/RenderCore/Sum.usf", "SumCS", SF_Compute);
IMPLEMENT_GLOBAL_SHADER(FTestIncompleteCS, "/Test/RenderCore/Sum.usf", "SumCS", SF_Compute);
IMPLEMENT_GLOBAL_SHADER(FTestFilteredCS, "/Test/RenderCore/Sum.usf", "SumCS", SF_Compute);

void MapTestShaderDirectory()
{
	static bool bMapped = false;
	// Mapping the same path twice is reported as an error, hence the flag.
	if (!bMapped)
	{
		bMapped = true;
		AddShaderSourceDirectoryMapping(TEXT("/Test/RenderCore"), FPaths::ProjectDir() + TEXT("Tests/Engine/RenderCore/Shaders/Fixtures"));
	}
}
