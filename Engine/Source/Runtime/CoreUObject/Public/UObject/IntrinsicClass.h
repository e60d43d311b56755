#pragma once

// The body of a class that the object system declares by hand (UObject's relatives in
// /Script/CoreUObject): the same members the generated body gives a reflected class.
#define DECLARE_INTRINSIC_CLASS(TClass, TSuperClass)                                                                                       \
public:                                                                                                                                    \
	using ThisClass = TClass;                                                                                                              \
	using Super = TSuperClass;                                                                                                             \
	static UClass* StaticClass();                                                                                                          \
	TClass(FVTableHelper& Helper) : Super(Helper) {}
