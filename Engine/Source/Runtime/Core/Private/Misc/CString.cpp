/*
 * Provides C-style operations on TCHAR strings: length, comparison, copying, searching and number
 * parsing. Null input strings are read as empty through OrEmpty. The unlimited comparisons reuse
 * the counted ones, and the searches compare at successive positions. Number parsers narrow the
 * leading ASCII text, pass it to the C library, and clamp where the result is 32-bit.
 */
#include "Misc/CString.h"

#include "Misc/Char.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <string>

namespace
{
	// Static storage matters because searches and end pointers can return an address inside this
	// string when given null.
	const TCHAR EmptyString[] = {0};

	const TCHAR* OrEmpty(const TCHAR* String)
	{
		return String ? String : EmptyString;
	}

	/** The leading part of a string that can be a number, narrowed for the C library's parsers. */
	std::string NarrowNumberPrefix(const TCHAR* String)
	{
		std::string Result;
		// Stopping at the first non-ASCII unit keeps one narrow char per TCHAR, so an offset in
		// the result is also an offset in the source string.
		for (const TCHAR* Char = OrEmpty(String); *Char && *Char < 0x80; ++Char)
		{
			Result.push_back(static_cast<char>(*Char));
		}
		return Result;
	}

	// Clamps instead of wrapping: 3000000000 as int32 becomes 2147483647.
	template <typename IntType>
	IntType Saturate(int64 Value)
	{
		if (Value > std::numeric_limits<IntType>::max())
		{
			return std::numeric_limits<IntType>::max();
		}
		if (Value < std::numeric_limits<IntType>::min())
		{
			return std::numeric_limits<IntType>::min();
		}
		return static_cast<IntType>(Value);
	}
}

int32 FCString::Strlen(const TCHAR* String)
{
	int32 Length = 0;
	for (const TCHAR* Char = OrEmpty(String); *Char; ++Char)
	{
		++Length;
	}
	return Length;
}

int32 FCString::Strcmp(const TCHAR* A, const TCHAR* B)
{
	// The cast gives the largest possible count, so a difference or the terminator ends the loop
	// first.
	return Strncmp(A, B, static_cast<SIZE_T>(-1));
}

int32 FCString::Stricmp(const TCHAR* A, const TCHAR* B)
{
	return Strnicmp(A, B, static_cast<SIZE_T>(-1));
}

int32 FCString::Strncmp(const TCHAR* A, const TCHAR* B, SIZE_T Count)
{
	A = OrEmpty(A);
	B = OrEmpty(B);
	for (; Count > 0; --Count, ++A, ++B)
	{
		// Testing A alone for the end is enough, since the first condition has already ruled out a
		// difference. Neither string is read past its terminator.
		if (*A != *B || !*A)
		{
			return static_cast<int32>(*A) - static_cast<int32>(*B);
		}
	}
	return 0;
}

int32 FCString::Strnicmp(const TCHAR* A, const TCHAR* B, SIZE_T Count)
{
	A = OrEmpty(A);
	B = OrEmpty(B);
	for (; Count > 0; --Count, ++A, ++B)
	{
		const TCHAR LowerA = FChar::ToLower(*A);
		const TCHAR LowerB = FChar::ToLower(*B);
		if (LowerA != LowerB || !LowerA)
		{
			// The sign follows the lower-case values, so ordering can differ from Strncmp: "Z"
			// sorts after "_" here (122 against 95) but before it there (90 against 95).
			return static_cast<int32>(LowerA) - static_cast<int32>(LowerB);
		}
	}
	return 0;
}

// MaxLen counts the terminator, so "Hello" with 4 becomes "Hel". Unlike the C function, it ends
// the copy with a terminator even when cutting, and does not pad the rest.
TCHAR* FCString::Strncpy(TCHAR* Dest, const TCHAR* Src, int32 MaxLen)
{
	if (!Dest || MaxLen <= 0)
	{
		return Dest;
	}
	Src = OrEmpty(Src);
	int32 Index = 0;
	for (; Index < MaxLen - 1 && Src[Index]; ++Index)
	{
		Dest[Index] = Src[Index];
	}
	Dest[Index] = 0;
	return Dest;
}

const TCHAR* FCString::Strstr(const TCHAR* String, const TCHAR* Find)
{
	String = OrEmpty(String);
	const int32 FindLength = Strlen(Find);
	// The second condition lets an empty Find match an empty String. It matches at the first
	// position, so the loop cannot run past the terminator.
	for (const TCHAR* Start = String; *Start || FindLength == 0; ++Start)
	{
		if (Strncmp(Start, Find, FindLength) == 0)
		{
			return Start;
		}
	}
	return nullptr;
}

