/*
 * Converts text between UTF-8 and UTF-16 one code point at a time, and never fails: malformed
 * input becomes U+FFFD. Each direction decodes a code point, then encodes it onto the end of Out,
 * which is neither cleared nor terminated. The two converter classes wrap this with a buffer of
 * their own and add the terminator, so even a null source gives a valid empty string.
 */
#include "Containers/StringConv.h"

#include <cstring>

namespace
{
	constexpr char32_t ReplacementCharacter = 0xFFFD;

	bool IsContinuation(uint8 Byte)
	{
		return (Byte & 0xC0) == 0x80;
	}

	/** The number of bytes of the sequence that Lead starts, 0 if no sequence starts with it. */
	int32 SequenceLength(uint8 Lead)
	{
		if (Lead < 0x80)
		{
			return 1;
		}
		// 0xC0 and 0xC1 are left out because they could only spell values below 0x80, which take
		// one byte.
		if (Lead >= 0xC2 && Lead <= 0xDF)
		{
			return 2;
		}
		if (Lead >= 0xE0 && Lead <= 0xEF)
		{
			return 3;
		}
		if (Lead >= 0xF0 && Lead <= 0xF4)
		{
			return 4;
		}
		return 0;
	}

	/** The allowed range of the second byte, which rules out overlong forms, surrogates and values past U+10FFFF. */
	bool IsValidSecondByte(uint8 Lead, uint8 Second)
	{
		// For example, E0 80 80 would be an overlong zero, ED A0 80 the surrogate U+D800, and F4
		// 90 80 80 the value 0x110000.
		switch (Lead)
		{
			case 0xE0:
				return Second >= 0xA0 && Second <= 0xBF;
			case 0xED:
				return Second >= 0x80 && Second <= 0x9F;
			case 0xF0:
				return Second >= 0x90 && Second <= 0xBF;
			case 0xF4:
				return Second >= 0x80 && Second <= 0x8F;
			default:
				return IsContinuation(Second);
		}
	}

	/**
	 * Decodes one code point at Source[Index], advancing Index. A bad sequence yields one
	 * replacement character and consumes its longest valid prefix (at least one byte).
	 */
	char32_t DecodeOne(const uint8* Source, int32 Count, int32& Index)
	{
		const uint8 Lead = Source[Index++];
		const int32 Length = SequenceLength(Lead);
		if (Length == 1)
		{
			return Lead;
		}
		if (Length == 0)
		{
			return ReplacementCharacter;
		}
		// Keeps the payload bits of the lead byte: for length 3 the mask is 0x0F, so E2 82 AC
		// builds 0x2, 0x82, then 0x20AC.
		char32_t CodePoint = Lead & (0xFF >> (Length + 1));
		for (int32 Position = 1; Position < Length; ++Position)
		{
			if (Index >= Count)
			{
				return ReplacementCharacter;
			}
			const uint8 Byte = Source[Index];
			const bool bValid = Position == 1 ? IsValidSecondByte(Lead, Byte) : IsContinuation(Byte);
			if (!bValid)
			{
				// The bad byte is left for the next call, since it may start a sequence: E2 82 41
				// gives one U+FFFD, then 'A'.
				return ReplacementCharacter;
			}
			CodePoint = (CodePoint << 6) | (Byte & 0x3F);
			++Index;
		}
		return CodePoint;
	}

	void AppendUtf16(char32_t CodePoint, TArray<TCHAR>& Out)
	{
		if (CodePoint < 0x10000)
		{
			Out.Add(static_cast<TCHAR>(CodePoint));
			return;
		}
		// U+1F600 leaves 0xF600, whose top ten bits give 0xD83D and low ten 0xDE00.
		const char32_t Offset = CodePoint - 0x10000;
		Out.Add(static_cast<TCHAR>(0xD800 + (Offset >> 10)));
		Out.Add(static_cast<TCHAR>(0xDC00 + (Offset & 0x3FF)));
	}

