/*
 * Collects generated source in one string, line by line.
 */
#include "CodeWriter.h"

void FCodeWriter::Line(std::string_view InText)
{
	Text += InText;
	Text += '\n';
}

void FCodeWriter::Blank()
{
	Text += '\n';
}

// The backslash joins a line to the next within one macro. The last line gets none, or the macro
// would take in whatever is written after it.
void FCodeWriter::MacroLines(const std::vector<std::string>& Lines)
{
	for (size_t Index = 0; Index < Lines.size(); ++Index)
	{
		Line(Index + 1 < Lines.size() ? Lines[Index] + " \\" : Lines[Index]);
	}
}

const std::string& FCodeWriter::GetText() const
{
	return Text;
}

std::string FCodeWriter::JoinSections(const std::vector<std::string>& Sections)
{
	std::string Result;
	for (size_t Index = 0; Index < Sections.size(); ++Index)
	{
		if (Index > 0)
		{
			Result += '\n';
		}
		Result += Sections[Index];
	}
	return Result;
}
