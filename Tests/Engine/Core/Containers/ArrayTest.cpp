/*
 * Pins down how TArray stores, grows, shifts, searches, sorts, copies and bounds-checks its
 * elements. Tests that care about lifetimes fill arrays with FTracked, whose static counters the
 * fixture zeroes before each test and checks after it, so a leak is reported by the test that
 * caused it. The ways of adding one element share a single parameterised growth test. Bad indices
 * and resizing in mid-loop are expected to end the program, so they run as death tests in a child
 * process.
 */
#include "Containers/Array.h"

#include "EnginePrinters.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
	/** Counts live instances, so tests can see leaks, double destruction and copies. */
	struct FTracked
	{
		// Shared by all instances: every constructor raises Alive and the destructor lowers it, so
		// it ends above 0 after a leak and below 0 after a double destruction.
		static inline int32 Alive = 0;
		static inline int32 Copies = 0;

		int32 Value = 0;

		FTracked() { ++Alive; }
		explicit FTracked(int32 InValue) : Value(InValue) { ++Alive; }
		FTracked(const FTracked& Other) : Value(Other.Value)
		{
			++Alive;
			++Copies;
		}
		FTracked(FTracked&& Other) noexcept : Value(Other.Value)
		{
			++Alive;
			// Marks the source as moved from, so code that reads an element after moving it sees
			// -1 instead of a value that happens to be right.
			Other.Value = -1;
		}
		FTracked& operator=(const FTracked& Other)
		{
			// Assignment works on an object that already exists, so it counts as a copy but leaves
			// Alive alone.
			Value = Other.Value;
			++Copies;
			return *this;
		}
		FTracked& operator=(FTracked&& Other) noexcept
		{
			Value = Other.Value;
			Other.Value = -1;
			return *this;
		}
		~FTracked() { --Alive; }

		bool operator==(const FTracked& Other) const { return Value == Other.Value; }
	};

	class ArrayTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FTracked::Alive = 0;
			FTracked::Copies = 0;
		}

		// Runs after the test body has returned and its local arrays are destroyed, so nothing may
		// be alive here.
		void TearDown() override { EXPECT_EQ(FTracked::Alive, 0) << "elements leaked or destroyed twice"; }
	};

	// Lets a list be written inside the test macros: the preprocessor splits arguments at commas
	// within bare braces, but not at commas within a call's parentheses.
	TArray<int32> Values(std::initializer_list<int32> List)
	{
		return TArray<int32>(List);
	}
}

// std::vector<bool> packs its elements into bits and can't give out a bool& or a bool*. Here both
// must work, with neighbouring elements one bool apart.
TEST_F(ArrayTest, BoolElementsAreRealBoolsWithAddressableStorage)
{
	TArray<bool> Flags;
	Flags.Add(true);
	Flags.Add(false);
	Flags.Add(true);

	bool& Second = Flags[1];
	Second = true;
	bool* Data = Flags.GetData();

	EXPECT_TRUE(Data[0]);
	EXPECT_TRUE(Data[1]);
	EXPECT_EQ(&Flags[2], Data + 2);
}

TEST_F(ArrayTest, AddReturnsIndexAndGrowthKeepsElements)
{
	TArray<FTracked> Items;
	for (int32 Index = 0; Index < 1000; ++Index)
	{
		EXPECT_EQ(Items.Add(FTracked(Index)), Index);
	}
	ASSERT_EQ(Items.Num(), 1000);
	for (int32 Index = 0; Index < 1000; ++Index)
	{
		EXPECT_EQ(Items[Index].Value, Index);
	}
	// The temporaries passed to Add are gone by now, and so must be the elements left in the old
	// blocks after each growth: 1000 alive means that each was moved and then destroyed.
	EXPECT_EQ(FTracked::Alive, 1000);
	EXPECT_EQ(FTracked::Copies, 0) << "growth must move, not copy";
}

