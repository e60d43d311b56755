#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"

// Conversion between the engine's UTF-16 TCHAR text and UTF-8. Invalid input never crashes or
// reads past its end: each bad UTF-8 sequence and each unpaired surrogate becomes U+FFFD.

namespace StringConv
{
	/** Appends the UTF-16 form of Count bytes of UTF-8 to Out (no terminator). */
	CORE_API void Utf8ToTchar(const ANSICHAR* Source, int32 Count, TArray<TCHAR>& Out);

	/** Appends the UTF-8 form of Count UTF-16 code units to Out (no terminator). */
	CORE_API void TcharToUtf8(const TCHAR* Source, int32 Count, TArray<ANSICHAR>& Out);
}

/** A temporary UTF-8 copy of TCHAR text; Get() lives as long as the converter. */
class CORE_API FTCHARToUTF8
{
public:
	explicit FTCHARToUTF8(const TCHAR* Source);
	FTCHARToUTF8(const TCHAR* Source, int32 Count);

	const ANSICHAR* Get() const { return Buffer.GetData(); }
	/** Bytes, not counting the terminator. */
	int32 Length() const { return Buffer.Num() - 1; }

private:
	TArray<ANSICHAR> Buffer;
};

/** A temporary TCHAR copy of UTF-8 text; Get() lives as long as the converter. */
class CORE_API FUTF8ToTCHAR
{
public:
	explicit FUTF8ToTCHAR(const ANSICHAR* Source);
	FUTF8ToTCHAR(const ANSICHAR* Source, int32 Count);
	explicit FUTF8ToTCHAR(const UTF8CHAR* Source) : FUTF8ToTCHAR(reinterpret_cast<const ANSICHAR*>(Source)) {}

	const TCHAR* Get() const { return Buffer.GetData(); }
	/** Code units, not counting the terminator. */
	int32 Length() const { return Buffer.Num() - 1; }

private:
	TArray<TCHAR> Buffer;
};

using FTCHARToANSI = FTCHARToUTF8;
using FANSIToTCHAR = FUTF8ToTCHAR;

template <typename ToType>
struct TStringCastTarget;

template <>
struct TStringCastTarget<ANSICHAR>
{
	using FromTchar = FTCHARToUTF8;
};

template <>
struct TStringCastTarget<UTF8CHAR>
{
	using FromTchar = FTCHARToUTF8;
};

/** StringCast<ANSICHAR>(TcharText) and StringCast<TCHAR>(Utf8Text): converters with Get() and Length(). */
template <typename ToType>
requires(!std::is_same_v<ToType, TCHAR>) typename TStringCastTarget<ToType>::FromTchar StringCast(const TCHAR* Source)
{
	return typename TStringCastTarget<ToType>::FromTchar(Source);
}

template <typename ToType>
requires std::is_same_v<ToType, TCHAR> FUTF8ToTCHAR StringCast(const ANSICHAR* Source)
{
	return FUTF8ToTCHAR(Source);
}

#define TCHAR_TO_UTF8(Text) (FTCHARToUTF8((const TCHAR*)(Text)).Get())
#define UTF8_TO_TCHAR(Text) (FUTF8ToTCHAR((const ANSICHAR*)(Text)).Get())
#define TCHAR_TO_ANSI(Text) TCHAR_TO_UTF8(Text)
#define ANSI_TO_TCHAR(Text) UTF8_TO_TCHAR(Text)
