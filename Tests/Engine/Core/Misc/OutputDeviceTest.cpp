/*
 * Exercises the path of a log line: formatting, fan-out through a redirector, and writing to a
 * file. The redirector tests use local redirectors with capturing devices, or with devices that
 * call back into the redirector during delivery, so they leave the global log alone. The file
 * tests write into a temporary folder and read the bytes back after tear-down. The platform tests
 * work on GLog and the project path, which the whole process shares, so what they change has to be
 * put back.
 */
#include "Misc/OutputDevice.h"

#include "HAL/PlatformOutputDevices.h"
#include "Logging/LogMacros.h"
#include "Misc/App.h"
#include "Misc/OutputDeviceCapture.h"
#include "Misc/OutputDeviceFile.h"
#include "Misc/OutputDeviceHelper.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Misc/Paths.h"
#include "Templates/Function.h"

#include "TemporaryDirectory.h"
#include "TestStrings.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
	struct FFormatCase
	{
		ELogVerbosity::Type Verbosity;
		// Null stands for NAME_None, which drops the category prefix, so a warning reads "Warning:
		// Hi". Log verbosity adds no label of its own, so with a null category only "Hi" is left.
		const TCHAR* Category;
		const char* Expected;
	};

	TEST(OutputDeviceHelperTest, FormatsLinesAsTheEngineDoes)
	{
		const FFormatCase Cases[] = {
		    {ELogVerbosity::Warning, TEXT("LogTemp"), "LogTemp: Warning: Hi"},
		    {ELogVerbosity::Error, TEXT("LogTemp"), "LogTemp: Error: Hi"},
		    {ELogVerbosity::Display, TEXT("LogTemp"), "LogTemp: Display: Hi"},
		    {ELogVerbosity::Log, TEXT("LogTemp"), "LogTemp: Hi"},
		    {ELogVerbosity::Fatal, TEXT("LogCore"), "LogCore: Fatal: Hi"},
		    {ELogVerbosity::Log, nullptr, "Hi"},
		    {ELogVerbosity::Warning, nullptr, "Warning: Hi"},
		};
		for (const FFormatCase& Case : Cases)
		{
			const FName Category = Case.Category ? FName(Case.Category) : FName(NAME_None);
			EXPECT_EQ(ToUtf8(FOutputDeviceHelper::FormatLogLine(Case.Verbosity, Category, TEXT("Hi"))), Case.Expected);
		}
	}

	/** A device that runs an action while it handles a message. */
	class FActingDevice : public FOutputDevice
	{
	public:
		explicit FActingDevice(TFunction<void()> InAction) : Action(MoveTemp(InAction)) {}

		void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
		{
			// Counted before the action runs, so a nested delivery caused by the action would show
			// up as a second count.
			++Received;
			Action();
		}

		TFunction<void()> Action;
		int32 Received = 0;
	};

	TEST(OutputDeviceRedirectorTest, DeliversToEachDeviceOnceUntilRemoved)
	{
		FOutputDeviceRedirector Redirector;
		FOutputDeviceCapture First(false);
		FOutputDeviceCapture Second(false);
		Redirector.AddOutputDevice(&First);
		// A repeated add must not double the delivery: First ends up with a single "one". The null
		// device added below must be ignored.
		Redirector.AddOutputDevice(&First);
		Redirector.AddOutputDevice(&Second);
		Redirector.AddOutputDevice(nullptr);
		Redirector.Serialize(TEXT("one"), ELogVerbosity::Log, NAME_None);
		Redirector.RemoveOutputDevice(&First);
		Redirector.Serialize(TEXT("two"), ELogVerbosity::Log, NAME_None);
		EXPECT_EQ(ToUtf8(First.GetFormattedLines()), std::vector<std::string>{"one"});
		EXPECT_EQ(ToUtf8(Second.GetFormattedLines()), (std::vector<std::string>{"one", "two"}));
		EXPECT_FALSE(Redirector.IsRedirectingTo(&First));
		EXPECT_TRUE(Redirector.IsRedirectingTo(&Second));
	}

	TEST(OutputDeviceRedirectorTest, DeviceMayDetachItselfWhileHandlingAMessage)
	{
		FOutputDeviceRedirector Redirector;
		FOutputDeviceCapture After(false);
		// The lambda needs the address of the device it is passed to, which does not exist yet.
		// Capturing the pointer by reference lets it see the assignment made after construction.
		FActingDevice* SelfPointer = nullptr;
		FActingDevice Detaching([&Redirector, &SelfPointer] { Redirector.RemoveOutputDevice(SelfPointer); });
		SelfPointer = &Detaching;
		Redirector.AddOutputDevice(&Detaching);
		Redirector.AddOutputDevice(&After);
		Redirector.Serialize(TEXT("one"), ELogVerbosity::Log, NAME_None);
		Redirector.Serialize(TEXT("two"), ELogVerbosity::Log, NAME_None);
		// Detaching hears only "one". After stands behind it in the list and must still get both
		// messages, so a removal in the middle of delivery may not skip the next device.
		EXPECT_EQ(Detaching.Received, 1);
		EXPECT_EQ(After.GetLines().Num(), 2);
	}

	TEST(OutputDeviceRedirectorTest, MessagesLoggedByADeviceAreDroppedInsteadOfRecursing)
	{
		FOutputDeviceRedirector Redirector;
		FOutputDeviceCapture Capture(false);
		FActingDevice Echo([&Redirector] { Redirector.Serialize(TEXT("echo"), ELogVerbosity::Log, NAME_None); });
		Redirector.AddOutputDevice(&Echo);
		Redirector.AddOutputDevice(&Capture);
		Redirector.Serialize(TEXT("original"), ELogVerbosity::Log, NAME_None);
		// Echo answers each message with another one. If the nested call were delivered, Echo
		// would call itself without end, and "echo" would reach Capture as well.
		EXPECT_EQ(Echo.Received, 1);
		EXPECT_EQ(ToUtf8(Capture.GetFormattedLines()), std::vector<std::string>{"original"});
	}

	TEST(OutputDeviceRedirectorTest, TearDownDetachesEveryDevice)
	{
		FOutputDeviceRedirector Redirector;
		FOutputDeviceCapture Capture(false);
		Redirector.AddOutputDevice(&Capture);
		Redirector.TearDown();
		Redirector.Serialize(TEXT("late"), ELogVerbosity::Log, NAME_None);
		EXPECT_EQ(Capture.GetLines().Num(), 0);
	}

	TEST(OutputDeviceTest, SuppressedEventTagLeavesOnlyTheMessage)
	{
		FTemporaryDirectory Temp;
		FOutputDeviceFile File(*Temp.Path("Plain.log"));
		File.SetSuppressEventTag(true);
		File.Serialize(TEXT("bare"), ELogVerbosity::Warning, FName(TEXT("LogTemp")));
		File.TearDown();
		// The line breaks on both sides show that neither the category nor the verbosity label was
		// written. The leading one also needs an earlier line in the file, which is the opening
		// header.
		EXPECT_NE(Temp.ReadBytes("Plain.log").find("\nbare\n"), std::string::npos);
	}

	TEST(OutputDeviceFileTest, CreatesTheFileAndItsFoldersOnlyWhenTheFirstLineArrives)
	{
		FTemporaryDirectory Temp;
		FOutputDeviceFile File(*Temp.Path("Saved/Logs/Game.log"));
		// Constructing the device must not touch the disk, so even the outermost folder is still
		// absent.
		EXPECT_FALSE(std::filesystem::exists(Temp.GetRoot() / "Saved"));
		EXPECT_FALSE(File.IsOpened());

		File.Serialize(TEXT("Trying to load weather model: /x/\u00e9.json"), ELogVerbosity::Warning, FName(TEXT("LogTemp")));
		File.Serialize(TEXT("loaded"), ELogVerbosity::Log, FName(TEXT("LogTemp")));
		EXPECT_TRUE(File.IsOpened());
		File.TearDown();
		// A line that arrives after tear-down must not reopen the file or be appended to it.
		File.Serialize(TEXT("after tear-down"), ELogVerbosity::Log, FName(TEXT("LogTemp")));

		const std::string Text = Temp.ReadBytes("Saved/Logs/Game.log");
		// Searching backwards from position 0 can match only at the very start, so this is a
		// "starts with" test.
		EXPECT_EQ(Text.rfind("Log file open, ", 0), 0u) << Text;
		// U+00E9 must reach the file as the two UTF-8 bytes C3 A9.
		EXPECT_NE(Text.find("\nLogTemp: Warning: Trying to load weather model: /x/\xC3\xA9.json\nLogTemp: loaded\n"), std::string::npos)
		    << Text;
		EXPECT_NE(Text.find("Log file closed, "), std::string::npos);
		EXPECT_EQ(Text.find("after tear-down"), std::string::npos);
	}

	TEST(PlatformOutputDevicesTest, LogFileIsTheProjectLogAndIsNotAttachedUntilSetUp)
	{
		const FString Expected = FPaths::ProjectLogDir() + FApp::GetProjectName() + TEXT(".log");
		EXPECT_EQ(ToUtf8(FPlatformOutputDevices::GetAbsoluteLogFilename()), ToUtf8(Expected));
		// Holds only while the file device is detached, so a test that attaches it has to remove
		// it again.
		EXPECT_FALSE(GLog->IsRedirectingTo(FPlatformOutputDevices::GetLog()));
		EXPECT_TRUE(GLog->IsRedirectingTo(FPlatformOutputDevices::GetLogConsole()));
	}
}

