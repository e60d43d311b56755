#pragma once

// What a reflected property holds, as the engine's property classes tell them apart.
enum class EPropertyKind
{
	Bool,
	Int8,
	Byte,
	Int16,
	UInt16,
	Int,
	UInt32,
	Int64,
	UInt64,
	Float,
	Double,
	Str,
	Name,
	Text,
	Enum,
	Struct,
	Object,
	WeakObject,
	SoftObject,
	Class,
	SoftClass,
	Delegate,
	MulticastDelegate,
	Array,
};
