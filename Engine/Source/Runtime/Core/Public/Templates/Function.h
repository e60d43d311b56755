/*
 * Erases the type of a callable so that code can store or pass it knowing only its signature. The
 * two owning wrappers share one storage class, which keeps the callable on the heap behind an
 * abstract interface; a call runs from operator() through a bound check and a virtual Call to
 * std::invoke. The non-owning reference allocates nothing and pairs an untyped address with a
 * function that knows the real type. Constraints on the constructors reject unsuitable callables
 * at compile time.
 */
#pragma once

#include "CoreTypes.h"
#include "Templates/CoreChecks.h"
#include "Templates/UnrealTemplate.h"

#include <cstddef>
#include <functional>
#include <type_traits>

// Type-erased callables: TFunction (copyable), TUniqueFunction (move-only, so it can own
// move-only captures) and TFunctionRef (a non-owning view of a callable that outlives it).
// Calling an empty TFunction or TUniqueFunction is a fatal error.

template <typename FuncType>
class TFunction;
template <typename FuncType>
class TUniqueFunction;
template <typename FuncType>
class TFunctionRef;

namespace UE::Core::Private::Function
{
	// Lets CCallableAs turn the wrappers themselves away, so that they go through their own copy,
	// move and conversion constructors instead of being nested as ordinary functors.
	template <typename T>
	inline constexpr bool TIsFunctionWrapper = false;
	template <typename T>
	inline constexpr bool TIsFunctionWrapper<TFunction<T>> = true;
	template <typename T>
	inline constexpr bool TIsFunctionWrapper<TUniqueFunction<T>> = true;
	template <typename T>
	inline constexpr bool TIsFunctionWrapper<TFunctionRef<T>> = true;

	// Uses std::invoke, so member pointers work as well as functors: for a member function pointer
	// the first argument is the object.
	template <typename ReturnType, typename FunctorType, typename... ArgTypes>
	ReturnType InvokeAs(FunctorType& Functor, ArgTypes&&... Args)
	{
		if constexpr (std::is_void_v<ReturnType>)
		{
			std::invoke(Functor, Forward<ArgTypes>(Args)...);
		}
		else
		{
			return std::invoke(Functor, Forward<ArgTypes>(Args)...);
		}
	}

	template <typename ReturnType, typename... ArgTypes>
	class ICallable
	{
	public:
		virtual ~ICallable() = default;
		virtual ReturnType Call(ArgTypes&&... Args) = 0;
		virtual ICallable* Clone() const = 0;
	};

	template <typename FunctorType, typename ReturnType, typename... ArgTypes>
	class TCallable final : public ICallable<ReturnType, ArgTypes...>
	{
	public:
		template <typename InFunctorType>
		explicit TCallable(InFunctorType&& InFunctor) : Functor(Forward<InFunctorType>(InFunctor))
		{
		}

		ReturnType Call(ArgTypes&&... Args) override { return InvokeAs<ReturnType>(Functor, Forward<ArgTypes>(Args)...); }

		ICallable<ReturnType, ArgTypes...>* Clone() const override
		{
			// Clone is virtual and so is compiled for move-only functors too; without this branch
			// they would not compile even if never copied.
			if constexpr (std::is_copy_constructible_v<FunctorType>)
			{
				return new TCallable(Functor);
			}
			else
			{
				// Only TUniqueFunction holds move-only functors, and it never copies.
				FDebug_FatalCheckFailed("copy of a move-only functor", __FILE__, __LINE__);
			}
		}

	private:
		FunctorType Functor;
	};

	/** The owning storage shared by TFunction and TUniqueFunction. */
	template <typename ReturnType, typename... ArgTypes>
	class TFunctionStorage
	{
	public:
		using CallableType = ICallable<ReturnType, ArgTypes...>;

		TFunctionStorage() = default;

