#include "Diagnostics.h"

void FDiagnostics::Error(const std::string& File, int Line, int Column, const std::string& Message)
{
	Messages.push_back(File + ":" + std::to_string(Line) + ":" + std::to_string(Column) + ": error: " + Message);
}

bool FDiagnostics::HasErrors() const
{
	return !Messages.empty();
}

const std::vector<std::string>& FDiagnostics::GetMessages() const
{
	return Messages;
}

std::string FDiagnostics::Format() const
{
	std::string Result;
	for (const std::string& Message : Messages)
	{
		Result += Message;
		Result += '\n';
	}
	return Result;
}
