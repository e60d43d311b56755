#pragma once

#include "CoreTypes.h"
#include "Delegates/DelegateInstancesImpl.h"
#include "Delegates/IDelegateInstance.h"
#include "Templates/CoreChecks.h"
#include "Templates/SharedPointer.h"
#include "Templates/UnrealTemplate.h"
#include "UObject/NameTypes.h"

#include <cstddef>
#include <type_traits>

template <typename FuncType>
class TDelegate;

/**
 * A single-cast delegate: at most one target, called with Execute. Copies are independent and
 * keep the same handle. A binding to an object that has gone (a released shared object, a
 * destroyed UObject) makes the delegate unbound; it is never called.
 */
template <typename ReturnType, typename... ArgTypes>
class TDelegate<ReturnType(ArgTypes...)>
{
	using InstanceType = UE::Delegates::Private::IDelegateInstance<ReturnType(ArgTypes...)>;

public:
	using FuncType = ReturnType(ArgTypes...);
	using RetValType = ReturnType;

	TDelegate() = default;

	TDelegate(std::nullptr_t) {}

	TDelegate(const TDelegate& Other) : Instance(Other.Instance ? Other.Instance->Clone() : nullptr) {}

	TDelegate(TDelegate&& Other) noexcept : Instance(Exchange(Other.Instance, nullptr)) {}

	~TDelegate() { delete Instance; }

	TDelegate& operator=(const TDelegate& Other)
	{
		if (this != &Other)
		{
			InstanceType* Copy = Other.Instance ? Other.Instance->Clone() : nullptr;
			delete Exchange(Instance, Copy);
		}
		return *this;
	}

	TDelegate& operator=(TDelegate&& Other) noexcept
	{
		if (this != &Other)
		{
			delete Exchange(Instance, Exchange(Other.Instance, nullptr));
		}
		return *this;
	}

	// Creation. Extra arguments after the target are stored and passed after the call's own.

	template <typename FunctorType, typename... PayloadTypes>
	[[nodiscard]] static TDelegate CreateLambda(FunctorType&& Functor, PayloadTypes&&... Payload)
	{
		return Make(nullptr, UE::Delegates::Private::BindPayload(Forward<FunctorType>(Functor), Forward<PayloadTypes>(Payload)...),
		            UE::Delegates::Private::FNoLifetime());
	}

	template <typename FunctionType, typename... PayloadTypes>
	[[nodiscard]] static TDelegate CreateStatic(FunctionType* Function, PayloadTypes&&... Payload)
	{
		CoreCheck(Function != nullptr, "CreateStatic given a null function");
		return Make(nullptr, UE::Delegates::Private::BindPayload(Function, Forward<PayloadTypes>(Payload)...),
		            UE::Delegates::Private::FNoLifetime());
	}

	/** Binds a plain object; the caller must unbind before the object goes. */
	template <typename ObjectType, typename MethodType, typename... PayloadTypes>
	[[nodiscard]] static TDelegate CreateRaw(ObjectType* Object, MethodType Method, PayloadTypes&&... Payload)
	{
		CoreCheck(Object != nullptr, "CreateRaw given a null object");
		return Make(Object, UE::Delegates::Private::BindMethod(Object, Method, Forward<PayloadTypes>(Payload)...),
		            UE::Delegates::Private::FNoLifetime());
	}

	/** Binds a shared object weakly: unbound once the object is released, kept alive during a call. */
	template <typename ObjectType, ESPMode Mode, typename MethodType, typename... PayloadTypes>
	[[nodiscard]] static TDelegate CreateSP(const TSharedRef<ObjectType, Mode>& Object, MethodType Method, PayloadTypes&&... Payload)
	{
		ObjectType* Raw = &Object.Get();
		return Make(Raw, UE::Delegates::Private::BindMethod(Raw, Method, Forward<PayloadTypes>(Payload)...),
		            UE::Delegates::Private::TSharedLifetime<ObjectType, Mode>{TWeakPtr<ObjectType, Mode>(Object)});
	}

	template <typename ObjectType, ESPMode Mode, typename MethodType, typename... PayloadTypes>
	[[nodiscard]] static TDelegate CreateSP(const TSharedPtr<ObjectType, Mode>& Object, MethodType Method, PayloadTypes&&... Payload)
	{
		return CreateSP(Object.ToSharedRef(), Method, Forward<PayloadTypes>(Payload)...);
	}

	/** For an object that derives from TSharedFromThis and is owned by a shared pointer. */
	template <typename ObjectType, typename MethodType, typename... PayloadTypes>
	[[nodiscard]] static TDelegate CreateSP(ObjectType* Object, MethodType Method, PayloadTypes&&... Payload)
	{
		CoreCheck(Object != nullptr, "CreateSP given a null object");
		return CreateSP(StaticCastSharedRef<ObjectType>(Object->AsShared()), Method, Forward<PayloadTypes>(Payload)...);
	}

	template <typename ObjectType, typename MethodType, typename... PayloadTypes>
	[[nodiscard]] static TDelegate CreateThreadSafeSP(ObjectType&& Object, MethodType Method, PayloadTypes&&... Payload)
	{
		return CreateSP(Forward<ObjectType>(Object), Method, Forward<PayloadTypes>(Payload)...);
	}

