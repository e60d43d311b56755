#include "Misc/ConfigLayer.h"
#include "Misc/ConfigSection.h"
#include "Misc/FileHelper.h"

#include "TemporaryDirectory.h"
#include "TestStrings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace
{
	constexpr int KeysPerSave = 400;
	const char* const UserFile = "Saved/Config/Linux/GameUserSettings.ini";

	// The save loop as a child process whose standard output this side reads line by line.
	class FSaveLoop
	{
	public:
		explicit FSaveLoop(const std::filesystem::path& ProjectFile)
		{
			int Pipe[2] = {-1, -1};
			EXPECT_EQ(::pipe(Pipe), 0);
			posix_spawn_file_actions_t Actions;
			posix_spawn_file_actions_init(&Actions);
			posix_spawn_file_actions_adddup2(&Actions, Pipe[1], STDOUT_FILENO);
			posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
			const std::string Program = KELVODA_CONFIG_SAVE_LOOP;
			const std::string Project = ProjectFile.string();
			const std::string Keys = std::to_string(KeysPerSave);
			char* Arguments[] = {const_cast<char*>(Program.c_str()), const_cast<char*>(Project.c_str()), const_cast<char*>(Keys.c_str()),
			                     nullptr};
			EXPECT_EQ(::posix_spawn(&Process, Program.c_str(), &Actions, nullptr, Arguments, environ), 0);
			posix_spawn_file_actions_destroy(&Actions);
			::close(Pipe[1]);
			Output = Pipe[0];
		}

		~FSaveLoop() { ::close(Output); }

		// Reads until the line arrives; false when the process ended first.
		bool WaitFor(const std::string& Line)
		{
			std::string Next;
			while (ReadLine(Next))
			{
				if (Next == Line)
				{
					return true;
				}
			}
			return false;
		}

		// Kills the process and reads what it had printed; the pid stays known.
		void Kill()
		{
			::kill(Process, SIGKILL);
			while (::waitpid(Process, nullptr, 0) < 0 && errno == EINTR)
			{
			}
			std::string Next;
			while (ReadLine(Next))
			{
			}
		}

		pid_t GetProcess() const { return Process; }
		int LastStarted() const { return Started; }
		int LastSaved() const { return Saved; }

	private:
		bool ReadLine(std::string& Line)
		{
			Line.clear();
			char Char = 0;
			while (::read(Output, &Char, 1) == 1)
			{
				if (Char == '\n')
				{
					Note(Line);
					return true;
				}
				Line += Char;
			}
			return false;
		}

		void Note(const std::string& Line)
		{
			if (Line.rfind("saving ", 0) == 0)
			{
				Started = std::stoi(Line.substr(7));
			}
			else if (Line.rfind("saved ", 0) == 0)
			{
				Saved = std::stoi(Line.substr(6));
			}
		}

		pid_t Process = -1;
		int Output = -1;
		int Started = 0;
		int Saved = 0;
	};

	// The one value every key of the loop's section holds, or -1 when the file is not one whole save.
	int WholeSaveIn(const std::filesystem::path& File)
	{
		FString Text;
		if (!FFileHelper::LoadFileToString(Text, *FString(File.string().c_str())))
		{
			return -1;
		}
		const FConfigLayer Layer = FConfigLayer::Parse(Text, FString(File.string().c_str()));
		FConfigSection Section;
		Layer.ApplyTo(FString(TEXT("SaveLoop")), Section);
		if (Section.Num() != KeysPerSave)
		{
			return -1;
		}
		const FString First = *Section.Find(FName(TEXT("Key0")));
		for (const FConfigSectionEntry& Entry : Section.GetEntries())
		{
			if (!Entry.Value.Equals(First, ESearchCase::CaseSensitive))
			{
				return -1;
			}
		}
		return std::stoi(ToUtf8(First));
	}

	std::string OtherSectionIn(const std::filesystem::path& File)
	{
		FString Text;
		FFileHelper::LoadFileToString(Text, *FString(File.string().c_str()));
		FConfigSection Section;
		FConfigLayer::Parse(Text, FString(TEXT("check"))).ApplyTo(FString(TEXT("Other")), Section);
		const FString* Keep = Section.Find(FName(TEXT("Keep")));
		return Keep ? ToUtf8(*Keep) : std::string("(missing)");
	}

	// The process ids in the names of the save's temporary files left in the folder.
	std::vector<pid_t> TemporaryOwners(const std::filesystem::path& Folder)
	{
		std::vector<pid_t> Owners;
		const std::string Prefix = "GameUserSettings.ini.tmp-";
		for (const auto& Entry : std::filesystem::directory_iterator(Folder))
		{
			const std::string Name = Entry.path().filename().string();
			if (Name.rfind(Prefix, 0) == 0)
			{
				Owners.push_back(static_cast<pid_t>(std::stol(Name.substr(Prefix.size()))));
			}
		}
		return Owners;
	}

	TEST(ConfigSaveKillTest, AKilledSaveLeavesTheOldFileOrTheNewOneAndTheNextSaveCleansUp)
	{
		FTemporaryDirectory Temp;
		Temp.WriteBytes("Kelvoda.uproject", "{}");
		Temp.WriteBytes(UserFile, "[Other]\nKeep=1\n");
		const std::filesystem::path File = Temp.GetRoot() / UserFile;
		std::mt19937 Random(std::random_device{}());
		std::uniform_int_distribution<int> SaveToStrike(2, 6);
		std::uniform_int_distribution<int> DelayMicroseconds(0, 4000);
		std::vector<pid_t> Killed;
		for (int Round = 0; Round < 40; ++Round)
		{
			FSaveLoop Loop(Temp.GetRoot() / "Kelvoda.uproject");
			const int Strike = SaveToStrike(Random);
			ASSERT_TRUE(Loop.WaitFor("saving " + std::to_string(Strike))) << "round " << Round;
			// The delay is the point of the test: it lands the kill anywhere in a save or between two.
			std::this_thread::sleep_for(std::chrono::microseconds(DelayMicroseconds(Random)));
			Loop.Kill();

			const int Found = WholeSaveIn(File);
			EXPECT_TRUE(Found == Loop.LastSaved() || Found == Loop.LastStarted())
			    << "round " << Round << ": the file holds save " << Found << " (-1: not a whole save) after save " << Loop.LastSaved()
			    << " ended and save " << Loop.LastStarted() << " began";
			EXPECT_EQ(OtherSectionIn(File), "1") << "round " << Round;
			// Every leftover of a round before the previous one has met at least one whole save of a
			// later process, which removes the files of processes that are gone.
			Killed.push_back(Loop.GetProcess());
			for (pid_t Owner : TemporaryOwners(File.parent_path()))
			{
				const auto Found = std::find(Killed.begin(), Killed.end(), Owner);
				EXPECT_TRUE(Found != Killed.end() && Killed.end() - Found <= 2)
				    << "round " << Round << ": a temporary file of process " << Owner << ", killed " << (Killed.end() - Found - 1)
				    << " rounds ago, is left";
			}
		}
	}
}
