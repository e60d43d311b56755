/*
 * Plays the repository's sample project through the game executable, checks its exit code, output,
 * log and pictures, and then checks how bad input is refused. The sample tests work on a temporary
 * copy and pick printed lines with MatchingLines. The bad-input and plug-in tests start from a
 * bare temporary project and add one level or descriptor where the case has one. Exit code 2
 * answers a faulty command line, 1 a project, level or plug-in that cannot be used. Frame numbers
 * expected from the sample are tied to its level file, so the two must change together.
 */
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

using GameTest::FRunResult;
using GameTest::FTempProject;
using GameTest::Quote;
using GameTest::RunGame;

namespace
{
	// Returns the lines in which the pattern is found anywhere, in the order printed. A pattern
	// needs its own anchors to pin the start or end of a line, and a line with several matches
	// still counts once.
	std::vector<std::string> MatchingLines(const std::string& Output, const std::string& Pattern)
	{
		std::vector<std::string> Lines;
		std::istringstream Stream(Output);
		const std::regex Expression(Pattern);
		for (std::string Line; std::getline(Stream, Line);)
		{
			if (std::regex_search(Line, Expression))
			{
				Lines.push_back(Line);
			}
		}
		return Lines;
	}

	// A copy of the repository's project, so that each run has its own Saved/ folder.
	class KelvodaGameSample : public testing::Test
	{
	protected:
		FTempProject Project;

		void SetUp() override
		{
			// Replaces the minimal project file that FTempProject wrote on construction; files in
			// Config with the same name are overwritten in the same way.
			Project.CopyFromRepository("Kelvoda.uproject");
			Project.CopyFromRepository("Config");
			Project.CopyFromRepository("Content");
		}
	};
}

TEST_F(KelvodaGameSample, PlaysTheSampleLevelAndPrintsAWeekOfPredictions)
{
	const FRunResult Run = RunGame(Quote(Project.ProjectFile()) + " /Game/Maps/Sample -frames=120");
	ASSERT_EQ(Run.ExitCode, 0) << Run.Output;

	// Temperature, dew point and wind may be negative here, while humidity and precipitation may
	// not. A line with a negative humidity would therefore not match, and the count of seven would
	// fail.
	const std::vector<std::string> Days = MatchingLines(
	    Run.Output,
	    R"(\[frame [0-9]+\] Day[1-7] = Station\.Predictor\.PredictWeather -> Temperature=-?[0-9.]+ Humidity=[0-9.]+ DewPoint=-?[0-9.]+ Wind=-?[0-9.]+ Precipitation=[0-9.]+ Condition=(Clear|Cloudy|Rain|Snow)$)");
	ASSERT_EQ(Days.size(), 7u) << Run.Output;
	for (size_t Day = 0; Day < Days.size(); ++Day)
	{
		// Day N is expected at frame 10 * N: index 0 must hold "[frame 10] Day1 = " and index 6
		// "[frame 70] Day7 = ". Since the index sets both numbers, this checks the order of the
		// days as well.
		EXPECT_NE(Days[Day].find("[frame " + std::to_string(10 * (Day + 1)) + "] Day" + std::to_string(Day + 1) + " = "), std::string::npos)
		    << Days[Day];
	}
	// The values inside the parentheses are left open, so this proves that four steps each printed
	// a transform, not which transform it was.
	EXPECT_EQ(
	    MatchingLines(Run.Output, R"(\] Step[1-4] = Grower\.Roots\.BuildRoot -> Rotation=\(.*\) Translation=\(.*\) Scale3D=\(.*\))").size(),
	    4u)
	    << Run.Output;
	EXPECT_EQ(MatchingLines(Run.Output, "Played 120 frames").size(), 1u) << Run.Output;
}

TEST_F(KelvodaGameSample, FeedsEachDayIntoTheNext)
{
	const FRunResult Run = RunGame(Quote(Project.ProjectFile()) + " /Game/Maps/Sample");
	ASSERT_EQ(Run.ExitCode, 0) << Run.Output;
	// The pattern covers only the start of the result, but whole lines are returned, so the
	// comparison with the second run covers every printed value and the frame number too.
	const std::vector<std::string> Days = MatchingLines(Run.Output, R"(Day[1-7] = Station\.Predictor\.PredictWeather -> )");
	ASSERT_EQ(Days.size(), 7u) << Run.Output;

	// The same week twice: a deterministic model with the same start gives the same text.
	const FRunResult Again = RunGame(Quote(Project.ProjectFile()) + " /Game/Maps/Sample");
	EXPECT_EQ(MatchingLines(Again.Output, R"(Day[1-7] = Station\.Predictor\.PredictWeather -> )"), Days);
}

