/*
 * Turns a signature written as macro arguments into a typedef of TDelegate or TMulticastDelegate
 * over a function type such as void(int32). The preprocessor does all the work here, and binding
 * and calling belong to those two templates, which the includes supply. The macros differ just in
 * return type and parameter count. Since a typedef creates no new type, two delegate names
 * declared with the same signature are interchangeable and cannot tell overloads apart.
 */
#pragma once

// Non-dynamic delegates: the declaration macros, and the single-cast and multicast types they
// name. Bindings to UObjects reach the object system through FDelegateObjectHooks (see
// DelegateObjectHooks.h). Dynamic, reflected delegates live in the object module.

#include "CoreTypes.h"
#include "Delegates/DelegateObjectHooks.h"
#include "Delegates/DelegateSignatureImpl.h"
#include "Delegates/IDelegateInstance.h"
#include "Delegates/MulticastDelegate.h"

// The expansion carries its own semicolon. Inside a class the typedef becomes a member of that
// class and follows its access rules.
#define DECLARE_DELEGATE(DelegateName) typedef TDelegate<void()> DelegateName;
// DECLARE_DELEGATE_OneParam(FOnHit, int32) becomes typedef TDelegate<void(int32)> FOnHit. A type
// with a bare comma, such as TMap<int32, float>, would be split into two macro arguments, so give
// it an alias first.
#define DECLARE_DELEGATE_OneParam(DelegateName, Param1Type) typedef TDelegate<void(Param1Type)> DelegateName;
#define DECLARE_DELEGATE_TwoParams(DelegateName, Param1Type, Param2Type) typedef TDelegate<void(Param1Type, Param2Type)> DelegateName;
#define DECLARE_DELEGATE_ThreeParams(DelegateName, Param1Type, Param2Type, Param3Type)                                                     \
	typedef TDelegate<void(Param1Type, Param2Type, Param3Type)> DelegateName;
#define DECLARE_DELEGATE_FourParams(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type)                                          \
	typedef TDelegate<void(Param1Type, Param2Type, Param3Type, Param4Type)> DelegateName;
#define DECLARE_DELEGATE_FiveParams(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type)                              \
	typedef TDelegate<void(Param1Type, Param2Type, Param3Type, Param4Type, Param5Type)> DelegateName;

// The return type comes before the delegate's name: (bool, FCanOpen, int32) passed to the OneParam
// form gives TDelegate<bool(int32)>.
#define DECLARE_DELEGATE_RetVal(ReturnType, DelegateName) typedef TDelegate<ReturnType()> DelegateName;
#define DECLARE_DELEGATE_RetVal_OneParam(ReturnType, DelegateName, Param1Type) typedef TDelegate<ReturnType(Param1Type)> DelegateName;
#define DECLARE_DELEGATE_RetVal_TwoParams(ReturnType, DelegateName, Param1Type, Param2Type)                                                \
	typedef TDelegate<ReturnType(Param1Type, Param2Type)> DelegateName;
#define DECLARE_DELEGATE_RetVal_ThreeParams(ReturnType, DelegateName, Param1Type, Param2Type, Param3Type)                                  \
	typedef TDelegate<ReturnType(Param1Type, Param2Type, Param3Type)> DelegateName;
#define DECLARE_DELEGATE_RetVal_FourParams(ReturnType, DelegateName, Param1Type, Param2Type, Param3Type, Param4Type)                       \
	typedef TDelegate<ReturnType(Param1Type, Param2Type, Param3Type, Param4Type)> DelegateName;

// The multicast forms fix the return type to void; there is no RetVal variant.
#define DECLARE_MULTICAST_DELEGATE(DelegateName) typedef TMulticastDelegate<void()> DelegateName;
#define DECLARE_MULTICAST_DELEGATE_OneParam(DelegateName, Param1Type) typedef TMulticastDelegate<void(Param1Type)> DelegateName;
#define DECLARE_MULTICAST_DELEGATE_TwoParams(DelegateName, Param1Type, Param2Type)                                                         \
	typedef TMulticastDelegate<void(Param1Type, Param2Type)> DelegateName;
#define DECLARE_MULTICAST_DELEGATE_ThreeParams(DelegateName, Param1Type, Param2Type, Param3Type)                                           \
	typedef TMulticastDelegate<void(Param1Type, Param2Type, Param3Type)> DelegateName;
#define DECLARE_MULTICAST_DELEGATE_FourParams(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type)                                \
	typedef TMulticastDelegate<void(Param1Type, Param2Type, Param3Type, Param4Type)> DelegateName;

/** An event: a multicast delegate that only its owner may broadcast; here it is a plain multicast delegate. */
#define DECLARE_EVENT(OwningType, EventName) typedef TMulticastDelegate<void()> EventName;
// OwningType does not appear in the expansion, so the result is the same type as
// DECLARE_MULTICAST_DELEGATE_OneParam gives for Param1Type.
#define DECLARE_EVENT_OneParam(OwningType, EventName, Param1Type) typedef TMulticastDelegate<void(Param1Type)> EventName;

// The same type that DECLARE_DELEGATE yields, so the two can be assigned to each other.
typedef TDelegate<void()> FSimpleDelegate;
typedef TMulticastDelegate<void()> FSimpleMulticastDelegate;