TEST_F(ArrayTest, AddingAnElementOfTheSameArrayDuringGrowthCopiesTheOldValue)
{
	TArray<std::string> Items;
	// A hundred characters are too many for a string's internal buffer, so the text lives on the
	// heap and reading it from a freed element would go wrong.
	Items.Add(std::string(100, 'a'));
	// Uses up the spare room, so that the next addition has to grow the block.
	while (Items.Num() < Items.Max())
	{
		Items.Add("filler");
	}
	// The next Add reallocates while the argument still lives in the old block.
	Items.Add(Items[0]);
	Items.Emplace(Items[0]);
	// Here the argument is itself shifted by the insertion it is passed to. Afterwards the front
	// holds the inserted copy, Last() the emplaced one and Last(1) the added one.
	Items.Insert(Items[0], 0);
	EXPECT_EQ(Items.Last(), std::string(100, 'a'));
	EXPECT_EQ(Items.Last(1), std::string(100, 'a'));
	EXPECT_EQ(Items[0], std::string(100, 'a'));
}

// Most arrays hold a few elements: the first one added must not reserve room for many more.
TEST_F(ArrayTest, AFirstElementReservesRoomForAFew)
{
	TArray<std::string> Items;
	Items.Add("one");
	EXPECT_LE(Items.Max(), 4);
	TArray<int32> Many;
	Many.AddDefaulted(10);
	EXPECT_EQ(Many.Num(), 10);
	EXPECT_GE(Many.Max(), 10);
}

namespace
{
	// One way of adding a single element. The pointer takes a lambda only if it captures nothing.
	struct FGrowthCase
	{
		const char* Name;
		void (*AddOne)(TArray<int32>& Items);
	};

	class ArrayGrowth : public testing::TestWithParam<FGrowthCase>
	{
	};
}

// Each way of adding one element at a time grows the block by a factor, so that building an array
// of N elements moves them O(N) times in all, not once per addition.
TEST_P(ArrayGrowth, AddingOneAtATimeReallocatesRarely)
{
	constexpr int32 Count = 10000;
	TArray<int32> Items;
	int32 Reallocations = 0;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const int32 MaxBefore = Items.Max();
		GetParam().AddOne(Items);
		// A change of Max stands for a new block. Doubling from 4 would pass 10000 after 12 more
		// blocks, far below the limit of 64, while growing by one each time would need about
		// 10000.
		Reallocations += Items.Max() != MaxBefore ? 1 : 0;
	}
	EXPECT_EQ(Items.Num(), Count);
	EXPECT_LT(Reallocations, 64);
}

INSTANTIATE_TEST_SUITE_P(Containers, ArrayGrowth,
                         testing::Values(FGrowthCase{"Add", [](TArray<int32>& Items) { Items.Add(1); }},
                                         FGrowthCase{"AddDefaulted", [](TArray<int32>& Items) { Items.AddDefaulted(); }},
                                         FGrowthCase{"AddZeroed", [](TArray<int32>& Items) { Items.AddZeroed(); }},
                                         FGrowthCase{"AddUninitialized", [](TArray<int32>& Items) { Items[Items.AddUninitialized()] = 1; }},
                                         FGrowthCase{"SetNum", [](TArray<int32>& Items) { Items.SetNum(Items.Num() + 1); }},
                                         FGrowthCase{"InsertAtEnd", [](TArray<int32>& Items) { Items.Insert(1, Items.Num()); }},
                                         FGrowthCase{"AppendMoved", [](TArray<int32>& Items) { Items.Append(TArray<int32>{1}); }}),
                         [](const testing::TestParamInfo<FGrowthCase>& Info) { return std::string(Info.param.Name); });