TEST_F(KelvodaGameSample, WritesTheLogFileUnderSaved)
{
	const FRunResult Run = RunGame(Quote(Project.ProjectFile()) + " /Game/Maps/Sample");
	ASSERT_EQ(Run.ExitCode, 0) << Run.Output;
	std::ifstream Log(Project.Dir() / "Saved" / "Logs" / "Kelvoda.log");
	ASSERT_TRUE(Log.good());
	// The extra parentheses around the first argument keep this from being parsed as a function
	// declaration.
	const std::string Text((std::istreambuf_iterator<char>(Log)), std::istreambuf_iterator<char>());
	// Day7 is the last prediction of the week, so finding it shows that the log goes on through
	// play and does not stop after startup.
	EXPECT_NE(Text.find("Day7 = Station.Predictor.PredictWeather -> "), std::string::npos);
}

TEST_F(KelvodaGameSample, TakesAProjectPathRelativeToTheWorkingDirectory)
{
	// Splits the project's path in two: for a project in /tmp/abc the game runs in /tmp and is
	// given abc/Kelvoda.uproject.
	const FRunResult Run =
	    RunGame("/Game/Maps/Sample", Project.Dir().parent_path().string(), Project.Dir().filename().string() + "/Kelvoda.uproject");
	ASSERT_EQ(Run.ExitCode, 0) << Run.Output;
	EXPECT_EQ(MatchingLines(Run.Output, R"(PredictWeather -> )").size(), 7u) << Run.Output;
}

TEST_F(KelvodaGameSample, PlaysTheDefaultMapWhenNoLevelIsGiven)
{
	// With no level argument the map has to come from the copied project's settings. Seven
	// predictions, as many as the sample level makes, show that a level was found and played.
	const FRunResult Run = RunGame(Quote(Project.ProjectFile()));
	ASSERT_EQ(Run.ExitCode, 0) << Run.Output;
	EXPECT_EQ(MatchingLines(Run.Output, R"(PredictWeather -> )").size(), 7u) << Run.Output;
}

TEST_F(KelvodaGameSample, LoadsTheStartupAssetsAndPlaysTheResearchStation)
{
	const FRunResult Run = RunGame(Quote(Project.ProjectFile()) + " /Game/Maps/Sample");
	ASSERT_EQ(Run.ExitCode, 0) << Run.Output;
	// The frames tell one story: the balance reads 5, the first purchase succeeds, the second is
	// refused and 2 points are left. The first purchase thus took 3, and the refused one must
	// leave the balance untouched.
	for (const char* Expected :
	     {"Loaded /Game/System/TechTree/Upgrades/ThickBark.ThickBark from Content/System/TechTree/Upgrades/ThickBark.asset",
	      "Loaded /Game/System/TechTree/Upgrades/SporeCloud.SporeCloud", "Loaded /Game/System/WorldEvents/Drought.Drought",
	      "Loaded /Game/UI/Icons/Drought.Drought", "[frame 1] Earned = Research.TechTree.AddResearchPoints -> done",
	      "[frame 2] Balance = Research.TechTree.GetCurrentResearchPoints -> ReturnValue=5",
	      "[frame 3] BoughtBark = Research.TechTree.SubtractResearchPoints -> ReturnValue=True",
	      "[frame 4] BoughtSpores = Research.TechTree.SubtractResearchPoints -> ReturnValue=False",
	      "[frame 5] Left = Research.TechTree.GetCurrentResearchPoints -> ReturnValue=2"})
	{
		EXPECT_NE(Run.Output.find(Expected), std::string::npos) << Expected << "\n" << Run.Output;
	}
	// The search covers the whole output, so any mention of Antlers, even in a warning, fails the
	// test.
	EXPECT_EQ(Run.Output.find("Antlers"), std::string::npos) << "Antlers is not loaded before play\n" << Run.Output;
}

