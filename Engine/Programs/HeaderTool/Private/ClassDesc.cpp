/*
 * Lists a class's functions in name order, optionally without the events. The result points into
 * the class's own Functions, which keeps its declaration order, so the pointers hold only while
 * that vector is unchanged.
 */
#include "ClassDesc.h"

#include <algorithm>
#include <cctype>

namespace
{
	// Alphabetical without regard to case; exact order breaks ties so the result never depends on input order.
	bool ComesBefore(const std::string& A, const std::string& B)
	{
		const auto Lower = [](unsigned char C) { return std::tolower(C); };
		const bool bLess = std::lexicographical_compare(
		    A.begin(), A.end(), B.begin(), B.end(),
		    [&Lower](char X, char Y) { return Lower(static_cast<unsigned char>(X)) < Lower(static_cast<unsigned char>(Y)); });
		const bool bGreater = std::lexicographical_compare(
		    B.begin(), B.end(), A.begin(), A.end(),
		    [&Lower](char X, char Y) { return Lower(static_cast<unsigned char>(X)) < Lower(static_cast<unsigned char>(Y)); });
		// For "getX" and "GetX" neither is less without case, so the plain comparison decides: 'G'
		// sorts before 'g', and "GetX" comes first.
		return bLess || (!bGreater && A < B);
	}
}

std::vector<const FFunctionDesc*> FClassDesc::FunctionsByName(bool bNativeOnly) const
{
	std::vector<const FFunctionDesc*> Result;
	for (const FFunctionDesc& Function : Functions)
	{
		if (!bNativeOnly || !Function.bIsEvent)
		{
			Result.push_back(&Function);
		}
	}
	std::stable_sort(Result.begin(), Result.end(),
	                 [](const FFunctionDesc* A, const FFunctionDesc* B) { return ComesBefore(A->Name, B->Name); });
	return Result;
}
