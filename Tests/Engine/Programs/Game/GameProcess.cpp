/*
 * Runs the game executable through a shell, returns its output and exit code, and builds the
 * temporary projects the tests play. Both forms of RunGame put together a command line for
 * RunShell, which reads the pipe to its end before closing it. Arguments are passed on unquoted,
 * so callers must use Quote on any path in them.
 */
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace GameTest
{
	std::string Quote(const std::string& Text)
	{
		std::string Quoted = "'";
		for (char Character : Text)
		{
			// A single quote cannot stand inside a single-quoted shell string, so the string is
			// closed, an escaped quote added and the string reopened: it's becomes 'it'\''s'.
			Quoted += Character == '\'' ? std::string("'\\''") : std::string(1, Character);
		}
		return Quoted + "'";
	}

	namespace
	{
		// Runs a shell command line with its standard error joined to its output.
		FRunResult RunShell(const std::string& CommandLine)
		{
			const std::string Command = CommandLine + " 2>&1";
			FRunResult Result;
			FILE* Pipe = popen(Command.c_str(), "r");
			if (!Pipe)
			{
				ADD_FAILURE() << "cannot start " << Command;
				return Result;
			}
			std::array<char, 4096> Buffer;
			size_t Read = 0;
			while ((Read = fread(Buffer.data(), 1, Buffer.size(), Pipe)) > 0)
			{
				Result.Output.append(Buffer.data(), Read);
			}
			const int Status = pclose(Pipe);
			// Death by a signal is reported as 128 plus its number, so signal 6 gives 134 and
			// cannot pass for the exit codes 1 or 2.
			Result.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
			return Result;
		}
	}

	FRunResult RunGame(const std::string& Arguments)
	{
		return RunShell(Quote(KELVODA_GAME_EXECUTABLE) + " " + Arguments);
	}

	FRunResult RunGame(const std::string& Arguments, const std::string& WorkingDirectory, const std::string& ProjectFile)
	{
		return RunShell("cd " + Quote(WorkingDirectory) + " && " + Quote(KELVODA_GAME_EXECUTABLE) + " " + Quote(ProjectFile) + " " +
		                Arguments);
	}

	FTempProject::FTempProject()
	{
		std::filesystem::create_directories(Dir() / "Content" / "Maps");
		Write("Kelvoda.uproject", R"({ "FileVersion": 3, "Modules": [ { "Name": "Kelvoda", "Type": "Runtime" } ] })");
		Write("Config/DefaultEngine.ini", "");
		CopyFromRepository("Models/weather_model.json");
	}

	std::string FTempProject::ProjectFile() const
	{
		return (Dir() / "Kelvoda.uproject").string();
	}

	void FTempProject::Write(const std::string& RelativePath, const std::string& Text) const
	{
		Folder.WriteBytes(RelativePath, Text);
	}

	void FTempProject::CopyFromRepository(const std::string& RelativePath) const
	{
		const std::filesystem::path Target = Dir() / RelativePath;
		// The copy does not create missing parent folders, so Models, for one, must exist before
		// its file is copied.
		std::filesystem::create_directories(Target.parent_path());
		std::filesystem::copy(std::filesystem::path(KELVODA_REPOSITORY_DIR) / RelativePath, Target,
		                      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
	}
}
