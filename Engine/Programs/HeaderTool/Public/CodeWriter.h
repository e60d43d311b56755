#pragma once

#include <string>
#include <string_view>
#include <vector>

// Builds generated text line by line; lines carry their own tabs.
class FCodeWriter
{
public:
	void Line(std::string_view Text);
	void Blank();

	// The lines of a macro definition: every line but the last gets a trailing " \".
	void MacroLines(const std::vector<std::string>& Lines);

	const std::string& GetText() const;

	// Sections separated by one blank line, each ending in a newline.
	static std::string JoinSections(const std::vector<std::string>& Sections);

private:
	std::string Text;
};
