// Boot of the headless game through its first frame (an empty level), with the graphics card up and its shader cache
// warm, against the same boot with the card off (-nullrhi): the ratio is what bringing the device
// up and loading the global shaders adds to a start. Each boot is a fresh process.

#include "BaselineRatioReporter.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace
{
	// Runs the game for one frame with its output discarded; false when it did not exit cleanly.
	bool BootGame(bool bNullRHI)
	{
		std::vector<std::string> Arguments{KELVODA_GAME_EXECUTABLE, KELVODA_PROJECT_FILE, "/Game/Maps/Boot"};
		if (bNullRHI)
		{
			Arguments.push_back("-nullrhi");
		}
		std::vector<char*> ArgV;
		for (std::string& Argument : Arguments)
		{
			ArgV.push_back(Argument.data());
		}
		ArgV.push_back(nullptr);
		posix_spawn_file_actions_t Actions;
		posix_spawn_file_actions_init(&Actions);
		posix_spawn_file_actions_addopen(&Actions, 1, "/dev/null", O_WRONLY, 0);
		posix_spawn_file_actions_addopen(&Actions, 2, "/dev/null", O_WRONLY, 0);
		pid_t Child = 0;
		const int Spawned = posix_spawn(&Child, ArgV[0], &Actions, nullptr, ArgV.data(), environ);
		posix_spawn_file_actions_destroy(&Actions);
		int Status = 0;
		return Spawned == 0 && waitpid(Child, &Status, 0) == Child && WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
	}

	void Boot(benchmark::State& State, bool bNullRHI)
	{
		for (auto _ : State)
		{
			if (!BootGame(bNullRHI))
			{
				State.SkipWithError("the game did not boot");
				return;
			}
		}
	}

	void BootWithWarmShaderCache(benchmark::State& State)
	{
		Boot(State, false);
	}

	void BootWithoutGraphicsCard(benchmark::State& State)
	{
		Boot(State, true);
	}
}

BENCHMARK(BootWithWarmShaderCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BootWithoutGraphicsCard)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
	// The first boot fills the shader cache under Saved/; the measured ones find it warm.
	if (!BootGame(false))
	{
		std::fprintf(stderr, "%s did not boot: build it first (target KelvodaGame)\n", KELVODA_GAME_EXECUTABLE);
		return 1;
	}
	return FBaselineRatioReporter::RunBenchmarks(argc, argv, {{"BootWithWarmShaderCache", "BootWithoutGraphicsCard"}});
}