		template <typename FunctorType>
		explicit TFunctionStorage(FunctorType&& Functor)
		{
			using DecayedType = std::decay_t<FunctorType>;
			// A null function or member pointer leaves the storage empty, so IsSet() gives false
			// rather than true for something that cannot be called. The test sits behind if
			// constexpr because a lambda with captures has no operator! to apply.
			if constexpr (std::is_pointer_v<DecayedType> || std::is_member_pointer_v<DecayedType>)
			{
				if (!Functor)
				{
					return;
				}
			}
			Callable = new TCallable<DecayedType, ReturnType, ArgTypes...>(Forward<FunctorType>(Functor));
		}

		TFunctionStorage(TFunctionStorage&& Other) noexcept : Callable(Exchange(Other.Callable, nullptr)) {}

		~TFunctionStorage() { delete Callable; }

		TFunctionStorage& operator=(TFunctionStorage&& Other) noexcept
		{
			// A self-move would otherwise delete the callable and then store its dangling address
			// again.
			if (this != &Other)
			{
				delete Callable;
				Callable = Exchange(Other.Callable, nullptr);
			}
			return *this;
		}

		// Copies the functor with its state: if a lambda counting in a by-value capture has
		// reached 2, the original and the copy each go on to 3 independently. Empty storage gives
		// an empty copy.
		TFunctionStorage Clone() const
		{
			TFunctionStorage Copy;
			Copy.Callable = Callable ? Callable->Clone() : nullptr;
			return Copy;
		}

		bool IsSet() const { return Callable != nullptr; }

		// Const covers only the pointer, so a mutable lambda can still change its captures through
		// a const wrapper.
		ReturnType Call(ArgTypes... Args) const
		{
			CoreCheck(Callable != nullptr, "call of an unbound function object");
			return Callable->Call(Forward<ArgTypes>(Args)...);
		}

	private:
		CallableType* Callable = nullptr;
	};

	// Tests the decayed type as an lvalue because that is how the stored copy is called. With a
	// void return any result is accepted and dropped; otherwise it must convert to ReturnType.
	template <typename FunctorType, typename ReturnType, typename... ArgTypes>
	concept CCallableAs =
	    !TIsFunctionWrapper<std::decay_t<FunctorType>> && std::is_invocable_v<std::decay_t<FunctorType>&, ArgTypes...> &&
	    (std::is_void_v<ReturnType> || std::is_convertible_v<std::invoke_result_t<std::decay_t<FunctorType>&, ArgTypes...>, ReturnType>);
}

/** A copyable owner of any callable with this signature. */
template <typename ReturnType, typename... ArgTypes>
class TFunction<ReturnType(ArgTypes...)>
{
public:
	TFunction() = default;

	TFunction(std::nullptr_t) {}

	// Requiring copy construction keeps move-only functors out at compile time, so the fatal
	// branch in TCallable::Clone is not reached from a TFunction.
	template <typename FunctorType>
	requires(UE::Core::Private::Function::CCallableAs<FunctorType, ReturnType, ArgTypes...>&&
	             std::is_copy_constructible_v<std::decay_t<FunctorType>>) TFunction(FunctorType&& Functor)
	    : Storage(Forward<FunctorType>(Functor))
	{
	}

	TFunction(const TFunction& Other) : Storage(Other.Storage.Clone()) {}

	TFunction(TFunction&& Other) noexcept = default;

	TFunction& operator=(const TFunction& Other)
	{
		if (this != &Other)
		{
			Storage = Other.Storage.Clone();
		}
		return *this;
	}

	TFunction& operator=(TFunction&& Other) noexcept = default;

	TFunction& operator=(std::nullptr_t)
	{
		Reset();
		return *this;
	}

	ReturnType operator()(ArgTypes... Args) const { return Storage.Call(Forward<ArgTypes>(Args)...); }
	explicit operator bool() const { return Storage.IsSet(); }
	bool IsSet() const { return Storage.IsSet(); }
	void Reset() { Storage = StorageType(); }

private:
	using StorageType = UE::Core::Private::Function::TFunctionStorage<ReturnType, ArgTypes...>;
	StorageType Storage;
};