// A short click that walks around the wall, a long press that steers, a tap with the first finger.
TEST_F(KelvodaGameSample, WalksThePlayersPawnByClickHoldAndTouch)
{
	// No -frames is passed, so the level itself has to play at least 102 frames for the last touch
	// release to be printed.
	const FRunResult Run = RunGame(Quote(Project.ProjectFile()) + " /Game/Maps/Sample");
	ASSERT_EQ(Run.ExitCode, 0) << Run.Output;
	for (const char* Expected : {"[frame 5] Input LeftMouseButton Pressed (X=640,Y=660)", "[frame 7] Input LeftMouseButton Released",
	                             "[frame 65] Input LeftMouseButton Pressed (X=1040,Y=360)",
	                             "[frame 100] Input Touch1 Pressed (X=640,Y=560)", "[frame 102] Input Touch1 Released"})
	{
		EXPECT_NE(Run.Output.find(Expected), std::string::npos) << Expected << "\n" << Run.Output;
	}
	// Two short presses, two effects; the long press leaves none.
	EXPECT_EQ(MatchingLines(Run.Output, R"(FX_Cursor runs for 0\.5 s at )").size(), 2u) << Run.Output;
	// Past the wall's end at Y=200, then at the clicked point (-150, 0) behind it, then steered toward +Y.
	EXPECT_EQ(MatchingLines(Run.Output, R"(\[frame 20\] Player\.K2_GetActorLocation -> X=[-0-9.e]+ Y=2[0-9][0-9]\.)").size(), 1u)
	    << Run.Output;
	// The pattern accepts X from -150.0 down to just above -152, which leaves a small tolerance at
	// the clicked -150; a stop at -149.9 would fail. Y is left open here.
	EXPECT_EQ(MatchingLines(Run.Output, R"(\[frame 50\] Player\.K2_GetActorLocation -> X=-15[01]\.[0-9]+ Y=[-0-9.e]+ )").size(), 1u)
	    << Run.Output;
	// Thirty frames after the long press began at frame 65, X has to be in the same narrow band as
	// before while Y has grown to at least 300 and less than 500.
	EXPECT_EQ(MatchingLines(Run.Output, R"(\[frame 95\] Player\.K2_GetActorLocation -> X=-15[01]\.[0-9]+ Y=[34][0-9][0-9]\.)").size(), 1u)
	    << Run.Output;
}

TEST_F(KelvodaGameSample, PrintsTheCapturesBrightnessAndWithShotWritesThePictures)
{
	// The run without -shot has to come first. Both runs share one project folder, so pictures
	// written by the other run would make this check fail.
	const FRunResult Plain = RunGame(Quote(Project.ProjectFile()) + " /Game/Maps/Sample");
	ASSERT_EQ(Plain.ExitCode, 0) << Plain.Output;
	EXPECT_FALSE(std::filesystem::exists(Project.Dir() / "Saved" / "Screenshots")) << "no pictures without -shot";

	const FRunResult Run = RunGame(Quote(Project.ProjectFile()) + " /Game/Maps/Sample -shot");
	ASSERT_EQ(Run.ExitCode, 0) << Run.Output;
	// Reads the number after the last space of the camera's capture line, so a line ending in
	// "mean brightness 0.62" gives 0.62. A camera with no such line, or with more than one, gives
	// -1, which the checks below reject.
	const auto MeanBrightness = [&Run](const std::string& Camera)
	{
		const std::vector<std::string> Lines =
		    MatchingLines(Run.Output, "Capture PersistentLevel\\." + Camera + "\\.Capture: mean brightness ");
		return Lines.size() == 1 ? std::stod(Lines[0].substr(Lines[0].rfind(' ') + 1)) : -1.0;
	};
	const double Lit = MeanBrightness("LitSpotCamera");
	const double Shaded = MeanBrightness("ShadedSpotCamera");
	EXPECT_GT(Lit, 0.5) << Run.Output;
	// Needed beside the next check: a missing capture gives -1, which is less than half of the lit
	// value and would pass as a shadow.
	EXPECT_GE(Shaded, 0.0) << Run.Output;
	EXPECT_LT(Shaded, Lit / 2) << "the wall's shadow" << Run.Output;
	for (const char* Picture : {"PlayerView.png", "LitSpotCamera_Capture.png", "ShadedSpotCamera_Capture.png"})
	{
		std::ifstream File(Project.Dir() / "Saved" / "Screenshots" / Picture, std::ios::binary);
		// Filled with zeros so that a missing or shorter file leaves some of them in place and
		// fails the comparison with the eight-byte PNG signature.
		std::string Signature(8, '\0');
		File.read(Signature.data(), 8);
		EXPECT_EQ(Signature, "\x89PNG\r\n\x1a\n") << Picture;
	}
}

