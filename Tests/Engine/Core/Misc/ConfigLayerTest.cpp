/*
 * Parses ini text into a layer, replays the layer's lines onto an empty section and checks the
 * values that come out. Each test reads its result through Apply, so an expectation covers both
 * how a line is read and how its operation changes the section. One test also captures the log to
 * check how bad lines are reported, and the last sends a layer built by AddLine through ToText and
 * Parse.
 */
#include "Misc/ConfigLayer.h"

#include "Misc/OutputDeviceCapture.h"

#include "TestStrings.h"

#include <gtest/gtest.h>

namespace
{
	FConfigSection Apply(const FConfigLayer& Layer, const TCHAR* SectionName)
	{
		FConfigSection Section;
		Layer.ApplyTo(FString(SectionName), Section);
		return Section;
	}

	TEST(ConfigLayerTest, ReadsKeysQuotesAndCommentsOfBothSectionForms)
	{
		const FConfigLayer Layer = FConfigLayer::Parse(FromUtf8("; leading comment\n"
		                                                        "[/Script/EngineSettings.GeneralProjectSettings]\n"
		                                                        "ProjectVersion = 1.2.3  \n"
		                                                        "# another comment\n"
		                                                        "Description=\"  spaced; \\\"quoted\\\" \\\\ done  \"\n"
		                                                        "Path=C:\\Games\\Kelvoda\n"
		                                                        "\n"
		                                                        "[Core.Log]\r\n"
		                                                        "LogTemp=Verbose\r\n"),
		                                               FString(TEXT("Test.ini")));
		// Section names match whatever their case, and so do keys: "description" below finds
		// Description.
		const FConfigSection Settings = Apply(Layer, TEXT("/script/enginesettings.generalprojectsettings"));
		EXPECT_EQ(ToUtf8(*Settings.Find(FName(TEXT("ProjectVersion")))), "1.2.3");
		EXPECT_EQ(ToUtf8(*Settings.Find(FName(TEXT("description")))), "  spaced; \"quoted\" \\ done  ");
		EXPECT_EQ(ToUtf8(*Settings.Find(FName(TEXT("Path")))), "C:\\Games\\Kelvoda");
		// This section's lines end in \r\n; the comparison would fail if the \r stayed on the
		// value.
		EXPECT_EQ(ToUtf8(*Apply(Layer, TEXT("Core.Log")).Find(FName(TEXT("LogTemp")))), "Verbose");
		EXPECT_EQ(Layer.GetSections().Num(), 2);
	}

	TEST(ConfigLayerTest, ArrayOperationsApplyInOrder)
	{
		const FConfigLayer Layer = FConfigLayer::Parse(FromUtf8("[S]\n"
		                                                        "+Paths=A\n"
		                                                        "+Paths=B\n"
		                                                        "+Paths=A\n"
		                                                        ".Paths=A\n"
		                                                        "-Paths=B\n"
		                                                        "+Other=X\n"
		                                                        "!Other\n"
		                                                        "Single=1\n"
		                                                        "Single=2\n"),
		                                               FString(TEXT("Test.ini")));
		// + adds a value only when it is absent, so Paths goes A, then A B, and the second +A
		// changes nothing. The dot adds regardless, giving A B A, and - removes B, leaving A A.
		// The order of lines therefore decides the result.
		const FConfigSection Section = Apply(Layer, TEXT("S"));
		EXPECT_EQ(ToUtf8(Section.MultiFind(FName(TEXT("Paths")))), (std::vector<std::string>{"A", "A"}));
		EXPECT_FALSE(Section.Contains(FName(TEXT("Other"))));
		// A plain assignment replaces what the key held, so the second line wins and one value is
		// left.
		EXPECT_EQ(ToUtf8(Section.MultiFind(FName(TEXT("Single")))), std::vector<std::string>{"2"});
	}

	TEST(ConfigLayerTest, MalformedLinesAreSkippedWithTheirFileAndLine)
	{
		// Must exist before Parse runs, because the warnings are logged while the text is read.
		FOutputDeviceCapture Capture;
		const FConfigLayer Layer = FConfigLayer::Parse(FromUtf8("Orphan=1\n"
		                                                        "[Good]\n"
		                                                        "NoEquals\n"
		                                                        "=NoKey\n"
		                                                        "Kept=yes\n"
		                                                        "[Broken\n"
		                                                        "Lost=1\n"),
		                                               FString(TEXT("Bad.ini")));
		const FConfigSection Good = Apply(Layer, TEXT("Good"));
		EXPECT_EQ(Good.Num(), 1);
		EXPECT_TRUE(Good.Contains(FName(TEXT("Kept"))));
		// The broken header opens no section, and it also closes Good: Lost=1 after it is reported
		// and dropped instead of landing in Good.
		EXPECT_EQ(Layer.GetSections().Num(), 1);
		EXPECT_TRUE(Capture.ContainsMessage(TEXT("Bad.ini:1:")));
		EXPECT_TRUE(Capture.ContainsMessage(TEXT("Bad.ini:3: expected Key=Value")));
		EXPECT_TRUE(Capture.ContainsMessage(TEXT("Bad.ini:4: the key is empty")));
		EXPECT_TRUE(Capture.ContainsMessage(TEXT("Bad.ini:6: malformed section header")));
		EXPECT_TRUE(Capture.ContainsMessage(TEXT("Bad.ini:7:")));
		// Five of the seven lines are bad: 1, 3, 4, 6 and 7. Each gives exactly one warning.
		EXPECT_EQ(Capture.CountLines(FName(TEXT("LogConfig")), ELogVerbosity::Warning), 5);
	}

	TEST(ConfigLayerTest, TextFormReadsBackToTheSameValues)
	{
		FConfigLayer Layer;
		Layer.AddLine(FString(TEXT("/Script/Kelvoda.KELGameUserSettings")),
		              FConfigLine{EConfigLineOp::Set, FName(TEXT("bDebugMode")), FString(TEXT("True"))});
		// Outer spaces, quotes, a line feed and a backslash in one value, so the text form must
		// quote and escape it to bring it back.
		Layer.AddLine(FString(TEXT("Odd")), FConfigLine{EConfigLineOp::Set, FName(TEXT("Text")), FromUtf8(" \"two\"\nlines\\ ")});
		Layer.AddLine(FString(TEXT("Odd")), FConfigLine{EConfigLineOp::Clear, FName(TEXT("List")), FString()});
		// AddUnique followed by Add of the same value gives two entries only if the text keeps the
		// operators apart. Were both read back as AddUnique, the list would hold a single "a".
		Layer.AddLine(FString(TEXT("Odd")), FConfigLine{EConfigLineOp::AddUnique, FName(TEXT("List")), FString(TEXT("a"))});
		Layer.AddLine(FString(TEXT("Odd")), FConfigLine{EConfigLineOp::Add, FName(TEXT("List")), FString(TEXT("a"))});
		const FString Text = Layer.ToText();
		EXPECT_TRUE(Text.StartsWith(TEXT("[/Script/Kelvoda.KELGameUserSettings]\nbDebugMode=True\n\n[Odd]\n"))) << ToUtf8(Text);
		const FConfigLayer Back = FConfigLayer::Parse(Text, FString(TEXT("RoundTrip.ini")));
		const FConfigSection Odd = Apply(Back, TEXT("Odd"));
		EXPECT_EQ(ToUtf8(*Odd.Find(FName(TEXT("Text")))), " \"two\"\nlines\\ ");
		EXPECT_EQ(ToUtf8(Odd.MultiFind(FName(TEXT("List")))), (std::vector<std::string>{"a", "a"}));
	}
}
