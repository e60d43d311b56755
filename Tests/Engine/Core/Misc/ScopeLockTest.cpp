/*
 * Checks the scoped locks over a critical section and a reader-writer lock. Exclusion can be seen
 * only from a second thread, because the owning thread may lock a critical section again, so the
 * tests probe from other threads and wait for their answer.
 */
#include "Misc/ScopeLock.h"

#include "Misc/ScopeRWLock.h"

#include <gtest/gtest.h>

#include <future>
#include <latch>
#include <thread>
#include <vector>

namespace
{
	TEST(ScopeLockTest, SerialisesWritersAcrossThreads)
	{
		FCriticalSection Section;
		int64 Counter = 0;
		constexpr int32 NumThreads = 8;
		constexpr int32 Increments = 5000;
		// Holds every thread until all eight have started, so that their loops overlap and compete
		// for the lock.
		std::latch Start(NumThreads);
		std::vector<std::thread> Threads;
		for (int32 Index = 0; Index < NumThreads; ++Index)
		{
			Threads.emplace_back(
			    [&]
			    {
				    Start.arrive_and_wait();
				    for (int32 Step = 0; Step < Increments; ++Step)
				    {
					    FScopeLock Lock(&Section);
					    ++Counter;
				    }
			    });
		}
		for (std::thread& Thread : Threads)
		{
			Thread.join();
		}
		// Expects 8 * 5000 = 40000; an increment lost to a race would give less.
		EXPECT_EQ(Counter, int64(NumThreads) * Increments);
	}

	TEST(ScopeLockTest, TheOwningThreadMayLockAgain)
	{
		FCriticalSection Section;
		FScopeLock Outer(&Section);
		FScopeLock Inner(&Section);
		// This is the third nested lock on this thread. It has no scope object, so it needs its
		// own Unlock.
		EXPECT_TRUE(Section.TryLock());
		Section.Unlock();
	}

	// Reports whether the section is free for others. A successful lock is released on the same
	// thread that took it, leaving the section as it was.
	bool TryLockFromAnotherThread(FCriticalSection& Section)
	{
		return std::async(std::launch::async,
		                  [&Section]
		                  {
			                  const bool bLocked = Section.TryLock();
			                  if (bLocked)
			                  {
				                  Section.Unlock();
			                  }
			                  return bLocked;
		                  })
		    .get();
	}

	TEST(ScopeLockTest, UnlockReleasesBeforeTheScopeEnds)
	{
		FCriticalSection Section;
		FScopeLock Lock(&Section);
		EXPECT_FALSE(TryLockFromAnotherThread(Section));
		Lock.Unlock();
		EXPECT_TRUE(TryLockFromAnotherThread(Section));
	}

	TEST(ScopeLockTest, ReadersShareAndExcludeWriters)
	{
		FRWLock Lock;
		FReadScopeLock Reader(Lock);
		// If readers excluded each other, this would hang in get() rather than fail, because
		// Reader is held until the test ends.
		const bool bSecondReader = std::async(std::launch::async,
		                                      [&Lock]
		                                      {
			                                      FReadScopeLock Other(Lock);
			                                      return true;
		                                      })
		                               .get();
		EXPECT_TRUE(bSecondReader);
		const bool bWriter = std::async(std::launch::async,
		                                [&Lock]
		                                {
			                                const bool bLocked = Lock.TryWriteLock();
			                                if (bLocked)
			                                {
				                                Lock.WriteUnlock();
			                                }
			                                return bLocked;
		                                })
		                         .get();
		EXPECT_FALSE(bWriter);
	}
}