namespace
{
	// Exactly four lines long. The line numbers expected in the Timeline cases depend on that, so
	// adding or removing a line here means changing those messages.
	const char* const StationActor = "Actor Station /Script/Engine.Actor\n"
	                                 "\tComponent Predictor /Script/Kelvoda.KelWeatherPredictor\n"
	                                 "\tEnd\n"
	                                 "End\n";

	// A full set of valid arguments. The argument cases leave one out, add one or spoil one, so
	// that each has a single mistake to report.
	const char* const Day1Arguments =
	    "DayOfYear=172, PreviousTemp=18.0, PreviousHumidity=65.0, PreviousDewPoint=11.0, PreviousWind=4.0, PreviousPrecipitation=0.0";

	struct FBadInputCase
	{
		// Has to be unique only within one instantiation, which is why FramesBeyondADay can appear
		// under both CommandLine and Level.
		const char* Name;
		const char* Level;     // written to Content/Maps/Bad.level when not null
		const char* Arguments; // after the project file; a leading "{none}" leaves the project file out
		int ExitCode;
		const char* Expected; // a line of the output contains it
	};

	// Returns a complete timeline line with its newline, so another statement can be appended
	// directly, as UnknownFieldLevel does.
	std::string Day1Call(const std::string& Arguments)
	{
		return "At 1 Call Day1 = Station.Predictor.PredictWeather(" + Arguments + ")\n";
	}

	// Carries only the parameter. The test body creates the project, which has no level until a
	// case supplies one.
	class KelvodaGameBadInput : public testing::TestWithParam<FBadInputCase>
	{
	};
}

TEST_P(KelvodaGameBadInput, ExitsNonZeroNamingThePlace)
{
	const FBadInputCase& Case = GetParam();
	FTempProject Project;
	// With a null Level, /Game/Maps/Bad does not exist. UnknownOption and the two -frames cases
	// name it all the same and expect a message about the option, so options must be checked
	// before the level is looked for.
	if (Case.Level)
	{
		Project.Write("Content/Maps/Bad.level", Case.Level);
	}
	const std::string Given = Case.Arguments;
	// Searching backwards from position 0 can match only at the start, so this tests for a prefix.
	// "{none} Kelvoda.txt" loses its first six characters and becomes " Kelvoda.txt", while
	// "/Game/Maps/Bad -fast" is put after the quoted project file.
	const std::string Arguments = Given.rfind("{none}", 0) == 0 ? Given.substr(6) : Quote(Project.ProjectFile()) + " " + Given;
	const FRunResult Run = RunGame(Arguments);
	EXPECT_EQ(Run.ExitCode, Case.ExitCode) << Run.Output;
	EXPECT_NE(Run.Output.find(Case.Expected), std::string::npos) << "expected: " << Case.Expected << "\noutput:\n" << Run.Output;
}

// A case stores only a char pointer, so these levels live in static strings whose c_str() stays
// valid while the tests run. A temporary string would be gone once its case had been built.
static const std::string UnknownClassLevel = "Level\nActor Station /Script/Kelvoda.NoSuchClass\nEnd\n";
// Tempreature is misspelt because the misspelling is what the case tests, like PredictWeathr and
// LeftMuseButton further down. Correcting the spelling would leave the case without an error to
// report.
static const std::string UnknownPropertyLevel =
    "Level\nActor Station /Script/Engine.Actor\n\tComponent Predictor /Script/Kelvoda.KelWeatherPredictor\n"
    "\t\tSet Tempreature=3\n\tEnd\nEnd\n";