	void AppendUtf8(char32_t CodePoint, TArray<ANSICHAR>& Out)
	{
		if (CodePoint < 0x80)
		{
			Out.Add(static_cast<ANSICHAR>(CodePoint));
		}
		else if (CodePoint < 0x800)
		{
			Out.Add(static_cast<ANSICHAR>(0xC0 | (CodePoint >> 6)));
			Out.Add(static_cast<ANSICHAR>(0x80 | (CodePoint & 0x3F)));
		}
		else if (CodePoint < 0x10000)
		{
			Out.Add(static_cast<ANSICHAR>(0xE0 | (CodePoint >> 12)));
			Out.Add(static_cast<ANSICHAR>(0x80 | ((CodePoint >> 6) & 0x3F)));
			Out.Add(static_cast<ANSICHAR>(0x80 | (CodePoint & 0x3F)));
		}
		else
		{
			Out.Add(static_cast<ANSICHAR>(0xF0 | (CodePoint >> 18)));
			Out.Add(static_cast<ANSICHAR>(0x80 | ((CodePoint >> 12) & 0x3F)));
			Out.Add(static_cast<ANSICHAR>(0x80 | ((CodePoint >> 6) & 0x3F)));
			Out.Add(static_cast<ANSICHAR>(0x80 | (CodePoint & 0x3F)));
		}
	}

	bool IsHighSurrogate(TCHAR Char)
	{
		return Char >= 0xD800 && Char <= 0xDBFF;
	}

	bool IsLowSurrogate(TCHAR Char)
	{
		return Char >= 0xDC00 && Char <= 0xDFFF;
	}

	int32 TcharLength(const TCHAR* Source)
	{
		int32 Length = 0;
		while (Source && Source[Length])
		{
			++Length;
		}
		return Length;
	}
}

void StringConv::Utf8ToTchar(const ANSICHAR* Source, int32 Count, TArray<TCHAR>& Out)
{
	if (!Source || Count <= 0)
	{
		return;
	}
	// Enough for the whole result, as no sequence yields more units than it has bytes.
	Out.Reserve(Out.Num() + Count);
	const uint8* Bytes = reinterpret_cast<const uint8*>(Source);
	for (int32 Index = 0; Index < Count;)
	{
		AppendUtf16(DecodeOne(Bytes, Count, Index), Out);
	}
}

void StringConv::TcharToUtf8(const TCHAR* Source, int32 Count, TArray<ANSICHAR>& Out)
{
	if (!Source || Count <= 0)
	{
		return;
	}
	// A first guess only, exact for ASCII; one unit can need three bytes.
	Out.Reserve(Out.Num() + Count);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const TCHAR Unit = Source[Index];
		if (IsHighSurrogate(Unit) && Index + 1 < Count && IsLowSurrogate(Source[Index + 1]))
		{
			const char32_t CodePoint =
			    0x10000 + ((static_cast<char32_t>(Unit) - 0xD800) << 10) + (static_cast<char32_t>(Source[Index + 1]) - 0xDC00);
			AppendUtf8(CodePoint, Out);
			// Skips the low half, already encoded with the high one.
			++Index;
		}
		else if (IsHighSurrogate(Unit) || IsLowSurrogate(Unit))
		{
			// An unpaired surrogate has no valid UTF-8 form, so it is replaced rather than
			// encoded.
			AppendUtf8(ReplacementCharacter, Out);
		}
		else
		{
			AppendUtf8(Unit, Out);
		}
	}
}

FTCHARToUTF8::FTCHARToUTF8(const TCHAR* Source) : FTCHARToUTF8(Source, TcharLength(Source)) {}

FTCHARToUTF8::FTCHARToUTF8(const TCHAR* Source, int32 Count)
{
	StringConv::TcharToUtf8(Source, Count, Buffer);
	Buffer.Add('\0');
}

FUTF8ToTCHAR::FUTF8ToTCHAR(const ANSICHAR* Source) : FUTF8ToTCHAR(Source, Source ? static_cast<int32>(std::strlen(Source)) : 0) {}

FUTF8ToTCHAR::FUTF8ToTCHAR(const ANSICHAR* Source, int32 Count)
{
	StringConv::Utf8ToTchar(Source, Count, Buffer);
	Buffer.Add(u'\0');
}
