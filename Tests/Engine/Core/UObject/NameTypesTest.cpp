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

TEST(NameTypesTest, ThreadsAgreeOnEachName)
{
	constexpr int32 NumThreads = 8;
	constexpr int32 NumNames = 200;
	std::promise<void> Start;
	std::shared_future<void> StartSignal = Start.get_future().share();
	std::vector<std::future<std::vector<uint32>>> Results;
	for (int32 Thread = 0; Thread < NumThreads; ++Thread)
	{
		Results.push_back(std::async(std::launch::async,
		                             [StartSignal, Thread]
		                             {
			                             StartSignal.wait();
			                             std::vector<uint32> Indices;
			                             for (int32 Index = 0; Index < NumNames; ++Index)
			                             {
				                             // Alternate the case between threads: all must land on one entry.
				                             const FString Text = FString::Printf(Thread % 2 ? u"THREADED_%d" : u"threaded_%d", Index);
				                             Indices.push_back(FName(Text).GetComparisonIndex());
			                             }
			                             return Indices;
		                             }));
	}
	Start.set_value();
	const std::vector<uint32> First = Results[0].get();
	for (int32 Thread = 1; Thread < NumThreads; ++Thread)
	{
		EXPECT_EQ(Results[Thread].get(), First) << "thread " << Thread;
	}
	for (int32 Index = 0; Index < NumNames; ++Index)
	{
		EXPECT_EQ(FName(FString::Printf(u"Threaded_%d", Index)).GetComparisonIndex(), First[Index]);
	}
}
