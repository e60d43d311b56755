/*
 * Puts a typed C++ surface over script delegates that store an object and a function name. The
 * binding macros turn the text of a member function argument into a name and pass it, with the
 * pointer, to an __Internal_ method; the compiler checks the pointer's type there and only the
 * object and name go on to the base class. The DECLARE macros each make a class whose Broadcast or
 * Execute hands itself and its arguments to the wrapper generated for that line. Neither the
 * templates nor those classes add data members, so a delegate keeps the layout of its script base.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ScriptDelegates.h"

// Dynamic (reflected) delegates. Each DECLARE_DYNAMIC_* line also expands the header tool's
// <FileId>_<Line>_DELEGATE macro, which defines the parameter block and the
// <DelegateName>_DelegateWrapper that fills it and calls ProcessDelegate or ProcessMulticastDelegate.

namespace UE::Delegates::Private
{
	// "&UMyClass::OnHit" -> "OnHit": what the engine binds by.
	COREUOBJECT_API FName GetTrimmedMemberFunctionName(const TCHAR* InMacroFunctionName);
}

#ifndef STATIC_FUNCTION_FNAME
// The guard lets a definition made before this header stand. The binding macros expand this one
// where they are used, so the definition in force at that point is the one that counts. Any
// replacement must still give an FName, the last parameter of the __Internal_ methods.
#define STATIC_FUNCTION_FNAME(str) UE::Delegates::Private::GetTrimmedMemberFunctionName(str)
#endif

// The typed face of a single-cast dynamic delegate; member functions bind by name.
template <typename RetValType, typename... ParamTypes>
class TBaseDynamicDelegate : public FScriptDelegate
{
public:
	// The unnamed member pointer is there for the compiler only. RetValType and ParamTypes are
	// fixed by the delegate, so for TBaseDynamicDelegate<void, int32> a void OnHit(int32) is
	// accepted, while OnHit(float) or a const member function fails to compile. The pointer's
	// value is dropped; the call is later made through the name.
	template <class UserClass>
	void __Internal_BindDynamic(UserClass* InUserObject, RetValType (UserClass::*)(ParamTypes...), FName InFunctionName)
	{
		// The lookup goes through reflection, so the function must be a UFUNCTION; the type check
		// above does not test for that. The delegate holds one binding, and binding again replaces
		// the earlier one.
		BindUFunction(InUserObject, InFunctionName);
	}
};

// The typed face of a multicast dynamic delegate.
template <typename RetValType, typename... ParamTypes>
class TBaseDynamicMulticastDelegate : public FMulticastScriptDelegate
{
public:
	// UserClass is deduced from the object and from the member pointer, and the two results must
	// be the same class. Passing a UDerived* with &UBase::OnHit therefore fails to compile until
	// the object is cast to UBase*.
	template <class UserClass>
	void __Internal_AddDynamic(UserClass* InUserObject, RetValType (UserClass::*)(ParamTypes...), FName InFunctionName)
	{
		// AddUnique keeps one entry for an object and function name, so adding OnHit twice for the
		// same object still gives one call per broadcast, and one removal is enough to undo both
		// adds.
		AddUnique(MakeDelegate(InUserObject, InFunctionName));
	}
	// Has the same effect as __Internal_AddDynamic, since both go through AddUnique; callers may
	// use either without changing how often a handler runs.
	template <class UserClass>
	void __Internal_AddUniqueDynamic(UserClass* InUserObject, RetValType (UserClass::*)(ParamTypes...), FName InFunctionName)
	{
		// Uniqueness is judged on the pair. Objects A and B can both add OnHit, which gives two
		// entries, and A adding OnHit and then OnDrop also gives two.
		AddUnique(MakeDelegate(InUserObject, InFunctionName));
	}
	// The member pointer takes part in the type check alone, as it does when adding, so a handler
	// whose signature could not have been added cannot be named for removal either.
	template <class UserClass>
	void __Internal_RemoveDynamic(UserClass* InUserObject, RetValType (UserClass::*)(ParamTypes...), FName InFunctionName)
	{
		// The base matches on object and name directly, so no temporary delegate is built.
		// Removing a pair that was never added leaves the list as it was.
		Remove(InUserObject, InFunctionName);
	}
	// Being const, it can be asked through a const delegate, unlike the add and remove methods,
	// which change the list.
	template <class UserClass>
	bool __Internal_IsAlreadyBound(UserClass* InUserObject, RetValType (UserClass::*)(ParamTypes...), FName InFunctionName) const
	{
		// True for the exact pair only: with OnHit bound for object A, asking about A's OnDrop or
		// B's OnHit gives false.
		return Contains(InUserObject, InFunctionName);
	}

private:
	// Takes a plain UObject*, so the typed callers convert their UserClass* on the way in.
	// UserClass must therefore derive from UObject and be fully defined where the macro is used; a
	// forward declaration is not enough for the conversion.
	static FScriptDelegate MakeDelegate(UObject* InUserObject, FName InFunctionName)
	{
		FScriptDelegate Delegate;
		// The delegate is filled before it is returned because AddUnique compares its object and
		// name with the entries already held.
		Delegate.BindUFunction(InUserObject, InFunctionName);
		return Delegate;
	}
};

// OnHit.AddDynamic(this, &UMyClass::HandleHit) becomes OnHit.__Internal_AddDynamic(this,
// &UMyClass::HandleHit, <name>), where the name comes from the text "&UMyClass::HandleHit" and
// ends up as "HandleHit". Because # uses the argument as it is spelled, the function has to be
// written out in place: a variable holding the pointer would yield the variable's own name.
#define AddDynamic(UserObject, FuncName) __Internal_AddDynamic(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
// Like its neighbours this is a function-like macro, which ignores scope. Any call of that name
// with two arguments, on any class, is rewritten once this header is included, so other types
// should not use these names for their own methods.
#define AddUniqueDynamic(UserObject, FuncName) __Internal_AddUniqueDynamic(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
// The name is derived from the text again, and trimming drops the class part. The entry is picked
// by the object and "HandleHit" alone, so pass the same object that was used to add it.
#define RemoveDynamic(UserObject, FuncName) __Internal_RemoveDynamic(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
// Expands to a bool expression. It is not needed as a guard before AddDynamic, because adding a
// pair that is already present changes nothing.
#define IsAlreadyBound(UserObject, FuncName) __Internal_IsAlreadyBound(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
// Works on single-cast delegates only, since just TBaseDynamicDelegate has the method it expands
// to. The add, remove and query macros in turn need a multicast one; using the wrong kind fails to
// compile.
#define BindDynamic(UserObject, FuncName) __Internal_BindDynamic(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))

// The header tool's wrapper of a single-cast delegate takes (const FScriptDelegate&, parameters...)
// and calls ProcessDelegate(&Parms); a multicast one takes const FMulticastScriptDelegate&.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName)                                                                                   \
	BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _DELEGATE)                                                                            \
	class DelegateName : public TBaseDynamicMulticastDelegate<void>                                                                        \
	{                                                                                                                                      \
	public:                                                                                                                                \
		void Broadcast() const { DelegateName##_DelegateWrapper(*this); }                                                                  \
	};

// T1 is the type and N1 the parameter name, passed as separate macro arguments. A type with a bare
// comma, such as TMap<int32, float>, would be split in two and shift the rest, so give it an alias
// first.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(DelegateName, T1, N1)                                                                  \
	BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _DELEGATE)                                                                            \
	class DelegateName : public TBaseDynamicMulticastDelegate<void, T1>                                                                    \
	{                                                                                                                                      \
	public:                                                                                                                                \
		void Broadcast(T1 N1) const { DelegateName##_DelegateWrapper(*this, N1); }                                                         \
	};

// __LINE__ is the line where the macro is used, which makes the generated macro's name depend on
// position. Moving a declaration calls for the header tool to run again, and two declarations
// cannot share a line because both would ask for the same generated macro.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(DelegateName, T1, N1, T2, N2)                                                         \
	BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _DELEGATE)                                                                            \
	class DelegateName : public TBaseDynamicMulticastDelegate<void, T1, T2>                                                                \
	{                                                                                                                                      \
	public:                                                                                                                                \
		void Broadcast(T1 N1, T2 N2) const { DelegateName##_DelegateWrapper(*this, N1, N2); }                                              \
	};

// The types go unchanged into the template's parameter list, and handlers must match them exactly.
// If T1 is const FString&, a handler taking FString by value is refused when it is added.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(DelegateName, T1, N1, T2, N2, T3, N3)                                               \
	BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _DELEGATE)                                                                            \
	class DelegateName : public TBaseDynamicMulticastDelegate<void, T1, T2, T3>                                                            \
	{                                                                                                                                      \
	public:                                                                                                                                \
		void Broadcast(T1 N1, T2 N2, T3 N3) const { DelegateName##_DelegateWrapper(*this, N1, N2, N3); }                                   \
	};

// The generated macro has to expand ahead of the class because Broadcast's body names the wrapper,
// which must be declared by then. The wrapper can come first since it takes the script base by
// reference and needs no knowledge of DelegateName.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4)                                        \
	BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _DELEGATE)                                                                            \
	class DelegateName : public TBaseDynamicMulticastDelegate<void, T1, T2, T3, T4>                                                        \
	{                                                                                                                                      \
	public:                                                                                                                                \
		void Broadcast(T1 N1, T2 N2, T3 N3, T4 N4) const { DelegateName##_DelegateWrapper(*this, N1, N2, N3, N4); }                        \
	};

// Execute goes straight to the wrapper without testing for a binding, so use it where one is known
// to exist. ExecuteIfBound tests first and returns false without calling anything when unbound.
// The return type is void here and in the variants with parameters, so a handler that returns a
// value does not match.
#define DECLARE_DYNAMIC_DELEGATE(DelegateName)                                                                                             \
	BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _DELEGATE)                                                                            \
	class DelegateName : public TBaseDynamicDelegate<void>                                                                                 \
	{                                                                                                                                      \
	public:                                                                                                                                \
		void Execute() const { DelegateName##_DelegateWrapper(*this); }                                                                    \
		bool ExecuteIfBound() const                                                                                                        \
		{                                                                                                                                  \
			if (!IsBound())                                                                                                                \
			{                                                                                                                              \
				return false;                                                                                                              \
			}                                                                                                                              \
			Execute();                                                                                                                     \
			return true;                                                                                                                   \
		}                                                                                                                                  \
	};

// ExecuteIfBound passes N1 on by name, as an lvalue. A by-value T1 is thus copied again into
// Execute, and a move-only type does not compile; a const reference type avoids that extra copy.
#define DECLARE_DYNAMIC_DELEGATE_OneParam(DelegateName, T1, N1)                                                                            \
	BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _DELEGATE)                                                                            \
	class DelegateName : public TBaseDynamicDelegate<void, T1>                                                                             \
	{                                                                                                                                      \
	public:                                                                                                                                \
		void Execute(T1 N1) const { DelegateName##_DelegateWrapper(*this, N1); }                                                           \
		bool ExecuteIfBound(T1 N1) const                                                                                                   \
		{                                                                                                                                  \
			if (!IsBound())                                                                                                                \
			{                                                                                                                              \
				return false;                                                                                                              \
			}                                                                                                                              \
			Execute(N1);                                                                                                                   \
			return true;                                                                                                                   \
		}                                                                                                                                  \
	};

// With int32 and float as the types, ExecuteIfBound(7, 2.5f) on a bound delegate calls Execute(7,
// 2.5f) and returns true. On an unbound one it returns false, and the arguments, already evaluated
// by the caller, are discarded.
#define DECLARE_DYNAMIC_DELEGATE_TwoParams(DelegateName, T1, N1, T2, N2)                                                                   \
	BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _DELEGATE)                                                                            \
	class DelegateName : public TBaseDynamicDelegate<void, T1, T2>                                                                         \
	{                                                                                                                                      \
	public:                                                                                                                                \
		void Execute(T1 N1, T2 N2) const { DelegateName##_DelegateWrapper(*this, N1, N2); }                                                \
		bool ExecuteIfBound(T1 N1, T2 N2) const                                                                                            \
		{                                                                                                                                  \
			if (!IsBound())                                                                                                                \
			{                                                                                                                              \
				return false;                                                                                                              \
			}                                                                                                                              \
			Execute(N1, N2);                                                                                                               \
			return true;                                                                                                                   \
		}                                                                                                                                  \
	};

// The bool tells whether a call was attempted, not what the handler did: true follows Execute
// whatever happened inside it. Results have to travel some other way, since Execute returns
// nothing.
#define DECLARE_DYNAMIC_DELEGATE_ThreeParams(DelegateName, T1, N1, T2, N2, T3, N3)                                                         \
	BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _DELEGATE)                                                                            \
	class DelegateName : public TBaseDynamicDelegate<void, T1, T2, T3>                                                                     \
	{                                                                                                                                      \
	public:                                                                                                                                \
		void Execute(T1 N1, T2 N2, T3 N3) const { DelegateName##_DelegateWrapper(*this, N1, N2, N3); }                                     \
		bool ExecuteIfBound(T1 N1, T2 N2, T3 N3) const                                                                                     \
		{                                                                                                                                  \
			if (!IsBound())                                                                                                                \
			{                                                                                                                              \
				return false;                                                                                                              \
			}                                                                                                                              \
			Execute(N1, N2, N3);                                                                                                           \
			return true;                                                                                                                   \
		}                                                                                                                                  \
	};

// A variant with more parameters has to extend the template arguments, the signatures of Execute
// and ExecuteIfBound, and both forwarding calls together, in the same order. The wrapper receives
// its arguments by position, so swapping two of convertible types, such as int32 and float, could
// compile and deliver the wrong values.
#define DECLARE_DYNAMIC_DELEGATE_FourParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4)                                                  \
	BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _DELEGATE)                                                                            \
	class DelegateName : public TBaseDynamicDelegate<void, T1, T2, T3, T4>                                                                 \
	{                                                                                                                                      \
	public:                                                                                                                                \
		void Execute(T1 N1, T2 N2, T3 N3, T4 N4) const { DelegateName##_DelegateWrapper(*this, N1, N2, N3, N4); }                          \
		bool ExecuteIfBound(T1 N1, T2 N2, T3 N3, T4 N4) const                                                                              \
		{                                                                                                                                  \
			if (!IsBound())                                                                                                                \
			{                                                                                                                              \
				return false;                                                                                                              \
			}                                                                                                                              \
			Execute(N1, N2, N3, N4);                                                                                                       \
			return true;                                                                                                                   \
		}                                                                                                                                  \
	};