static const std::string UnknownFunctionLevel =
    "Level\n" + std::string(StationActor) + "At 1 Call Day1 = Station.Predictor.PredictWeathr(" + Day1Arguments + ")\n";
static const std::string MissingArgumentLevel =
    "Level\n" + std::string(StationActor) +
    Day1Call("DayOfYear=172, PreviousTemp=18.0, PreviousHumidity=65.0, PreviousDewPoint=11.0, PreviousWind=4.0");
static const std::string ExtraArgumentLevel = "Level\n" + std::string(StationActor) + Day1Call(std::string(Day1Arguments) + ", Tomorrow=1");
static const std::string WrongArgumentLevel =
    "Level\n" + std::string(StationActor) +
    Day1Call(
        "DayOfYear=soon, PreviousTemp=18.0, PreviousHumidity=65.0, PreviousDewPoint=11.0, PreviousWind=4.0, PreviousPrecipitation=0.0");
// An argument starting with @ takes a field from the result of a named call. Only Day1 is named in
// this level, so @Day0 has nothing to refer to.
static const std::string UnknownResultLevel = "Level\n" + std::string(StationActor) +
                                              Day1Call("DayOfYear=172, PreviousTemp=@Day0.Temperature, PreviousHumidity=65.0, "
                                                       "PreviousDewPoint=11.0, PreviousWind=4.0, PreviousPrecipitation=0.0");
// Here the reference does find its call, Day1, but the result calls the field Temperature and not
// Temp. The first call has to be valid so that the second is the one reported.
static const std::string UnknownFieldLevel = "Level\n" + std::string(StationActor) + Day1Call(Day1Arguments) +
                                             "At 2 Call Day2 = Station.Predictor.PredictWeather(DayOfYear=173, PreviousTemp=@Day1.Temp, "
                                             "PreviousHumidity=65.0, PreviousDewPoint=11.0, PreviousWind=4.0, PreviousPrecipitation=0.0)\n";
// The level sets its own length of 5 frames and the case passes no -frames, so a call at frame 9
// could not run.
static const std::string LateLevel =
    "Level\nFrames 5\n" + std::string(StationActor) + "At 9 Call Day1 = Station.Predictor.PredictWeather(" + Day1Arguments + ")\n";
// The missing object is named in a class default and not on a placed actor, so this level needs no
// Station.
static const std::string MissingMappingContextLevel =
    "Level\nDefaults /Script/Kelvoda.KELPlayerController\n\tSet DefaultMappingContext=/Game/Input/IMC_Missing.IMC_Missing\nEnd\n";
static const std::string InputLevel = "Level\n" + std::string(StationActor) + "At 1 Input LeftMuseButton Pressed (X=1,Y=0)\n";

// The frame limit is 60 * 60 * 60 * 24 = 5184000. The value 2147483647 still fits a signed 32-bit
// integer, so it has to be refused for its size, whereas "many" is refused for not being a number.
// In TwoLevels the first path is taken as the level and the second is the unexpected one.
INSTANTIATE_TEST_SUITE_P(CommandLine, KelvodaGameBadInput,
                         testing::Values(FBadInputCase{"NoArguments", nullptr, "{none}", 2, "no project file given"},
                                         FBadInputCase{"NotAProjectFile", nullptr, "{none} Kelvoda.txt", 2,
                                                       "'Kelvoda.txt' is not a project file: it must end in .uproject"},
                                         FBadInputCase{"UnknownOption", nullptr, "/Game/Maps/Bad -fast", 2, "unknown option '-fast'"},
                                         FBadInputCase{"BadFrames", nullptr, "/Game/Maps/Bad -frames=many", 2,
                                                       "-frames=many: the number of frames is a whole number, 0 or more"},
                                         FBadInputCase{"FramesBeyondADay", nullptr, "/Game/Maps/Bad -frames=2147483647", 2,
                                                       "-frames=2147483647: too many frames; pass at most 5184000 frames (a day at 60 "
                                                       "frames a second)"},
                                         FBadInputCase{"TwoLevels", nullptr, "/Game/Maps/A /Game/Maps/B", 2,
                                                       "unexpected argument '/Game/Maps/B'"}),
                         [](const testing::TestParamInfo<FBadInputCase>& Info) { return std::string(Info.param.Name); });

