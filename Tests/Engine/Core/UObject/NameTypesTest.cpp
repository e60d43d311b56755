#include "UObject/NameTypes.h"

#include "Containers/Map.h"
#include "EnginePrinters.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>
#include <vector>

TEST(NameTypesTest, ComparisonAndHashIgnoreCase)
{
	const FName Lower(u"namecase_probe");
	const FName Upper(u"NAMECASE_PROBE");
	EXPECT_EQ(Lower, Upper);
	EXPECT_EQ(GetTypeHash(Lower), GetTypeHash(Upper));
	EXPECT_TRUE(Lower == u"NameCase_Probe");
	EXPECT_FALSE(Lower != u"namecase_PROBE");
	EXPECT_NE(Lower, FName(u"namecase_probe2"));
}

// Names are hashed four characters at a time, with a faster case fold for words of plain ASCII:
// every length of tail, and words with characters above 127 beside plain ones, must fold alike.
TEST(NameTypesTest, CaseIsIgnoredAtEveryLengthAndInEveryWord)
{
	const TCHAR* const Spellings[][2] = {
	    {u"q", u"Q"},
	    {u"fold_ab", u"FOLD_AB"},
	    {u"fold_abc", u"Fold_ABC"},
	    {u"fold_abcd", u"FOLD_abcD"},
	    {u"fold@[`{z", u"FOLD@[`{Z"},
	    {u"fold_\u00e9t\u00e9_mixed", u"FOLD_\u00c9T\u00c9_MIXED"},
	    {u"fold_\u0101_beyond_latin", u"FOLD_\u0101_BEYOND_LATIN"},
	};
	for (const auto& [Lower, Upper] : Spellings)
	{
		EXPECT_EQ(FName(Lower), FName(Upper)) << TCHAR_TO_UTF8(Lower);
		EXPECT_TRUE(FName(Upper).ToString().Equals(Lower, ESearchCase::IgnoreCase)) << TCHAR_TO_UTF8(Lower);
	}
	// Neighbours of the letters are not letters, and folding stops at the text's end.
	EXPECT_NE(FName(u"fold@"), FName(u"fold`"));
	EXPECT_NE(FName(u"fold["), FName(u"fold{"));
	EXPECT_NE(FName(u"fold_abc"), FName(u"fold_abcd"));
	EXPECT_NE(FName(u"fold_\u0101"), FName(u"fold_\u0100"));
}

TEST(NameTypesTest, KeepsTheFirstSpelling)
{
	const FName First(u"FirstSpelling_Kept");
	const FName Second(u"firstspelling_KEPT");
	EXPECT_TRUE(Second.ToString().Equals(u"FirstSpelling_Kept", ESearchCase::CaseSensitive));
	EXPECT_TRUE(First.GetPlainNameString().Equals(u"FirstSpelling_Kept", ESearchCase::CaseSensitive));
}

TEST(NameTypesTest, NoneForEmptyAndForTheWordNone)
{
	EXPECT_TRUE(FName().IsNone());
	EXPECT_TRUE(FName(NAME_None).IsNone());
	EXPECT_TRUE(FName(u"").IsNone());
	EXPECT_TRUE(FName(u"none").IsNone());
	EXPECT_TRUE(FName(static_cast<const TCHAR*>(nullptr)).IsNone());
	EXPECT_EQ(FName(), NAME_None);
	EXPECT_TRUE(FName().ToString().Equals(u"None"));
	EXPECT_FALSE(FName(u"Something").IsNone());
}

TEST(NameTypesTest, ConstructionFromEachTextType)
{
	const FName FromWide(u"Constructed_\u00e9");
	EXPECT_EQ(FName("Constructed_\xC3\xA9"), FromWide);
	EXPECT_EQ(FName(FString(u"constructed_\u00c9")), FromWide);
}

TEST(NameTypesTest, LexicalLessIsAlphabeticalIgnoringCase)
{
	// Made in reverse order, so table order and alphabetical order differ.
	const FName Zebra(u"Lexical_Zebra");
	const FName Apple(u"lexical_apple");
	EXPECT_TRUE(Apple.LexicalLess(Zebra));
	EXPECT_FALSE(Zebra.LexicalLess(Apple));
	EXPECT_TRUE(Apple < Zebra);
	EXPECT_TRUE(Zebra.FastLess(Apple));
	EXPECT_EQ(FName(u"LEXICAL_APPLE").Compare(Apple), 0);

	TArray<FName> Names = {Zebra, Apple};
	Names.Sort(FNameLexicalLess());
	EXPECT_EQ(Names[0], Apple);
}

TEST(NameTypesTest, FindNameDoesNotAdd)
{
	EXPECT_TRUE(FName::FindName(u"Never_Made_Name_41").IsNone());
	const FName Made(u"Made_Name_41");
	EXPECT_EQ(FName::FindName(u"MADE_NAME_41"), Made);
	EXPECT_FALSE(FName(u"Never_Made_Name_42") == FName::FindName(u"Never_Made_Name_43"));
}

