#pragma once

#include "HeaderDesc.h"

#include <string>
#include <vector>

// Writes <Module>.init.gen.cpp: the module's package, holding the delegate signatures declared at
// file scope (in header order, then declaration order), and its compiled-in registration.
class FPackageSourceWriter
{
public:
	FPackageSourceWriter(const std::vector<FHeaderDesc>& InHeaders, const std::string& InModule);

	std::string Write() const;

private:
	const std::vector<FHeaderDesc>& Headers;
	std::string Module;
};