INSTANTIATE_TEST_SUITE_P(
    Level, KelvodaGameBadInput,
    testing::Values(
        FBadInputCase{
            "MissingLevel", nullptr, "/Game/Maps/Nowhere", 1,
            "'/Game/Maps/Nowhere': there is no Content/Maps/Nowhere.asset, Content/Maps/Nowhere.level or Content/Maps/Nowhere.mesh"},
        FBadInputCase{"OutsideTheMount", nullptr, "/Game/../Secrets", 1, "'/Game/../Secrets' is not an asset path"},
        FBadInputCase{"UnmountedRoot", nullptr, "/Elsewhere/Maps/Bad", 1, "no content is mounted at /Elsewhere/"},
        FBadInputCase{"FramesBeyondADay", "Level\nFrames 2147483647\n", "/Game/Maps/Bad", 1,
                      "Content/Maps/Bad.level:2: Frames: 2147483647 is more than a level can play; give at most 5184000 "
                      "frames (a day at 60 frames a second)"},
        FBadInputCase{"Malformed", "Level\nActor Station /Script/Engine.Actor\nActr\nEnd\n", "/Game/Maps/Bad", 1,
                      "Content/Maps/Bad.level:3: unknown keyword 'Actr'"},
        FBadInputCase{"UnknownClass", UnknownClassLevel.c_str(), "/Game/Maps/Bad", 1,
                      "Content/Maps/Bad.level:2: Actor 'Station': unknown class '/Script/Kelvoda.NoSuchClass'"},
        FBadInputCase{"UnknownProperty", UnknownPropertyLevel.c_str(), "/Game/Maps/Bad", 1,
                      "Content/Maps/Bad.level:4: Actor 'Station' component 'Predictor': unknown property 'Tempreature' on "
                      "class KelWeatherPredictor"}),
    [](const testing::TestParamInfo<FBadInputCase>& Info) { return std::string(Info.param.Name); });

INSTANTIATE_TEST_SUITE_P(
    Timeline, KelvodaGameBadInput,
    testing::Values(
        FBadInputCase{"UnknownFunction", UnknownFunctionLevel.c_str(), "/Game/Maps/Bad", 1,
                      "Content/Maps/Bad.level:6: Call 'Day1 = Station.Predictor.PredictWeathr': class KelWeatherPredictor has no function "
                      "'PredictWeathr'"},
        FBadInputCase{
            "MissingArgument", MissingArgumentLevel.c_str(), "/Game/Maps/Bad", 1,
            "Content/Maps/Bad.level:6: Call 'Day1 = Station.Predictor.PredictWeather': argument 'PreviousPrecipitation' is missing; "
            "PredictWeather takes DayOfYear, PreviousTemp, PreviousHumidity, PreviousDewPoint, PreviousWind, PreviousPrecipitation"},
        FBadInputCase{
            "ExtraArgument", ExtraArgumentLevel.c_str(), "/Game/Maps/Bad", 1,
            "Content/Maps/Bad.level:6: Call 'Day1 = Station.Predictor.PredictWeather': PredictWeather has no parameter 'Tomorrow'"},
        FBadInputCase{"WrongArgument", WrongArgumentLevel.c_str(), "/Game/Maps/Bad", 1,
                      "Content/Maps/Bad.level:6: Call 'Day1 = Station.Predictor.PredictWeather': argument 'DayOfYear': expected a number "
                      "(float), found 'soon'"},
        FBadInputCase{"UnknownResult", UnknownResultLevel.c_str(), "/Game/Maps/Bad", 1,
                      "Content/Maps/Bad.level:6: Call 'Day1 = Station.Predictor.PredictWeather': argument 'PreviousTemp' refers to "
                      "'@Day0', which no call names"},
        FBadInputCase{"UnknownField", UnknownFieldLevel.c_str(), "/Game/Maps/Bad", 1,
                      "Content/Maps/Bad.level:7: Call 'Day2 = Station.Predictor.PredictWeather': argument 'PreviousTemp' refers to "
                      "'@Day1.Temp', but the result of type FWeatherPrediction has no field 'Temp'"},
        FBadInputCase{
            "BeyondTheFrames", LateLevel.c_str(), "/Game/Maps/Bad", 1,
            "Content/Maps/Bad.level:7: Call 'Day1 = Station.Predictor.PredictWeather' at frame 9 lies beyond the 5 frames played"},
        FBadInputCase{"MissingMappingContext", MissingMappingContextLevel.c_str(), "/Game/Maps/Bad", 1,
                      "Content/Maps/Bad.level:3: Defaults '/Script/Kelvoda.KELPlayerController': property 'DefaultMappingContext': no "
                      "object is at '/Game/Input/IMC_Missing.IMC_Missing'"},
        FBadInputCase{"UnknownInput", InputLevel.c_str(), "/Game/Maps/Bad", 1,
                      "Content/Maps/Bad.level:6: Input 'LeftMuseButton Pressed': 'LeftMuseButton' is not an input; write "
                      "LeftMouseButton, RightMouseButton, MiddleMouseButton, Cursor or Touch1 to Touch10"}),
    [](const testing::TestParamInfo<FBadInputCase>& Info) { return std::string(Info.param.Name); });

