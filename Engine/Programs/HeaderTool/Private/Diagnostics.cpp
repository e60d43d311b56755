/*
 * Collects errors with their source locations and prints them one per line; there are no warnings,
 * so an entry always means failure.
 */
#include "Diagnostics.h"

#include <algorithm>
#include <tuple>

void FDiagnostics::Error(const FSourceLocation& Location, const std::string& Message)
{
	Entries.push_back(FEntry{Location, Message});
}

bool FDiagnostics::HasErrors() const
{
	return !Entries.empty();
}

size_t FDiagnostics::Count() const
{
	return Entries.size();
}

// Sorts only the entries from First on, so one header's errors can be ordered without moving
// earlier ones. Errors at the same location stay in reporting order.
void FDiagnostics::SortByLocation(size_t First)
{
	if (First >= Entries.size())
	{
		return;
	}
	std::stable_sort(Entries.begin() + std::ptrdiff_t(First), Entries.end(),
	                 [](const FEntry& A, const FEntry& B) {
		                 return std::tie(A.Location.File, A.Location.Line, A.Location.Column) <
		                        std::tie(B.Location.File, B.Location.Line, B.Location.Column);
	                 });
}

std::string FDiagnostics::Format() const
{
	std::string Result;
	for (const FEntry& Entry : Entries)
	{
		Result += Entry.Location.Format() + ": error: " + Entry.Message + "\n";
	}
	return Result;
}
