#pragma once

#include "TemporaryDirectory.h"

#include <filesystem>
#include <string>

// Runs the game executable as its own process, and makes throwaway projects for it to play.
namespace GameTest
{
	struct FRunResult
	{
		int ExitCode = -1;
		std::string Output; // standard output and standard error together
	};

	// Runs the executable with the arguments (each quoted) and waits for it to end.
	FRunResult RunGame(const std::string& Arguments);

	// The same from WorkingDirectory, with ProjectFile (quoted here) before the arguments.
	FRunResult RunGame(const std::string& Arguments, const std::string& WorkingDirectory, const std::string& ProjectFile);

	// Single quotes for the shell.
	std::string Quote(const std::string& Text);

	// A project in a temporary folder of the test's own, removed with the object: Kelvoda.uproject
	// naming the game module, Config/, Models/weather_model.json from the repository and Content/Maps/.
	class FTempProject
	{
	public:
		FTempProject();

		const std::filesystem::path& Dir() const { return Folder.GetRoot(); }
		std::string ProjectFile() const;

		// Writes a file below the project folder, making its folders.
		void Write(const std::string& RelativePath, const std::string& Text) const;

		// Copies a file or folder of the repository into the project.
		void CopyFromRepository(const std::string& RelativePath) const;

	private:
		FTemporaryDirectory Folder;
	};
}
