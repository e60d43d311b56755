#pragma once

#include "SourceLocation.h"

#include <cstddef>
#include <string>
#include <vector>

// Collects the errors of a run, each formatted "file:line:col: error: message", in the order found.
class FDiagnostics
{
public:
	void Error(const FSourceLocation& Location, const std::string& Message);

	bool HasErrors() const;
	size_t Count() const;

	// Orders the errors from index First on by file, line and column, keeping the order of equals:
	// a pass that checks a file in several sweeps still reports it top to bottom.
	void SortByLocation(size_t First);

	// Every message, one per line, each ending in a newline.
	std::string Format() const;

private:
	struct FEntry
	{
		FSourceLocation Location;
		std::string Message;
	};

	std::vector<FEntry> Entries;
};
