/*
 * Reads whole files and writes generated text to disk, touching a file only when its content
 * differs. WriteIfChanged first compares through ReadFile, so an up-to-date file keeps its
 * timestamp; otherwise it creates the parent directories and replaces the content.
 */
#include "OutputFiles.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

bool FOutputFiles::ReadFile(const std::string& Path, std::string& OutContent)
{
	std::ifstream Stream(Path, std::ios::binary);
	if (!Stream)
	{
		return false;
	}
	std::ostringstream Buffer;
	// An empty file inserts nothing and sets failbit on Buffer, not badbit on Stream, so it still
	// reads as a success with empty text.
	Buffer << Stream.rdbuf();
	OutContent = Buffer.str();
	return !Stream.bad();
}

bool FOutputFiles::WriteIfChanged(const std::string& Path, const std::string& Content, bool& bOutWritten, std::string& OutError)
{
	bOutWritten = false;
	std::string Existing;
	// A file that cannot be read counts as changed and goes on to the write.
	if (ReadFile(Path, Existing) && Existing == Content)
	{
		return true;
	}
	std::error_code Error;
	const std::filesystem::path Parent = std::filesystem::path(Path).parent_path();
	if (!Parent.empty())
	{
		std::filesystem::create_directories(Parent, Error);
		if (Error)
		{
			OutError = "cannot create " + Parent.string() + ": " + Error.message();
			return false;
		}
	}
	std::ofstream Stream(Path, std::ios::binary | std::ios::trunc);
	if (!Stream)
	{
		OutError = "cannot write " + Path + ": " + std::strerror(errno);
		return false;
	}
	Stream << Content;
	// Closing flushes the buffered text, so the check below also sees errors that show up only at
	// the flush.
	Stream.close();
	if (!Stream)
	{
		OutError = "cannot write " + Path + ": the write failed";
		return false;
	}
	bOutWritten = true;
	return true;
}
