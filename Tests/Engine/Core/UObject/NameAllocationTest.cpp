// Counts the allocations this thread makes while a flag is up; the whole test program's
// operator new goes through here, which costs nothing while no test counts.

#include "UObject/NameTypes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace
{
	// Kept for each thread, so allocations that other threads make during a count are neither
	// added to it nor race with it.
	thread_local bool bCounting = false;
	thread_local int NumAllocations = 0;

	void* Allocate(std::size_t Size, std::size_t Alignment)
	{
		if (bCounting)
		{
			++NumAllocations;
		}
		// aligned_alloc wants a size that is a multiple of the alignment: Size 40 with Alignment
		// 32 gives (40 + 31) / 32 * 32 = 64. A Size of 0 stays 0 here, and the call below then
		// asks for one whole Alignment.
		const std::size_t Rounded = (Size + Alignment - 1) / Alignment * Alignment;
		// malloc already meets alignments up to that of max_align_t. No path asks for zero bytes,
		// so a null result means failure and nothing else.
		void* Memory = Alignment > alignof(std::max_align_t) ? std::aligned_alloc(Alignment, Rounded ? Rounded : Alignment)
		                                                     : std::malloc(Size ? Size : 1);
		if (!Memory)
		{
			throw std::bad_alloc();
		}
		return Memory;
	}

	// Allocations made by Operation on this thread.
	template <typename FunctionType>
	int CountAllocations(FunctionType&& Operation)
	{
		// Set back before the flag goes up, so each count stands alone; what the caller allocates
		// before or after Operation stays out of it.
		NumAllocations = 0;
		bCounting = true;
		Operation();
		bCounting = false;
		return NumAllocations;
	}
}

// Every form is replaced, so that no block is made by one allocator and freed by another.
void* operator new(std::size_t Size)
{
	return Allocate(Size, alignof(std::max_align_t));
}
void* operator new[](std::size_t Size)
{
	return Allocate(Size, alignof(std::max_align_t));
}
void* operator new(std::size_t Size, std::align_val_t Alignment)
{
	return Allocate(Size, std::size_t(Alignment));
}
void* operator new[](std::size_t Size, std::align_val_t Alignment)
{
	return Allocate(Size, std::size_t(Alignment));
}
// Allocate reports failure by throwing, which would end the program inside a noexcept function, so
// this form asks malloc itself and passes a null on to the caller.
void* operator new(std::size_t Size, const std::nothrow_t&) noexcept
{
	return std::malloc(Size ? Size : 1);
}
void* operator new[](std::size_t Size, const std::nothrow_t&) noexcept
{
	return std::malloc(Size ? Size : 1);
}
void* operator new(std::size_t Size, std::align_val_t Alignment, const std::nothrow_t&) noexcept
{
	return std::aligned_alloc(std::size_t(Alignment),
	                          (Size + std::size_t(Alignment) - 1) / std::size_t(Alignment) * std::size_t(Alignment));
}
void* operator new[](std::size_t Size, std::align_val_t Alignment, const std::nothrow_t&) noexcept
{
	return operator new(Size, Alignment, std::nothrow);
}
// Blocks from malloc and from aligned_alloc are both given back with free, so the delete forms can
// ignore the size and alignment they are told.
void operator delete(void* Memory) noexcept
{
	std::free(Memory);
}
void operator delete[](void* Memory) noexcept
{
	std::free(Memory);
}
void operator delete(void* Memory, std::size_t) noexcept
{
	std::free(Memory);
}
void operator delete[](void* Memory, std::size_t) noexcept
{
	std::free(Memory);
}
void operator delete(void* Memory, std::align_val_t) noexcept
{
	std::free(Memory);
}
void operator delete[](void* Memory, std::align_val_t) noexcept
{
	std::free(Memory);
}
void operator delete(void* Memory, std::size_t, std::align_val_t) noexcept
{
	std::free(Memory);
}
void operator delete[](void* Memory, std::size_t, std::align_val_t) noexcept
{
	std::free(Memory);
}
void operator delete(void* Memory, const std::nothrow_t&) noexcept
{
	std::free(Memory);
}
void operator delete[](void* Memory, const std::nothrow_t&) noexcept
{
	std::free(Memory);
}
void operator delete(void* Memory, std::align_val_t, const std::nothrow_t&) noexcept
{
	std::free(Memory);
}
void operator delete[](void* Memory, std::align_val_t, const std::nothrow_t&) noexcept
{
	std::free(Memory);
}

// Relies on this spelling not having been stored earlier in the run.
TEST(NameAllocationTest, TheCounterSeesAnAllocation)
{
	// A new name is stored: without a count here, the zeros below would prove nothing.
	EXPECT_GT(CountAllocations([] { FName(u"AllocationProbe_New"); }), 0);
}

TEST(NameAllocationTest, NamesThatExistAreFoundWithoutAllocating)
{
	// Both names are stored before any counting starts, so the counts below cover lookups alone.
	const FName Existing(u"AllocationProbe_Existing");
	const FName Converted("AllocationProbe_Ansi");
	FName Found;
	EXPECT_EQ(CountAllocations([&] { Found = FName(u"ALLOCATIONPROBE_EXISTING"); }), 0);
	EXPECT_EQ(Found, Existing);
	EXPECT_EQ(CountAllocations([&] { Found = FName("allocationprobe_ansi"); }), 0);
	EXPECT_EQ(Found, Converted);
	EXPECT_EQ(CountAllocations([&] { Found = FName::FindName(u"AllocationProbe_Existing"); }), 0);
	EXPECT_EQ(Found, Existing);
	bool bEqual = false;
	EXPECT_EQ(CountAllocations([&] { bEqual = Existing == u"allocationprobe_EXISTING"; }), 0);
	EXPECT_TRUE(bEqual);
	int32 Order = 0;
	// After the shared prefix, the E of Existing sorts behind the A of Ansi, so the order is
	// positive.
	EXPECT_EQ(CountAllocations([&] { Order = Existing.Compare(Converted); }), 0);
	EXPECT_GT(Order, 0);
}
