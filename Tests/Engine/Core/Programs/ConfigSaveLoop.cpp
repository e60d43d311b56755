// Saves the user settings of a project again and again, for tests that kill it in the middle of a
// save. Usage: ConfigSaveLoop <project file> <keys per save>
//
// Save N sets every key of the section [SaveLoop] to N, then flushes. Before each save it prints
// "saving N" and after it "saved N", one line each, flushed, so the killer knows where it struck.

#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"

#include <cstdio>
#include <cstdlib>

int main(int ArgC, char** ArgV)
{
	if (ArgC != 3)
	{
		std::fprintf(stderr, "usage: ConfigSaveLoop <project file> <keys per save>\n");
		return 2;
	}
	FPaths::SetProjectFilePath(FString(ArgV[1]));
	FConfigCacheIni::InitializeConfigSystem();
	const int32 Keys = std::atoi(ArgV[2]);
	for (int32 Save = 1;; ++Save)
	{
		for (int32 Key = 0; Key < Keys; ++Key)
		{
			GConfig->SetInt(TEXT("SaveLoop"), *FString::Printf(TEXT("Key%d"), Key), Save, GGameUserSettingsIni);
		}
		std::printf("saving %d\n", Save);
		std::fflush(stdout);
		GConfig->Flush(false, GGameUserSettingsIni);
		std::printf("saved %d\n", Save);
		std::fflush(stdout);
	}
}
