#pragma once

/** The index that search functions return when nothing was found. */
enum
{
	INDEX_NONE = -1
};

enum ENoInit
{
	NoInit
};

enum EForceInit
{
	ForceInit,
	ForceInitToZero
};

enum EInPlace
{
	InPlace
};