/** A move-only owner of any callable with this signature, including move-only lambdas. */
template <typename ReturnType, typename... ArgTypes>
class TUniqueFunction<ReturnType(ArgTypes...)>
{
public:
	TUniqueFunction() = default;

	TUniqueFunction(std::nullptr_t) {}

	template <typename FunctorType>
	requires UE::Core::Private::Function::CCallableAs<FunctorType, ReturnType, ArgTypes...> TUniqueFunction(FunctorType&& Functor)
	    : Storage(Forward<FunctorType>(Functor))
	{
	}

	/** Takes over a TFunction's callable; an empty one gives an empty TUniqueFunction. */
	TUniqueFunction(TFunction<ReturnType(ArgTypes...)>&& Function)
	{
		// Tested first because wrapping an empty TFunction would give an object that reports
		// IsSet() and fails only when called.
		if (Function)
		{
			// The whole TFunction becomes the stored functor, so a call passes through two
			// storages.
			Storage = StorageType(MoveTemp(Function));
		}
	}

	TUniqueFunction(const TFunction<ReturnType(ArgTypes...)>& Function)
	{
		if (Function)
		{
			Storage = StorageType(Function);
		}
	}

	TUniqueFunction(TUniqueFunction&&) noexcept = default;
	TUniqueFunction& operator=(TUniqueFunction&&) noexcept = default;
	TUniqueFunction(const TUniqueFunction&) = delete;
	TUniqueFunction& operator=(const TUniqueFunction&) = delete;

	TUniqueFunction& operator=(std::nullptr_t)
	{
		Reset();
		return *this;
	}

	ReturnType operator()(ArgTypes... Args) const { return Storage.Call(Forward<ArgTypes>(Args)...); }
	explicit operator bool() const { return Storage.IsSet(); }
	bool IsSet() const { return Storage.IsSet(); }
	void Reset() { Storage = StorageType(); }

private:
	using StorageType = UE::Core::Private::Function::TFunctionStorage<ReturnType, ArgTypes...>;
	StorageType Storage;
};

/** Refers to a callable owned elsewhere; must not outlive it. Cheap to pass by value. */
template <typename ReturnType, typename... ArgTypes>
class TFunctionRef<ReturnType(ArgTypes...)>
{
public:
	// Stores the callable's own address. A temporary lambda therefore works as a function argument
	// but not for a TFunctionRef kept beyond that statement. Plain functions are excluded because
	// their address does not convert to void*; a function pointer variable is accepted.
	template <typename FunctorType>
	requires(!std::is_same_v<std::decay_t<FunctorType>, TFunctionRef> && !std::is_function_v<std::remove_reference_t<FunctorType>> &&
	         std::is_invocable_v<std::remove_reference_t<FunctorType>&, ArgTypes...>) TFunctionRef(FunctorType&& Functor)
	    : Callable(const_cast<void*>(static_cast<const void*>(&Functor))), Thunk(&CallThunk<std::remove_reference_t<FunctorType>>)
	{
	}

	TFunctionRef(const TFunctionRef&) = default;
	TFunctionRef& operator=(const TFunctionRef&) = delete;

	ReturnType operator()(ArgTypes... Args) const { return Thunk(Callable, Forward<ArgTypes>(Args)...); }

private:
	template <typename FunctorType>
	static ReturnType CallThunk(void* Callable, ArgTypes&&... Args)
	{
		// FunctorType keeps the const of the original callable, so the const_cast in the
		// constructor does not let a const functor be called as non-const.
		return UE::Core::Private::Function::InvokeAs<ReturnType>(*static_cast<FunctorType*>(Callable), Forward<ArgTypes>(Args)...);
	}

	void* Callable;
	ReturnType (*Thunk)(void*, ArgTypes&&...);
};