TEST(NameTypesTest, WorksAsAMapKey)
{
	TMap<FName, int32> Counts;
	Counts.Add(FName(u"MapKey_Name"), 1);
	++Counts.FindOrAdd(FName(u"mapkey_name"));
	EXPECT_EQ(Counts.Num(), 1);
	EXPECT_EQ(Counts.FindRef(FName(u"MAPKEY_NAME")), 2);
}

namespace
{
	// Body(Thread) on NumThreads threads that all wait for one start signal; the results in thread order.
	template <typename FunctionType>
	auto RunTogether(int32 NumThreads, const FunctionType& Body)
	{
		using FResult = decltype(Body(0));
		std::promise<void> Start;
		std::shared_future<void> StartSignal = Start.get_future().share();
		std::vector<std::future<FResult>> Futures;
		for (int32 Thread = 0; Thread < NumThreads; ++Thread)
		{
			Futures.push_back(std::async(std::launch::async,
			                             [StartSignal, &Body, Thread]
			                             {
				                             StartSignal.wait();
				                             return Body(Thread);
			                             }));
		}
		Start.set_value();
		std::vector<FResult> Results;
		for (std::future<FResult>& Future : Futures)
		{
			Results.push_back(Future.get());
		}
		return Results;
	}
}

TEST(NameTypesTest, ThreadsAgreeOnEachName)
{
	constexpr int32 NumThreads = 8;
	constexpr int32 NumNames = 200;
	const std::vector<std::vector<uint32>> Results =
	    RunTogether(NumThreads,
	                [](int32 Thread)
	                {
		                std::vector<uint32> Indices;
		                for (int32 Index = 0; Index < NumNames; ++Index)
		                {
			                // Alternate the case between threads: all must land on one entry.
			                const FString Text = FString::Printf(Thread % 2 ? u"THREADED_%d" : u"threaded_%d", Index);
			                Indices.push_back(FName(Text).GetComparisonIndex());
		                }
		                return Indices;
	                });
	const std::vector<uint32>& First = Results[0];
	for (int32 Thread = 1; Thread < NumThreads; ++Thread)
	{
		EXPECT_EQ(Results[Thread], First) << "thread " << Thread;
	}
	for (int32 Index = 0; Index < NumNames; ++Index)
	{
		EXPECT_EQ(FName(FString::Printf(u"Threaded_%d", Index)).GetComparisonIndex(), First[Index]);
	}
}

namespace
{
	// How many of the shared names a reader found wrong: another entry, or another spelling.
	int32 ReadSharedNames(const std::vector<FName>& Shared)
	{
		int32 Mismatches = 0;
		for (int32 Round = 0; Round < 50; ++Round)
		{
			for (int32 Index = 0; Index < int32(Shared.size()); ++Index)
			{
				const bool bFound = FName::FindName(*FString::Printf(u"CONCURRENTSHARED_%d", Index)) == Shared[Index];
				const bool bSpelt =
				    Shared[Index].ToString().Equals(FString::Printf(u"ConcurrentShared_%d", Index), ESearchCase::CaseSensitive);
				Mismatches += bFound && bSpelt ? 0 : 1;
			}
		}
		return Mismatches;
	}

	// How many of the names a writer added read back wrong.
	int32 AddNames(int32 Writer, int32 NumAdded)
	{
		std::vector<FName> Added;
		for (int32 Index = 0; Index < NumAdded; ++Index)
		{
			Added.push_back(FName(FString::Printf(u"ConcurrentAdded_%d_%d", Writer, Index)));
		}
		int32 Mismatches = 0;
		for (int32 Index = 0; Index < NumAdded; ++Index)
		{
			const FString Expected = FString::Printf(u"ConcurrentAdded_%d_%d", Writer, Index);
			Mismatches += Added[Index].ToString().Equals(Expected, ESearchCase::CaseSensitive) ? 0 : 1;
		}
		return Mismatches;
	}
}

TEST(NameTypesTest, FindsAndResolvesWhileOtherThreadsAdd)
{
	// Readers look up names that exist while writers add enough new ones to make the table's
	// shards grow under them; every reader must keep finding the same entries, with their text.
	constexpr int32 NumReaders = 4;
	constexpr int32 NumWriters = 4;
	std::vector<FName> Shared;
	for (int32 Index = 0; Index < 64; ++Index)
	{
		Shared.push_back(FName(FString::Printf(u"ConcurrentShared_%d", Index)));
	}
	const std::vector<int32> Mismatches = RunTogether(NumReaders + NumWriters, [&Shared](int32 Thread)
	                                                  { return Thread < NumReaders ? ReadSharedNames(Shared) : AddNames(Thread, 4000); });
	EXPECT_EQ(Mismatches, std::vector<int32>(NumReaders + NumWriters, 0));
}
