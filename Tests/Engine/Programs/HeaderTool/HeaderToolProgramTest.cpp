/*
 * Tests the built executable from the outside: its exit code, its stderr text and the files it
 * leaves behind. Each test gets a temporary folder, starts the tool through the shell with stderr
 * sent to a file there, then compares that file and the Generated folder with the fixtures. Most
 * tests go through Run, which fills in the required options; the tests about the root and about
 * missing options build their own command line.
 */
#include "OutputFiles.h"
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace
{
	namespace fs = std::filesystem;

	// Names of the files compared with the Example fixture; the same names serve below the output
	// folder and in the fixture folder.
	const char* const GoldenFiles[] = {"Example.generated.h", "Example.gen.cpp", "Example.init.gen.cpp", "Example.manifest"};

	// Runs the built tool as the build does, from the repository root, writing into a folder of this
	// process; stderr goes to a file.
	class HeaderToolProgram : public testing::Test
	{
	protected:
		// Returns the exit code of the tool, or -1 when the shell did not exit normally. Headers
		// is put into the command unquoted, so that one string can carry several paths and also
		// options such as --manifest.
		int Run(const std::string& Module, const std::string& Headers)
		{
			// The cd makes header paths relative to the repository root resolve wherever the test
			// was started. The shell truncates stderr.txt on every run, so reading it shows the
			// messages of the last run only.
			const std::string Command = "cd '" + std::string(HEADERTOOL_REPOSITORY_ROOT) + "' && '" + HEADERTOOL_EXECUTABLE +
			                            "' --module " + Module + " --output '" + (Output / "Generated").string() + "' --root '" +
			                            HEADERTOOL_REPOSITORY_ROOT + "' " + Headers + " 2> '" + (Output / "stderr.txt").string() + "'";
			// std::system returns a wait status, not an exit code; WEXITSTATUS has a meaning only
			// after WIFEXITED has confirmed a normal exit.
			const int Status = std::system(Command.c_str());
			return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
		}

		std::string Read(const fs::path& Path)
		{
			std::string Text;
			EXPECT_TRUE(FOutputFiles::ReadFile(Path.string(), Text)) << "cannot read " << Path;
			return Text;
		}

		fs::path Golden(const std::string& File) { return fs::path(HEADERTOOL_FIXTURES_DIR) / "Example" / File; }

		FTemporaryDirectory Temporary;
		// Refers into Temporary and so has to be declared after it: members are initialized in the
		// order of their declaration.
		const fs::path& Output = Temporary.GetRoot();
	};

	TEST_F(HeaderToolProgram, WritesTheGoldenFilesByteForByte)
	{
		// An absolute header path, as the build passes it: nothing of it may reach the output.
		ASSERT_EQ(Run("Example", (fs::path(HEADERTOOL_FIXTURES_DIR) / "Example" / "Example.h").string()), 0) << Read(Output / "stderr.txt");
		for (const char* File : GoldenFiles)
		{
			EXPECT_EQ(Read(Output / "Generated" / File), Read(Golden(File))) << File;
		}
		EXPECT_EQ(Read(Output / "stderr.txt"), "");
	}

	TEST_F(HeaderToolProgram, RewritesOnlyFilesWhoseContentChanged)
	{
		const std::string Header = "Tests/Engine/Programs/HeaderTool/Fixtures/Example/Example.h";
		ASSERT_EQ(Run("Example", Header), 0);
		// A day back is far enough that a file written during the test cannot end up with the same
		// time, however coarse the clock of the file system is.
		const fs::file_time_type Past = fs::file_time_type::clock::now() - std::chrono::hours(24);
		for (const char* File : GoldenFiles)
		{
			fs::last_write_time(Output / "Generated" / File, Past);
		}
		{
			std::string Error;
			bool bWritten = false;
			// One output gets foreign content, so that the second run has exactly one of these
			// files to restore.
			ASSERT_TRUE(FOutputFiles::WriteIfChanged((Output / "Generated" / "Example.gen.cpp").string(), "stale", bWritten, Error))
			    << Error;
		}
		// Writing the stale text gave the file a fresh time. Without setting it back, the check
		// for a changed time would pass even if the tool never touched the file.
		fs::last_write_time(Output / "Generated" / "Example.gen.cpp", Past);

		ASSERT_EQ(Run("Example", Header), 0);
		EXPECT_EQ(fs::last_write_time(Output / "Generated" / "Example.generated.h"), Past);
		EXPECT_EQ(fs::last_write_time(Output / "Generated" / "Example.init.gen.cpp"), Past);
		EXPECT_NE(fs::last_write_time(Output / "Generated" / "Example.gen.cpp"), Past);
		EXPECT_EQ(Read(Output / "Generated" / "Example.gen.cpp"), Read(Golden("Example.gen.cpp")));
	}

	TEST_F(HeaderToolProgram, ErrorsGoToStderrWithExitCodeOneAndNothingIsWritten)
	{
		const int Code = Run("Example", "Tests/Engine/Programs/HeaderTool/Fixtures/Bitfield/Bitfield.h "
		                                "Tests/Engine/Programs/HeaderTool/Fixtures/MissingGeneratedBody/MissingGeneratedBody.h");
		EXPECT_EQ(Code, 1);
		// The messages of both headers are expected in the order of the command line, so the tool
		// must go on to the second header after the first has failed.
		const std::string Expected = Read(fs::path(HEADERTOOL_FIXTURES_DIR) / "Bitfield" / "expected.txt") +
		                             Read(fs::path(HEADERTOOL_FIXTURES_DIR) / "MissingGeneratedBody" / "expected.txt");
		EXPECT_EQ(Read(Output / "stderr.txt"), Expected);
		// Not even the output folder may appear, which shows that nothing is written before the
		// errors are known.
		EXPECT_FALSE(fs::exists(Output / "Generated"));
	}

	TEST_F(HeaderToolProgram, ReadsTheManifestsItIsGivenAndRefusesAMissingOne)
	{
		const std::string Header = "Tests/Engine/Programs/HeaderTool/Fixtures/Events/Events.h";
		const std::string Manifests = std::string(" --manifest '") + HEADERTOOL_MANIFESTS_DIR + "/CoreUObject.manifest' --manifest '" +
		                              HEADERTOOL_MANIFESTS_DIR + "/Engine.manifest' ";
		ASSERT_EQ(Run("Example", Manifests + Header), 0) << Read(Output / "stderr.txt");
		EXPECT_EQ(Read(Output / "Generated" / "Events.gen.cpp"), Read(fs::path(HEADERTOOL_FIXTURES_DIR) / "Events" / "Events.gen.cpp"));

		const std::string Missing = (Output / "Missing.manifest").string();
		// The files of the successful run are still in the output folder here, so only the exit
		// code and the message are checked.
		EXPECT_EQ(Run("Example", "--manifest '" + Missing + "' " + Header), 1);
		EXPECT_EQ(Read(Output / "stderr.txt"), Missing + ":1:1: error: cannot read the manifest; build the module that writes it first\n");
	}

	TEST_F(HeaderToolProgram, RefusesAHeaderOutsideTheRoot)
	{
		const fs::path Outside = Output / "Outside.h";
		std::string Error;
		bool bWritten = false;
		ASSERT_TRUE(FOutputFiles::WriteIfChanged(Outside.string(), "#include \"Outside.generated.h\"\n", bWritten, Error)) << Error;
		// Run always passes the repository root. This command names the fixtures folder as the
		// root instead, which leaves the header in the temporary folder outside it.
		const std::string Command = "'" + std::string(HEADERTOOL_EXECUTABLE) + "' --module Example --output '" +
		                            (Output / "Generated").string() + "' --root '" + HEADERTOOL_FIXTURES_DIR + "' '" + Outside.string() +
		                            "' 2> '" + (Output / "stderr.txt").string() + "'";
		const int Status = std::system(Command.c_str());
		EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 1);
		EXPECT_EQ(Read(Output / "stderr.txt"),
		          Outside.string() + ":1:1: error: the header is not below the repository root " + HEADERTOOL_FIXTURES_DIR + "\n");
	}

	TEST_F(HeaderToolProgram, ReportsAMissingOptionWithUsage)
	{
		// Both --output and --root are left out, and the message names all the required options
		// rather than the ones that are absent.
		const std::string Command =
		    "'" + std::string(HEADERTOOL_EXECUTABLE) + "' --module Example 2> '" + (Output / "stderr.txt").string() + "'";
		const int Status = std::system(Command.c_str());
		EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 1);
		EXPECT_EQ(Read(Output / "stderr.txt"),
		          "HeaderTool: error: --module, --output and --root are all required\n"
		          "usage: HeaderTool --module <Module> --output <GeneratedDir> --root <RepositoryRoot> [--manifest "
		          "<Dependency.manifest>...] <annotated headers...>\n");
	}
}
