#pragma once

#include "CoreTypes.h"
#include "Templates/UnrealTemplate.h"

#include <atomic>
#include <new>

/** The engine's choice between atomic and plain counts; the counts here are always atomic. */
enum class ESPMode : uint8
{
	NotThreadSafe = 0,
	ThreadSafe = 1
};

namespace SharedPointerInternals
{
	/**
	 * The shared and weak counts of one shared object. All shared references together hold one
	 * weak reference, so the controller outlives the object until the last weak pointer goes.
	 */
	class FReferenceControllerBase
	{
	public:
		FReferenceControllerBase() = default;
		FReferenceControllerBase(const FReferenceControllerBase&) = delete;
		FReferenceControllerBase& operator=(const FReferenceControllerBase&) = delete;

		int32 GetSharedReferenceCount() const { return SharedReferenceCount.load(std::memory_order_relaxed); }

		void AddSharedReference() { SharedReferenceCount.fetch_add(1, std::memory_order_relaxed); }

		/** Adds a shared reference unless the object is already gone; used when a weak pointer pins. */
		bool ConditionallyAddSharedReference()
		{
			int32 Count = SharedReferenceCount.load(std::memory_order_relaxed);
			while (Count > 0)
			{
				if (SharedReferenceCount.compare_exchange_weak(Count, Count + 1, std::memory_order_acq_rel))
				{
					return true;
				}
			}
			return false;
		}

		void ReleaseSharedReference()
		{
			if (SharedReferenceCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
			{
				DestroyObject();
				ReleaseWeakReference();
			}
		}

		void AddWeakReference() { WeakReferenceCount.fetch_add(1, std::memory_order_relaxed); }

		void ReleaseWeakReference()
		{
			if (WeakReferenceCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
			{
				delete this;
			}
		}

	protected:
		virtual ~FReferenceControllerBase() = default;
		virtual void DestroyObject() = 0;

	private:
		std::atomic<int32> SharedReferenceCount{1};
		std::atomic<int32> WeakReferenceCount{1};
	};

	template <typename ObjectType>
	struct DefaultDeleter
	{
		void operator()(ObjectType* Object) const { delete Object; }
	};

	/** Owns an object allocated elsewhere and destroys it with the given deleter. */
	template <typename ObjectType, typename DeleterType>
	class TReferenceControllerWithDeleter final : public FReferenceControllerBase
	{
	public:
		TReferenceControllerWithDeleter(ObjectType* InObject, DeleterType&& InDeleter)
		    : Object(InObject), Deleter(MoveTempIfPossible(InDeleter))
		{
		}

	protected:
		void DestroyObject() override { Deleter(Object); }

	private:
		ObjectType* Object;
		DeleterType Deleter;
	};

	/** Holds the object in the same allocation as the counts: what MakeShared creates. */
	template <typename ObjectType>
	class TIntrusiveReferenceController final : public FReferenceControllerBase
	{
	public:
		template <typename... ArgTypes>
		explicit TIntrusiveReferenceController(ArgTypes&&... Args)
		{
			new (Storage) ObjectType(Forward<ArgTypes>(Args)...);
		}

		ObjectType* GetObjectPtr() { return std::launder(reinterpret_cast<ObjectType*>(Storage)); }

	protected:
		void DestroyObject() override { GetObjectPtr()->~ObjectType(); }

	private:
		alignas(ObjectType) unsigned char Storage[sizeof(ObjectType)];
	};

	/** What MakeShareable returns: a raw pointer on its way into a shared pointer. */
	template <typename ObjectType, typename DeleterType = DefaultDeleter<ObjectType>>
	struct TRawPtrProxy
	{
		ObjectType* Object;
		DeleterType Deleter;
	};
}
