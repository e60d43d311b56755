#pragma once

#include "CoreTypes.h"
#include "Delegates/DelegateObjectHooks.h"
#include "Delegates/IDelegateInstance.h"
#include "Templates/SharedPointer.h"
#include "Templates/UnrealTemplate.h"
#include "UObject/NameTypes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <new>
#include <tuple>
#include <type_traits>

// What a delegate is bound to. Every kind of binding is one functor plus a lifetime rule that
// says whether the target may still be called: always (lambdas, raw pointers, functions), while a
// weak shared pointer pins (BindSP), or while the object system says the object lives (BindUObject,
// BindUFunction, BindWeakLambda).

namespace UE::Delegates::Private
{
	template <typename FuncType>
	class IDelegateInstance;

	/** One binding, type-erased. Instances are owned by exactly one delegate. */
	template <typename ReturnType, typename... ArgTypes>
	class IDelegateInstance<ReturnType(ArgTypes...)>
	{
	public:
		explicit IDelegateInstance(const void* InObject) : Object(InObject), Handle(FDelegateHandle::GenerateNewHandle) {}

		virtual ~IDelegateInstance() = default;

		/** Whether the target may be called now. */
		virtual bool IsSafeToExecute() const = 0;
		/** Calls the target; only after IsSafeToExecute said yes. */
		virtual ReturnType Execute(ArgTypes... Args) const = 0;
		/** A copy with the same handle. */
		virtual IDelegateInstance* Clone() const = 0;

		/** The object the binding is tied to (null for lambdas and functions), compared by RemoveAll. */
		const void* GetObject() const { return Object; }
		FDelegateHandle GetHandle() const { return Handle; }

	protected:
		IDelegateInstance(const IDelegateInstance&) = default;

	private:
		const void* Object;
		FDelegateHandle Handle;
	};

	/** Always callable. */
	struct FNoLifetime
	{
		bool IsAlive() const { return true; }
		struct FScope
		{
		};
		FScope Pin() const { return {}; }
	};

	/** Callable while the object system reports the object alive. */
	struct FObjectLifetime
	{
		const void* Object;

		bool IsAlive() const { return FDelegateObjectHooks::IsObjectAlive && FDelegateObjectHooks::IsObjectAlive(Object); }
		struct FScope
		{
		};
		FScope Pin() const { return {}; }
	};

	/** Callable while a weak pointer pins; the object is kept alive for the length of the call. */
	template <typename ObjectType, ESPMode Mode>
	struct TSharedLifetime
	{
		TWeakPtr<ObjectType, Mode> Object;

		bool IsAlive() const { return Object.IsValid(); }
		TSharedPtr<ObjectType, Mode> Pin() const { return Object.Pin(); }
	};

	template <typename FunctorType, typename LifetimeType, typename ReturnType, typename... ArgTypes>
	class TDelegateInstance final : public IDelegateInstance<ReturnType(ArgTypes...)>
	{
	public:
		using Super = IDelegateInstance<ReturnType(ArgTypes...)>;

		TDelegateInstance(const void* InObject, FunctorType&& InFunctor, LifetimeType&& InLifetime)
		    : Super(InObject), Functor(MoveTemp(InFunctor)), Lifetime(MoveTemp(InLifetime))
		{
		}

		bool IsSafeToExecute() const override { return Lifetime.IsAlive(); }

		ReturnType Execute(ArgTypes... Args) const override
		{
			const auto Scope = Lifetime.Pin();
			(void)Scope;
			if constexpr (std::is_void_v<ReturnType>)
			{
				std::invoke(Functor, Forward<ArgTypes>(Args)...);
			}
			else
			{
				return std::invoke(Functor, Forward<ArgTypes>(Args)...);
			}
		}

		Super* Clone() const override { return new TDelegateInstance(*this); }

	private:
		TDelegateInstance(const TDelegateInstance&) = default;

		mutable FunctorType Functor;
		LifetimeType Lifetime;
	};

	/** Calls Callable with the delegate's arguments followed by the stored payload values. */
	template <typename CallableType, typename... PayloadTypes>
	auto BindPayload(CallableType&& Callable, PayloadTypes&&... Payload)
	{
		return [Callable = Forward<CallableType>(Callable),
		        PayloadTuple = std::make_tuple(Forward<PayloadTypes>(Payload)...)](auto&&... Args) mutable -> decltype(auto)
		{
			return std::apply([&](auto&... Values) -> decltype(auto)
			                  { return std::invoke(Callable, Forward<decltype(Args)>(Args)..., Values...); },
			                  PayloadTuple);
		};
	}

	/** Calls a member function on a fixed object, with payload. */
	template <typename ObjectType, typename MethodType, typename... PayloadTypes>
	auto BindMethod(ObjectType* Object, MethodType Method, PayloadTypes&&... Payload)
	{
		return [Object, Method, PayloadTuple = std::make_tuple(Forward<PayloadTypes>(Payload)...)](auto&&... Args) mutable -> decltype(auto)
		{
			return std::apply([&](auto&... Values) -> decltype(auto)
			                  { return std::invoke(Method, Object, Forward<decltype(Args)>(Args)..., Values...); },
			                  PayloadTuple);
		};
	}