	/** Binds a UObject's member function; unbound once the object system reports the object gone. */
	template <typename ObjectType, typename MethodType, typename... PayloadTypes>
	[[nodiscard]] static TDelegate CreateUObject(ObjectType* Object, MethodType Method, PayloadTypes&&... Payload)
	{
		CoreCheck(Object != nullptr, "CreateUObject given a null object");
		return Make(Object, UE::Delegates::Private::BindMethod(Object, Method, Forward<PayloadTypes>(Payload)...),
		            UE::Delegates::Private::FObjectLifetime{Object});
	}

	/** Binds a UObject's reflected function by name, called through the object system. */
	template <typename ObjectType>
	[[nodiscard]] static TDelegate CreateUFunction(ObjectType* Object, const FName& FunctionName)
	{
		CoreCheck(Object != nullptr, "CreateUFunction given a null object");
		using CallType = UE::Delegates::Private::TUFunctionCall<ReturnType, ArgTypes...>;
		void* Address = const_cast<void*>(static_cast<const void*>(Object));
		return Make(Object, CallType(Address, FunctionName),
		            UE::Delegates::Private::TUFunctionLifetime<ReturnType, ArgTypes...>{{Object}, CallType(Address, FunctionName)});
	}

	/** A lambda that counts as bound only while the UObject lives. */
	template <typename ObjectType, typename FunctorType, typename... PayloadTypes>
	[[nodiscard]] static TDelegate CreateWeakLambda(ObjectType* Object, FunctorType&& Functor, PayloadTypes&&... Payload)
	{
		CoreCheck(Object != nullptr, "CreateWeakLambda given a null object");
		return Make(Object, UE::Delegates::Private::BindPayload(Forward<FunctorType>(Functor), Forward<PayloadTypes>(Payload)...),
		            UE::Delegates::Private::FObjectLifetime{Object});
	}

	// Binding: the same as assigning the matching Create call.

	template <typename... BindArgTypes>
	void BindLambda(BindArgTypes&&... Args)
	{
		*this = CreateLambda(Forward<BindArgTypes>(Args)...);
	}
	template <typename... BindArgTypes>
	void BindStatic(BindArgTypes&&... Args)
	{
		*this = CreateStatic(Forward<BindArgTypes>(Args)...);
	}
	template <typename... BindArgTypes>
	void BindRaw(BindArgTypes&&... Args)
	{
		*this = CreateRaw(Forward<BindArgTypes>(Args)...);
	}
	template <typename... BindArgTypes>
	void BindSP(BindArgTypes&&... Args)
	{
		*this = CreateSP(Forward<BindArgTypes>(Args)...);
	}
	template <typename... BindArgTypes>
	void BindThreadSafeSP(BindArgTypes&&... Args)
	{
		*this = CreateThreadSafeSP(Forward<BindArgTypes>(Args)...);
	}
	template <typename... BindArgTypes>
	void BindUObject(BindArgTypes&&... Args)
	{
		*this = CreateUObject(Forward<BindArgTypes>(Args)...);
	}
	template <typename... BindArgTypes>
	void BindUFunction(BindArgTypes&&... Args)
	{
		*this = CreateUFunction(Forward<BindArgTypes>(Args)...);
	}
	template <typename... BindArgTypes>
	void BindWeakLambda(BindArgTypes&&... Args)
	{
		*this = CreateWeakLambda(Forward<BindArgTypes>(Args)...);
	}

	void Unbind() { delete Exchange(Instance, nullptr); }

	// Queries and calls

	/** Whether there is a target and it may be called now. */
	bool IsBound() const { return Instance && Instance->IsSafeToExecute(); }

	bool IsBoundToObject(const void* Object) const { return Instance && Object && Instance->GetObject() == Object; }

	FDelegateHandle GetHandle() const { return Instance ? Instance->GetHandle() : FDelegateHandle(); }

	/** Calls the target; calling an unbound delegate is a fatal error. */
	ReturnType Execute(ArgTypes... Args) const
	{
		CoreCheck(IsBound(), "Execute called on an unbound delegate");
		return Instance->Execute(Forward<ArgTypes>(Args)...);
	}

	/** Calls the target if bound; returns whether it was called. */
	bool ExecuteIfBound(ArgTypes... Args) const requires std::is_void_v<ReturnType>
	{
		if (!IsBound())
		{
			return false;
		}
		Instance->Execute(Forward<ArgTypes>(Args)...);
		return true;
	}

	/** The binding itself, for the multicast delegate that holds this one. */
	InstanceType* GetDelegateInstanceProtected() const { return Instance; }

private:
	template <typename FunctorType, typename LifetimeType>
	static TDelegate Make(const void* Object, FunctorType&& Functor, LifetimeType&& Lifetime)
	{
		using ConcreteType =
		    UE::Delegates::Private::TDelegateInstance<std::decay_t<FunctorType>, std::decay_t<LifetimeType>, ReturnType, ArgTypes...>;
		TDelegate Result;
		std::decay_t<FunctorType> FunctorCopy(Forward<FunctorType>(Functor));
		std::decay_t<LifetimeType> LifetimeCopy(Forward<LifetimeType>(Lifetime));
		Result.Instance = new ConcreteType(Object, MoveTemp(FunctorCopy), MoveTemp(LifetimeCopy));
		return Result;
	}

	InstanceType* Instance = nullptr;
};