// Compares addresses, not values: a reference taken before the block moved would point into the
// old one even if its contents looked right.
TEST_F(ArrayTest, GetRefAddsReturnTheNewElementEvenWhenTheArrayGrows)
{
	TArray<FTracked> Items;
	for (int32 Index = 0; Index < 100; ++Index)
	{
		// Starting empty, and again at every growth, the element lands in a new block.
		FTracked& Added = Index % 3 == 0   ? Items.Add_GetRef(FTracked(Index))
		                  : Index % 3 == 1 ? Items.EmplaceGetRef(Index)
		                                   : Items.AddDefaulted_GetRef();
		EXPECT_EQ(&Added, &Items.Last()) << "at " << Index;
	}
	TArray<int32> Numbers;
	Numbers.AddZeroed_GetRef() = 5;
	EXPECT_EQ(Numbers[0], 5);
}

// The source is also the array being grown, so its length must be read before it changes and its
// elements must not be read from a released block: 3 elements become 6.
TEST_F(ArrayTest, AppendOfItselfDoublesTheContents)
{
	TArray<int32> Items = Values({1, 2, 3});
	Items.Append(Items);
	EXPECT_EQ(Items, Values({1, 2, 3, 1, 2, 3}));
}

TEST_F(ArrayTest, AddUniqueReturnsTheExistingIndex)
{
	TArray<int32> Items = Values({5, 6});
	EXPECT_EQ(Items.AddUnique(6), 1);
	EXPECT_EQ(Items.AddUnique(7), 2);
	EXPECT_EQ(Items, Values({5, 6, 7}));
}

TEST_F(ArrayTest, SetNumValueInitialisesNewElements)
{
	TArray<int32> Numbers;
	Numbers.Reserve(8);
	// Leave non-zero bytes in the slack, so value-initialisation has something to overwrite.
	Numbers.Init(0x5A5A5A5A, 8);
	// Drops to 2 elements and grows back, so slots 2 to 7 are new again and must read as 0, not as
	// the old pattern.
	Numbers.SetNum(2);
	Numbers.SetNum(8);
	for (int32 Index = 2; Index < 8; ++Index)
	{
		EXPECT_EQ(Numbers[Index], 0) << "at " << Index;
	}

	TArray<int32*> Pointers;
	Pointers.SetNum(4);
	for (int32* Pointer : Pointers)
	{
		EXPECT_EQ(Pointer, nullptr);
	}

	TArray<FTracked> Items;
	Items.SetNum(3);
	EXPECT_EQ(FTracked::Alive, 3);
	// Shrinking has to run the destructors of the two dropped elements, which takes Alive from 3
	// to 1.
	Items.SetNum(1);
	EXPECT_EQ(FTracked::Alive, 1);
}

TEST_F(ArrayTest, AddZeroedAndAddDefaultedReturnTheFirstNewIndex)
{
	TArray<float> Numbers = {1.0f};
	// One element exists, so three zeroed ones take indices 1 to 3 and the call returns 1; the two
	// defaulted ones then take 4 and 5, and that call returns 4.
	EXPECT_EQ(Numbers.AddZeroed(3), 1);
	EXPECT_EQ(Numbers.AddDefaulted(2), 4);
	ASSERT_EQ(Numbers.Num(), 6);
	for (int32 Index = 1; Index < 6; ++Index)
	{
		EXPECT_EQ(Numbers[Index], 0.0f);
	}
}