namespace
{
	TEST(PlatformOutputDevicesTest, SetUpWritesTheLogOfTheChosenProject)
	{
		FTemporaryDirectory Temp;
		// The name is read and the log device requested before the project changes, to show that a
		// device obtained early still writes to the log of the project chosen later.
		const FString EarlyName = FPlatformOutputDevices::GetAbsoluteLogFilename();
		FPlatformOutputDevices::GetLog();
		FPaths::SetProjectFilePath(Temp.Path("Kelvoda.uproject"));
		FPlatformOutputDevices::SetupOutputDevices();
		UE_LOG(LogTemp, Warning, TEXT("Trying to load weather model"));
		// GLog and the project path outlive this test. The device is detached and closed before
		// Temp deletes its folder, and the empty path restores the default project for other
		// tests.
		GLog->RemoveOutputDevice(FPlatformOutputDevices::GetLog());
		FPlatformOutputDevices::GetLog()->TearDown();
		FPaths::SetProjectFilePath(FString());

		const std::string LogName = std::string("Saved/Logs/") + TCHAR_TO_UTF8(FApp::GetProjectName()) + ".log";
		EXPECT_NE(Temp.ReadBytes(LogName).find("\nLogTemp: Warning: Trying to load weather model\n"), std::string::npos);
		// Nothing may have been written under the earlier name. The check needs that file to be
		// absent before the test starts.
		EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(ToUtf8(EarlyName))));
	}
}
