#pragma once

#include <string>
#include <vector>

// Collects the errors of a run, each formatted "file:line:col: error: message", in the order found.
class FDiagnostics
{
public:
	void Error(const std::string& File, int Line, int Column, const std::string& Message);

	bool HasErrors() const;
	const std::vector<std::string>& GetMessages() const;

	// Every message, one per line, each ending in a newline.
	std::string Format() const;

private:
	std::vector<std::string> Messages;
};
