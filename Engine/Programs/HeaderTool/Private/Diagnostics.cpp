#include "Diagnostics.h"

#include <algorithm>
#include <tuple>

void FDiagnostics::Error(const std::string& File, int Line, int Column, const std::string& Message)
{
	Entries.push_back(FEntry{File, Line, Column, Message});
}

bool FDiagnostics::HasErrors() const
{
	return !Entries.empty();
}

size_t FDiagnostics::Count() const
{
	return Entries.size();
}

void FDiagnostics::SortByLocation(size_t First)
{
	if (First >= Entries.size())
	{
		return;
	}
	std::stable_sort(Entries.begin() + std::ptrdiff_t(First), Entries.end(),
	                 [](const FEntry& A, const FEntry& B)
	                 { return std::tie(A.File, A.Line, A.Column) < std::tie(B.File, B.Line, B.Column); });
}

std::string FDiagnostics::Format() const
{
	std::string Result;
	for (const FEntry& Entry : Entries)
	{
		Result += Entry.File + ":" + std::to_string(Entry.Line) + ":" + std::to_string(Entry.Column) + ": error: " + Entry.Message + "\n";
	}
	return Result;
}