// Each case starts from a fresh {1, 2, 3, 2, 4, 2}. "RemoveAt range" takes 3 elements from index
// 1, the values 2, 3 and 2, and leaves {1, 4, 2}. Cases whose call returns something check that
// inside their own lambda.
TEST_F(ArrayTest, RemovalKeepsTheOrderOfTheRest)
{
	struct FCase
	{
		const char* Name;
		void (*Remove)(TArray<int32>&);
		// The list only refers to its values. They live as long as Cases because the array is
		// initialised directly from braces; an FCase filled by later assignment would be left with
		// a dangling list.
		std::initializer_list<int32> Expected;
	};
	const FCase Cases[] = {
	    {"RemoveAt middle", [](TArray<int32>& A) { A.RemoveAt(1); }, {1, 3, 2, 4, 2}},
	    {"RemoveAt range", [](TArray<int32>& A) { A.RemoveAt(1, 3); }, {1, 4, 2}},
	    {"RemoveAt none", [](TArray<int32>& A) { A.RemoveAt(2, 0); }, {1, 2, 3, 2, 4, 2}},
	    {"Remove all equal", [](TArray<int32>& A) { EXPECT_EQ(A.Remove(2), 3); }, {1, 3, 4}},
	    {"RemoveSingle first", [](TArray<int32>& A) { EXPECT_EQ(A.RemoveSingle(2), 1); }, {1, 3, 2, 4, 2}},
	    {"RemoveSingle missing", [](TArray<int32>& A) { EXPECT_EQ(A.RemoveSingle(9), 0); }, {1, 2, 3, 2, 4, 2}},
	    {"RemoveAll odd", [](TArray<int32>& A) { EXPECT_EQ(A.RemoveAll([](int32 V) { return V % 2; }), 2); }, {2, 2, 4, 2}},
	    {"Pop", [](TArray<int32>& A) { EXPECT_EQ(A.Pop(), 2); }, {1, 2, 3, 2, 4}},
	};
	for (const FCase& Case : Cases)
	{
		TArray<int32> Items = Values({1, 2, 3, 2, 4, 2});
		Case.Remove(Items);
		EXPECT_EQ(Items, TArray<int32>(Case.Expected)) << Case.Name;
	}
}

TEST_F(ArrayTest, RemoveAcceptsAnElementOfTheArrayItself)
{
	TArray<FTracked> Items;
	Items.Emplace(1);
	Items.Emplace(2);
	Items.Emplace(1);
	// The argument is the first element to be removed. Were it still read after the array began
	// closing gaps, it would no longer be 1 and the third element would be missed.
	EXPECT_EQ(Items.Remove(Items[0]), 2);
	ASSERT_EQ(Items.Num(), 1);
	EXPECT_EQ(Items[0].Value, 2);
}

TEST_F(ArrayTest, RemoveAtSwapFillsTheHoleFromTheEnd)
{
	TArray<int32> Items = Values({0, 1, 2, 3, 4});
	// The two holes at the front are filled by the last two elements, giving {3, 4, 2}. Only the
	// moved elements change place, so order is given up to avoid shifting the whole tail.
	Items.RemoveAtSwap(0, 2);
	EXPECT_EQ(Items, Values({3, 4, 2}));
	// Index 2 is now the last element, so there is nothing to move into the hole.
	Items.RemoveAtSwap(2);
	EXPECT_EQ(Items, Values({3, 4}));
}

TEST_F(ArrayTest, InsertShiftsTheTail)
{
	TArray<FTracked> Items;
	Items.Emplace(1);
	Items.Emplace(3);
	Items.Insert(FTracked(2), 1);
	// Index 3 equals the current length, which is allowed and appends.
	Items.Insert(FTracked(4), 3);
	// EmplaceAt takes the index first and then the constructor's arguments, the reverse of Insert:
	// this puts the value 0 at index 0.
	Items.EmplaceAt(0, 0);
	ASSERT_EQ(Items.Num(), 5);
	for (int32 Index = 0; Index < 5; ++Index)
	{
		EXPECT_EQ(Items[Index].Value, Index);
	}
}

