/*
 * Checks conversion between UTF-8 and UTF-16 in both directions, for valid text and for malformed
 * input. Encode and Decode wrap the two converter classes and return standard strings, which the
 * tests compare with exact bytes or code units. Bad input is expected to turn into U+FFFD and
 * never to stop the conversion. The later tests cover counted buffers, null pointers and the macro
 * and cast forms.
 */
#include "Containers/StringConv.h"
#include "Containers/UnrealString.h"

#include "EnginePrinters.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
	std::u16string Decode(const std::string& Utf8)
	{
		// The length is passed in and read back, so the result does not depend on a terminator.
		const FUTF8ToTCHAR Converted(Utf8.data(), static_cast<int32>(Utf8.size()));
		return std::u16string(Converted.Get(), Converted.Length());
	}

	std::string Encode(const std::u16string& Utf16)
	{
		const FTCHARToUTF8 Converted(Utf16.data(), static_cast<int32>(Utf16.size()));
		return std::string(Converted.Get(), Converted.Length());
	}
}

TEST(StringConvTest, ValidTextRoundTrips)
{
	const std::u16string Cases[] = {
	    u"", u"plain ASCII", u"\u00e9t\u00e9 \u00fcber", u"\u4e2d\u6587", u"\U0001F600 face", u"\U0010FFFF last",
	};
	for (const std::u16string& Text : Cases)
	{
		EXPECT_EQ(Decode(Encode(Text)), Text);
	}
}

TEST(StringConvTest, EncodesEachRangeWithItsByteCount)
{
	// These take one, two, three and four bytes in turn.
	EXPECT_EQ(Encode(u"A"), "A");
	EXPECT_EQ(Encode(u"\u00e9"), "\xC3\xA9");
	EXPECT_EQ(Encode(u"\u20AC"), "\xE2\x82\xAC");
	EXPECT_EQ(Encode(u"\U0001F600"), "\xF0\x9F\x98\x80") << "a surrogate pair becomes one four-byte sequence";
}

TEST(StringConvTest, UnpairedSurrogatesEncodeAsReplacement)
{
	EXPECT_EQ(Encode(std::u16string(1, char16_t(0xD83D))), "\xEF\xBF\xBD") << "lone high surrogate";
	EXPECT_EQ(Encode(std::u16string(1, char16_t(0xDE00))), "\xEF\xBF\xBD") << "lone low surrogate";
	EXPECT_EQ(Encode(std::u16string({char16_t(0xDE00), char16_t(0xD83D)})), "\xEF\xBF\xBD\xEF\xBF\xBD") << "a pair in the wrong order";
	// Only the surrogate is replaced; the x after it must survive and not be swallowed as a second
	// half.
	EXPECT_EQ(Encode(std::u16string({char16_t(0xD83D), u'x'})), "\xEF\xBF\xBDx");
}

TEST(StringConvTest, InvalidUtf8DecodesToReplacementCharacters)
{
	struct FCase
	{
		const char* What;
		std::string Bytes;
		std::u16string Expected;
	};
	// The number of U+FFFD follows how far a sequence could still have been valid. E2 82 is a
	// proper start cut short, so both bytes give one replacement. In E0 80 AF the 80 may not
	// follow E0, so each byte is replaced separately.
	const FCase Cases[] = {
	    {"stray continuation", "a\x80z", u"a\uFFFDz"},
	    {"invalid lead byte", "\xFF", u"\uFFFD"},
	    {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
	    {"overlong three-byte", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
	    {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
	    {"past U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
	    {"truncated at the end", "ok\xE2\x82", u"ok\uFFFD"},
	    {"truncated before ASCII", "\xE2\x82x", u"\uFFFDx"},
	    {"four-byte cut short", "\xF0\x9F\x98", u"\uFFFD"},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Decode(Case.Bytes), Case.Expected) << Case.What;
	}
}

TEST(StringConvTest, DecodingStopsAtTheGivenLength)
{
	// A multi-byte lead as the last counted byte must not read the bytes after it.
	const char Buffer[] = {'a', '\xE2', '\x82', '\xAC'};
	// Counts only the letter and the lead byte; the two bytes left out would have completed
	// U+20AC.
	const FUTF8ToTCHAR Converted(Buffer, 2);
	EXPECT_EQ(std::u16string(Converted.Get(), Converted.Length()), u"a\uFFFD");
}

TEST(StringConvTest, MacrosAndCastsGiveTerminatedTemporaries)
{
	const FString Text(u"\u00e9t\u00e9");
	EXPECT_STREQ(TCHAR_TO_UTF8(*Text), "\xC3\xA9t\xC3\xA9");
	EXPECT_EQ(FString(UTF8_TO_TCHAR("\xC3\xA9t\xC3\xA9")), Text);
	const auto Narrow = StringCast<ANSICHAR>(*Text);
	// Two bytes for each accented letter and one for the t make 5.
	EXPECT_EQ(Narrow.Length(), 5);
	EXPECT_EQ(std::strlen(Narrow.Get()), 5u);
	const auto Wide = StringCast<TCHAR>("abc");
	EXPECT_EQ(Wide.Length(), 3);
	EXPECT_STREQ(FTCHARToUTF8(static_cast<const TCHAR*>(nullptr)).Get(), "");
	EXPECT_EQ(FUTF8ToTCHAR(static_cast<const ANSICHAR*>(nullptr)).Length(), 0);
}

TEST(StringConvTest, FStringFromUtf8ReplacesInvalidBytes)
{
	EXPECT_TRUE(FString("bad\xFF").Equals(u"bad\uFFFD"));
	// The explicit length of 3 keeps the zero in the middle; a plain pointer would end the text
	// there.
	EXPECT_TRUE(FString(std::string_view("a\0b", 3)).Equals(FString(std::u16string_view(u"a\0b", 3))));
}