TEST(KelvodaGameBadProject, MissingProjectFileExitsNonZero)
{
	// The path ends in .uproject, so the command line itself is well formed. That makes the exit
	// code 1, unlike the 2 for Kelvoda.txt.
	const FRunResult Run = RunGame(Quote("/nonexistent/Kelvoda.uproject") + " /Game/Maps/Sample");
	EXPECT_EQ(Run.ExitCode, 1) << Run.Output;
	EXPECT_NE(Run.Output.find("/nonexistent/Kelvoda.uproject: the project file does not exist; pass the path of Kelvoda.uproject"),
	          std::string::npos)
	    << Run.Output;
}

TEST(KelvodaGameBadProject, NoLevelAndNoDefaultMapExitsNonZero)
{
	FTempProject Project;
	// Nothing was copied from the repository's Config, and no level is passed, so neither source
	// names a map to play.
	const FRunResult Run = RunGame(Quote(Project.ProjectFile()));
	EXPECT_EQ(Run.ExitCode, 1) << Run.Output;
	EXPECT_NE(Run.Output.find("no level given and Config/DefaultEngine.ini sets no GameDefaultMap"), std::string::npos) << Run.Output;
}

namespace
{
	struct FBadPluginCase
	{
		// Used as the test's name suffix, under the same naming rules as in the other case tables.
		const char* Name;
		const char* Descriptor; // written to Plugins/Extras/Broken/Broken.uplugin
		const char* Expected;   // a line of the output contains it
	};

	class KelvodaGameBadPlugin : public testing::TestWithParam<FBadPluginCase>
	{
	};
}

// The game finds a plug-in by its descriptor alone, so a broken one dropped into the project stops it.
TEST_P(KelvodaGameBadPlugin, ExitsNonZeroNamingTheDescriptor)
{
	FTempProject Project;
	// The project file that FTempProject writes mentions no plug-in, and this descriptor lies two
	// folders below Plugins, so the game has to search the tree to find it.
	Project.Write("Plugins/Extras/Broken/Broken.uplugin", GetParam().Descriptor);
	// This bare project has no Sample level either, so exit code 1 alone would prove little. The
	// expected text is what ties the failure to the descriptor.
	const FRunResult Run = RunGame(Quote(Project.ProjectFile()) + " /Game/Maps/Sample");
	EXPECT_EQ(Run.ExitCode, 1) << Run.Output;
	EXPECT_NE(Run.Output.find(GetParam().Expected), std::string::npos) << "expected: " << GetParam().Expected << "\noutput:\n"
	                                                                   << Run.Output;
}

INSTANTIATE_TEST_SUITE_P(Cases, KelvodaGameBadPlugin,
                         testing::Values(FBadPluginCase{"MalformedJson", "{\n\t\"Modules\": [\n",
                                                        "Plugins/Extras/Broken/Broken.uplugin:3: Invalid JSON at line 3"},
                                         FBadPluginCase{"ModuleNotLinked", R"({ "Modules": [ { "Name": "BrokenRuntime" } ] })",
                                                        "Plugins/Extras/Broken/Broken.uplugin: module BrokenRuntime of plug-in Broken is "
                                                        "not linked into this program"}),
                         [](const testing::TestParamInfo<FBadPluginCase>& Info) { return std::string(Info.param.Name); });