TEST_F(ArrayTest, SearchFunctions)
{
	const TArray<int32> Items = Values({4, 7, 4, 9});
	EXPECT_EQ(Items.Find(4), 0);
	EXPECT_EQ(Items.FindLast(4), 2);
	EXPECT_EQ(Items.Find(5), INDEX_NONE);
	EXPECT_EQ(INDEX_NONE, -1);
	// Starts as a valid index, so the check below proves that a failed search overwrites it.
	int32 Index = 0;
	EXPECT_FALSE(Items.Find(5, Index));
	EXPECT_EQ(Index, INDEX_NONE);
	EXPECT_EQ(Items.IndexOfByKey(9), 3);
	EXPECT_TRUE(Items.Contains(7));
	EXPECT_TRUE(Items.ContainsByPredicate([](int32 V) { return V > 8; }));
	const int32* Found = Items.FindByPredicate([](int32 V) { return V > 5; });
	ASSERT_NE(Found, nullptr);
	// The result points into the array itself, at the first match: 7 at index 1, although 9
	// matches too.
	EXPECT_EQ(Found, &Items[1]);
	EXPECT_EQ(Items.FindByPredicate([](int32 V) { return V > 100; }), nullptr);
	EXPECT_EQ(Items.FilterByPredicate([](int32 V) { return V == 4; }), Values({4, 4}));
}

TEST_F(ArrayTest, SortAndStableSort)
{
	TArray<int32> Numbers = Values({5, 3, 9, 1});
	Numbers.Sort();
	EXPECT_EQ(Numbers, Values({1, 3, 5, 9}));
	Numbers.Sort([](int32 A, int32 B) { return A > B; });
	EXPECT_EQ(Numbers, Values({9, 5, 3, 1}));

	// Pairs of (key, original position): a stable sort keeps equal keys in their first order.
	TArray<std::pair<int32, int32>> Pairs = {{2, 0}, {1, 1}, {2, 2}, {1, 3}, {2, 4}};
	Pairs.StableSort([](const auto& A, const auto& B) { return A.first < B.first; });
	const TArray<std::pair<int32, int32>> Expected = {{1, 1}, {1, 3}, {2, 0}, {2, 2}, {2, 4}};
	EXPECT_EQ(Pairs, Expected);
}

TEST_F(ArrayTest, SortOfPointersOrdersByThePointees)
{
	int32 Storage[] = {30, 10, 20};
	TArray<int32*> Pointers = {&Storage[0], &Storage[1], &Storage[2]};
	// For an array of pointers the predicate receives the pointees, not the pointers, so it
	// compares 30, 10 and 20 rather than addresses.
	Pointers.Sort([](const int32& A, const int32& B) { return A < B; });
	EXPECT_EQ(*Pointers[0], 10);
	EXPECT_EQ(*Pointers[1], 20);
	EXPECT_EQ(*Pointers[2], 30);
}

TEST_F(ArrayTest, CopyIsDeepAndMoveLeavesTheSourceEmpty)
{
	TArray<FTracked> Source;
	Source.Emplace(1);
	Source.Emplace(2);

	TArray<FTracked> Copy(Source);
	Copy[0].Value = 10;
	EXPECT_EQ(Source[0].Value, 1);

	TArray<FTracked> Moved(MoveTemp(Source));
	EXPECT_TRUE(Source.IsEmpty());
	EXPECT_EQ(Source.GetData(), nullptr);
	EXPECT_EQ(Moved.Num(), 2);

	// Copy's own two elements, with the altered 10, must be destroyed as it takes over Moved's
	// block: the first value is 1 again and two objects remain alive.
	Copy = MoveTemp(Moved);
	EXPECT_EQ(Copy[0].Value, 1);
	EXPECT_EQ(FTracked::Alive, 2);

	// Through a reference, so that the compiler does not refuse the self-assignment it can see.
	const TArray<FTracked>& Self = Copy;
	// Must not destroy the elements before copying them, as source and target are the same.
	Copy = Self;
	EXPECT_EQ(Copy.Num(), 2);
}

TEST_F(ArrayTest, EmptyResetAndReserveManageCapacity)
{
	TArray<int32> Items = Values({1, 2, 3});
	Items.Reset();
	EXPECT_TRUE(Items.IsEmpty());
	EXPECT_GE(Items.Max(), 3) << "Reset keeps the memory";
	// Unlike Reset, Empty gives the memory back when called without a size.
	Items.Empty();
	EXPECT_EQ(Items.Max(), 0);
	Items.Reserve(50);
	EXPECT_GE(Items.Max(), 50);
	EXPECT_EQ(Items.Num(), 0);
}