	constexpr SIZE_T AlignUp(SIZE_T Value, SIZE_T Alignment)
	{
		return (Value + Alignment - 1) / Alignment * Alignment;
	}

	/** Offsets of each type laid out as the members of a C structure, and that structure's size. */
	template <typename... Types>
	struct TParamsLayout
	{
		static constexpr std::array<SIZE_T, sizeof...(Types)> ComputeOffsets()
		{
			std::array<SIZE_T, sizeof...(Types)> Offsets{};
			SIZE_T Offset = 0;
			SIZE_T Index = 0;
			((Offset = AlignUp(Offset, alignof(Types)), Offsets[Index++] = Offset, Offset += sizeof(Types)), ...);
			return Offsets;
		}

		static constexpr SIZE_T ComputeSize()
		{
			SIZE_T Offset = 0;
			((Offset = AlignUp(Offset, alignof(Types)) + sizeof(Types)), ...);
			return std::max<SIZE_T>(AlignUp(Offset, Alignment), 1);
		}

		static constexpr SIZE_T Alignment = std::max({alignof(std::max_align_t), alignof(Types)...});
		static constexpr std::array<SIZE_T, sizeof...(Types)> Offsets = ComputeOffsets();
		static constexpr SIZE_T Size = ComputeSize();
	};

	/**
	 * Calls a reflected function by name: copies the arguments into a parameter block laid out as
	 * the reflected function's parameter structure, calls through the object hook, copies back
	 * by-reference parameters and returns the return value.
	 */
	template <typename ReturnType, typename... ArgTypes>
	class TUFunctionCall
	{
	public:
		TUFunctionCall(void* InObject, FName InFunctionName) : Object(InObject), FunctionName(InFunctionName) {}

		ReturnType operator()(ArgTypes... Args) const { return Call(std::index_sequence_for<ArgTypes...>(), Args...); }

		bool CanCall() const
		{
			return FDelegateObjectHooks::CallFunctionByName &&
			       (!FDelegateObjectHooks::HasFunction || FDelegateObjectHooks::HasFunction(Object, FunctionName));
		}

	private:
		using ReturnSlotType = std::conditional_t<std::is_void_v<ReturnType>, std::tuple<>, std::decay_t<ReturnType>>;
		using Layout = std::conditional_t<std::is_void_v<ReturnType>, TParamsLayout<std::decay_t<ArgTypes>...>,
		                                  TParamsLayout<std::decay_t<ArgTypes>..., ReturnSlotType>>;

		template <std::size_t Index>
		using TArgType = std::tuple_element_t<Index, std::tuple<ArgTypes...>>;

		template <std::size_t... Indices>
		ReturnType Call(std::index_sequence<Indices...>, ArgTypes&... Args) const
		{
			alignas(Layout::Alignment) unsigned char Params[Layout::Size];
			(new (Params + Layout::Offsets[Indices]) std::decay_t<ArgTypes>(Args), ...);
			ReturnSlotType* ReturnSlot = nullptr;
			if constexpr (!std::is_void_v<ReturnType>)
			{
				ReturnSlot = new (Params + Layout::Offsets[sizeof...(ArgTypes)]) ReturnSlotType();
			}
			FDelegateObjectHooks::CallFunctionByName(Object, FunctionName, Params);
			(CopyBack<Indices>(Params, Args), ...);
			(DestroyAt<std::decay_t<ArgTypes>>(Params + Layout::Offsets[Indices]), ...);
			if constexpr (!std::is_void_v<ReturnType>)
			{
				ReturnSlotType Result = MoveTemp(*ReturnSlot);
				ReturnSlot->~ReturnSlotType();
				return Result;
			}
		}

		template <typename T>
		static void DestroyAt(unsigned char* Address)
		{
			std::launder(reinterpret_cast<T*>(Address))->~T();
		}

		/** A parameter taken by non-constant reference is an output: the callee's value comes back. */
		template <std::size_t Index, typename ArgType>
		static void CopyBack(unsigned char* Params, ArgType& Arg)
		{
			using DeclaredType = TArgType<Index>;
			if constexpr (std::is_lvalue_reference_v<DeclaredType> && !std::is_const_v<std::remove_reference_t<DeclaredType>>)
			{
				Arg = *std::launder(reinterpret_cast<std::decay_t<DeclaredType>*>(Params + Layout::Offsets[Index]));
			}
		}

		void* Object;
		FName FunctionName;
	};

	/** Callable while the object lives and the object system can call the named function. */
	template <typename ReturnType, typename... ArgTypes>
	struct TUFunctionLifetime
	{
		FObjectLifetime ObjectLifetime;
		TUFunctionCall<ReturnType, ArgTypes...> Call;

		bool IsAlive() const { return ObjectLifetime.IsAlive() && Call.CanCall(); }
		FObjectLifetime::FScope Pin() const { return {}; }
	};
}