const TCHAR* FCString::Stristr(const TCHAR* String, const TCHAR* Find)
{
	String = OrEmpty(String);
	const int32 FindLength = Strlen(Find);
	for (const TCHAR* Start = String; *Start || FindLength == 0; ++Start)
	{
		if (Strnicmp(Start, Find, FindLength) == 0)
		{
			return Start;
		}
	}
	return nullptr;
}

const TCHAR* FCString::Strchr(const TCHAR* String, TCHAR Char)
{
	for (const TCHAR* Cursor = OrEmpty(String);; ++Cursor)
	{
		// Comparing before the end test means a search for the zero character finds the terminator
		// instead of returning null.
		if (*Cursor == Char)
		{
			return Cursor;
		}
		if (!*Cursor)
		{
			return nullptr;
		}
	}
}

const TCHAR* FCString::Strrchr(const TCHAR* String, TCHAR Char)
{
	const TCHAR* Last = nullptr;
	for (const TCHAR* Cursor = OrEmpty(String);; ++Cursor)
	{
		if (*Cursor == Char)
		{
			Last = Cursor;
		}
		if (!*Cursor)
		{
			return Last;
		}
	}
}

int32 FCString::Atoi(const TCHAR* String)
{
	// Parsing in 64 bits first lets the clamp see values beyond the int32 range.
	return Saturate<int32>(Atoi64(String));
}

int64 FCString::Atoi64(const TCHAR* String)
{
	return Strtoi64(String, nullptr, 10);
}

float FCString::Atof(const TCHAR* String)
{
	return static_cast<float>(Atod(String));
}

double FCString::Atod(const TCHAR* String)
{
	const std::string Narrow = NarrowNumberPrefix(String);
	return std::strtod(Narrow.c_str(), nullptr);
}

// End receives the first unparsed position, found by applying the narrow offset to the original
// string: "12px" yields 2 as the offset and leaves End at "px". Values beyond 64 bits come back as
// the nearest limit.
int64 FCString::Strtoi64(const TCHAR* Start, TCHAR** End, int32 Base)
{
	const std::string Narrow = NarrowNumberPrefix(Start);
	char* NarrowEnd = nullptr;
	errno = 0;
	const long long Value = std::strtoll(Narrow.c_str(), &NarrowEnd, Base);
	if (End)
	{
		*End = const_cast<TCHAR*>(OrEmpty(Start)) + (NarrowEnd - Narrow.c_str());
	}
	return Value;
}

int32 FCString::Strtoi(const TCHAR* Start, TCHAR** End, int32 Base)
{
	// End comes from the 64-bit parse, so it lies after the whole number even when the value is
	// clamped.
	return Saturate<int32>(Strtoi64(Start, End, Base));
}

uint64 FCString::Strtoui64(const TCHAR* Start, TCHAR** End, int32 Base)
{
	const std::string Narrow = NarrowNumberPrefix(Start);
	char* NarrowEnd = nullptr;
	const unsigned long long Value = std::strtoull(Narrow.c_str(), &NarrowEnd, Base);
	if (End)
	{
		*End = const_cast<TCHAR*>(OrEmpty(Start)) + (NarrowEnd - Narrow.c_str());
	}
	return Value;
}

// Accepts one optional sign, digits and at most one dot, with at least one digit. "-.5" and "5."
// pass; ".", "1e5" and " 5" do not.
bool FCString::IsNumeric(const TCHAR* String)
{
	const TCHAR* Char = OrEmpty(String);
	if (*Char == u'-' || *Char == u'+')
	{
		++Char;
	}
	bool bHasDot = false;
	bool bHasDigit = false;
	for (; *Char; ++Char)
	{
		if (*Char == u'.')
		{
			if (bHasDot)
			{
				return false;
			}
			bHasDot = true;
		}
		else if (FChar::IsDigit(*Char))
		{
			bHasDigit = true;
		}
		else
		{
			return false;
		}
	}
	return bHasDigit;
}

bool FCString::ToBool(const TCHAR* String)
{
	String = OrEmpty(String);
	if (Stricmp(String, u"True") == 0 || Stricmp(String, u"Yes") == 0 || Stricmp(String, u"On") == 0)
	{
		return true;
	}
	if (Stricmp(String, u"False") == 0 || Stricmp(String, u"No") == 0 || Stricmp(String, u"Off") == 0)
	{
		return false;
	}
	// Other text counts by its integer value: "2" is true, while "0.5" and "maybe" both parse as 0
	// and are false.
	return Atoi(String) != 0;
}