TEST_F(ArrayTest, RangeForAndIteratorRemoval)
{
	TArray<int32> Items = Values({1, 2, 3, 4, 5, 6});
	int32 Sum = 0;
	for (int32 Value : Items)
	{
		Sum += Value;
	}
	EXPECT_EQ(Sum, 21);

	for (auto It = Items.CreateIterator(); It; ++It)
	{
		if (*It % 2 == 0)
		{
			// Shifts the later elements down by one, so the loop's end moves too: six elements
			// shrink to three while the iterator walks them.
			It.RemoveCurrent();
		}
	}
	EXPECT_EQ(Items, Values({1, 3, 5}));
}

TEST_F(ArrayTest, EqualityComparesElementsInOrder)
{
	EXPECT_EQ(Values({1, 2}), Values({1, 2}));
	EXPECT_NE(Values({1, 2}), Values({2, 1}));
	EXPECT_NE(Values({1, 2}), Values({1, 2, 3}));
	EXPECT_EQ(TArray<int32>(), TArray<int32>());
}

TEST_F(ArrayTest, MoveOnlyElements)
{
	// Generic code asks the trait whether a copy is possible; it must say no.
	static_assert(!std::is_copy_constructible_v<TArray<std::unique_ptr<int32>>>);
	static_assert(std::is_copy_constructible_v<TArray<int32>>);

	TArray<std::unique_ptr<int32>> Items;
	Items.Add(std::make_unique<int32>(1));
	Items.Emplace(std::make_unique<int32>(2));
	Items.Insert(std::make_unique<int32>(0), 0);
	// Removes the middle of {0, 1, 2}; closing the gap has to move the last pointer, since it
	// can't be copied.
	Items.RemoveAt(1);
	ASSERT_EQ(Items.Num(), 2);
	EXPECT_EQ(*Items[0], 0);
	EXPECT_EQ(*Items[1], 2);
}

using ArrayDeathTest = ArrayTest;

// Each EXPECT_DEATH runs its statement in a child process, so Items still has its three elements
// for the next check.
TEST_F(ArrayDeathTest, OutOfRangeAccessIsFatal)
{
	TArray<int32> Items = Values({1, 2, 3});
	EXPECT_DEATH((void)Items[3], "Array index out of bounds: 3 from an array of size 3");
	EXPECT_DEATH((void)Items[-1], "Array index out of bounds: -1");
	// The start is valid, but two elements from index 2 would reach index 3, past the end.
	EXPECT_DEATH(Items.RemoveAt(2, 2), "Array range out of bounds");
	// Inserts the value 4 at index 5. Only 0 to 3 are accepted for three elements, 3 being the
	// append position.
	EXPECT_DEATH(Items.Insert(4, 5), "Array index out of bounds");
	TArray<int32> Empty;
	EXPECT_DEATH((void)Empty.Last(), "out of bounds");
	EXPECT_DEATH((void)Empty.Pop(), "out of bounds");
}

// Add and Remove are legal in themselves; it is the loop around them that must notice the changed
// size. Value is a copy, so neither call is handed a reference into the array.
TEST_F(ArrayDeathTest, ChangingTheSizeDuringRangeForIsFatal)
{
	TArray<int32> Items = Values({1, 2, 3});
	auto AddWhileIterating = [&Items]()
	{
		for (int32 Value : Items)
		{
			Items.Add(Value);
		}
	};
	EXPECT_DEATH(AddWhileIterating(), "Array has changed during ranged-for iteration");
	auto RemoveWhileIterating = [&Items]()
	{
		for (int32 Value : Items)
		{
			Items.Remove(Value);
		}
	};
	EXPECT_DEATH(RemoveWhileIterating(), "Array has changed during ranged-for iteration");
}
