/*
 * Checks how errors are collected and printed: in the order reported, unless a caller sorts the
 * tail of the list.
 */
#include "Diagnostics.h"

#include <gtest/gtest.h>

namespace
{
	// B.h stays ahead of A.h, because formatting alone does not sort.
	TEST(HeaderToolDiagnostics, FormatsOneLinePerErrorInTheOrderFound)
	{
		FDiagnostics Diagnostics;
		EXPECT_FALSE(Diagnostics.HasErrors());
		EXPECT_EQ(Diagnostics.Format(), "");
		Diagnostics.Error(FSourceLocation{"B.h", 9, 2}, "second");
		Diagnostics.Error(FSourceLocation{"A.h", 1, 1}, "first");
		EXPECT_TRUE(Diagnostics.HasErrors());
		EXPECT_EQ(Diagnostics.Format(), "B.h:9:2: error: second\nA.h:1:1: error: first\n");
	}

	TEST(HeaderToolDiagnostics, SortsOnlyFromTheGivenIndexAndKeepsEqualsInOrder)
	{
		FDiagnostics Diagnostics;
		Diagnostics.Error(FSourceLocation{"Z.h", 50, 1}, "earlier pass");
		// Count is 1 here, so the sort starts at index 1 and leaves the Z.h error first.
		const size_t First = Diagnostics.Count();
		Diagnostics.Error(FSourceLocation{"A.h", 12, 4}, "late column");
		Diagnostics.Error(FSourceLocation{"A.h", 3, 9}, "top");
		Diagnostics.Error(FSourceLocation{"A.h", 12, 1}, "early column");
		Diagnostics.Error(FSourceLocation{"A.h", 12, 1}, "same place, reported second");
		// Lines compare as numbers, 3 before 12, then columns, 1 before 4. The two errors at 12:1
		// keep their reported order.
		Diagnostics.SortByLocation(First);
		EXPECT_EQ(Diagnostics.Format(), "Z.h:50:1: error: earlier pass\n"
		                                "A.h:3:9: error: top\n"
		                                "A.h:12:1: error: early column\n"
		                                "A.h:12:1: error: same place, reported second\n"
		                                "A.h:12:4: error: late column\n");
	}
}
