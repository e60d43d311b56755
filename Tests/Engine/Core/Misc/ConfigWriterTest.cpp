/*
 * Checks that values written as ini text read back unchanged, and that names the text cannot hold
 * are refused. Values travel through AddLine, ToText, Parse and ApplyTo, with the exact text
 * compared on the way. Names are tried on a bare layer and then through a config file on disk,
 * which must stay as it was. Texts with embedded NULs are built and compared by length throughout.
 */
#include "Misc/ConfigFile.h"
#include "Misc/ConfigLayer.h"
#include "Misc/ConfigWriter.h"

#include "TemporaryDirectory.h"
#include "TestStrings.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
	// Keeps embedded NULs, which a TCHAR pointer would end the text at.
	FString WithNul(const char16_t* Text, int32 Length)
	{
		// Length counts UTF-16 units, embedded NULs included but not the literal's terminator:
		// u"a\0b" has 3.
		return FString(std::u16string_view(Text, static_cast<size_t>(Length)));
	}

	std::u16string Units(const FString& Text)
	{
		// Takes Len() units, so text after a NUL is compared too. The cast relies on TCHAR being
		// as wide as char16_t.
		return std::u16string(std::u16string_view(reinterpret_cast<const char16_t*>(*Text), static_cast<size_t>(Text.Len())));
	}

	FConfigSection Apply(const FConfigLayer& Layer, const FString& SectionName)
	{
		FConfigSection Section;
		Layer.ApplyTo(SectionName, Section);
		return Section;
	}

	struct FValueCase
	{
		const char* Name;
		FString Value;
		const char* Written; // the line as the file shows it
	};

	TEST(ConfigWriterTest, EveryValueReadsBackAsItWasWritten)
	{
		// A value is quoted only when the plain form would not read back the same: outer
		// whitespace, a leading quote, a line break or a NUL. "a = b" stays plain because the line
		// is split at its first equals sign. A backslash stays single in a plain value but is
		// doubled in a quoted one. In "\01" the escape is just \0, so the 1 after it stays a
		// digit.
		const FValueCase Cases[] = {
		    {"plain", FromUtf8("1920"), "Key=1920\n"},
		    {"empty", FString(), "Key=\n"},
		    {"inner spaces and equals", FromUtf8("a = b"), "Key=a = b\n"},
		    {"path with backslashes", FromUtf8("C:\\Saved\\x"), "Key=C:\\Saved\\x\n"},
		    {"leading space", FromUtf8(" lead"), "Key=\" lead\"\n"},
		    {"trailing tab", FromUtf8("tail\t"), "Key=\"tail\t\"\n"},
		    {"quoted already", FromUtf8("\"q\""), "Key=\"\\\"q\\\"\"\n"},
		    {"line feed", FromUtf8("two\nlines"), "Key=\"two\\nlines\"\n"},
		    {"carriage return and line feed", FromUtf8("two\r\nlines"), "Key=\"two\\r\\nlines\"\n"},
		    {"lone carriage return", FromUtf8("a\rb"), "Key=\"a\\rb\"\n"},
		    {"NUL", WithNul(u"a\0b", 3), "Key=\"a\\0b\"\n"},
		    {"NUL before a digit",
		     WithNul(u"\0"
		             u"1",
		             2),
		     "Key=\"\\01\"\n"},
		    {"backslash before n inside quotes", FromUtf8(" \\n"), "Key=\" \\\\n\"\n"},
		    {"not ASCII", FromUtf8("caf\xC3\xA9"), "Key=caf\xC3\xA9\n"},
		};
		for (const FValueCase& Case : Cases)
		{
			FConfigLayer Layer;
			ASSERT_TRUE(Layer.AddLine(FString(TEXT("S")), FConfigLine{EConfigLineOp::Set, FName(TEXT("Key")), Case.Value})) << Case.Name;
			const FString Text = Layer.ToText();
			// The text itself is compared as well, since a writer and a parser that agreed on a
			// wrong format would still round-trip.
			EXPECT_EQ(ToUtf8(Text), std::string("[S]\n") + Case.Written) << Case.Name;
			const FConfigSection Back = Apply(FConfigLayer::Parse(Text, FString(TEXT("RoundTrip.ini"))), FString(TEXT("S")));
			// Stops the test here on a missing key, because the next line dereferences the result.
			ASSERT_NE(Back.Find(FName(TEXT("Key"))), nullptr) << Case.Name;
			EXPECT_EQ(Units(*Back.Find(FName(TEXT("Key")))), Units(Case.Value)) << Case.Name;
		}
	}

	TEST(ConfigWriterTest, ArrayOperationsAndSectionsKeepTheirOrder)
	{
		FConfigLayer Layer;
		const FString Section(TEXT("/Script/Engine.AssetManagerSettings"));
		const FName Key(TEXT("Types"));
		Layer.AddLine(Section, FConfigLine{EConfigLineOp::Clear, Key, FString()});
		Layer.AddLine(Section, FConfigLine{EConfigLineOp::AddUnique, Key, FString(TEXT("b"))});
		Layer.AddLine(Section, FConfigLine{EConfigLineOp::Add, Key, FString(TEXT("b"))});
		Layer.AddLine(Section, FConfigLine{EConfigLineOp::RemoveValue, Key, FString(TEXT("c"))});
		Layer.AddLine(FString(TEXT("Second")), FConfigLine{EConfigLineOp::Set, FName(TEXT("bOn")), FString(TEXT("True"))});
		// Clear has no value of its own, yet its line is written with ClearArray after the equals
		// sign. AddUnique is written as +, Add as a dot and RemoveValue as -. The lines keep the
		// order they were added in, and a blank line separates the sections.
		EXPECT_EQ(ToUtf8(Layer.ToText()), "[/Script/Engine.AssetManagerSettings]\n"
		                                  "!Types=ClearArray\n"
		                                  "+Types=b\n"
		                                  ".Types=b\n"
		                                  "-Types=c\n"
		                                  "\n"
		                                  "[Second]\n"
		                                  "bOn=True\n");
	}

	struct FNameCase
	{
		const char* Name;
		FString Section;
		FString Key;
	};

	TEST(ConfigWriterTest, NamesTheTextCannotHoldAreRefusedNotCut)
	{
		const FString Good(TEXT("Game"));
		// Each of these names would turn into something else in the file. Key "a=b" set to 1 would
		// give the line a=b=1, which reads back as key a with value b=1; "+Key" would become an
		// add to Key, and ";Key" a comment.
		const FNameCase Cases[] = {
		    {"NUL in a section", WithNul(u"Game\0Settings", 13), Good},
		    {"line feed in a section", FromUtf8("Game\nSettings"), Good},
		    {"carriage return in a section", FromUtf8("Game\rSettings"), Good},
		    {"space around a section", FromUtf8(" Game"), Good},
		    {"empty section", FString(), Good},
		    {"NUL in a key", Good, WithNul(u"b\0Debug", 7)},
		    {"line feed in a key", Good, FromUtf8("b\nDebug")},
		    {"equals in a key", Good, FromUtf8("a=b")},
		    {"operator first in a key", Good, FromUtf8("+Key")},
		    {"comment first in a key", Good, FromUtf8(";Key")},
		    {"space around a key", Good, FromUtf8("Key ")},
		};
		for (const FNameCase& Case : Cases)
		{
			// A new layer for each case, so IsEmpty shows that a refused line does not leave even
			// an empty section behind.
			FConfigLayer Layer;
			EXPECT_FALSE(Layer.AddLine(Case.Section, FConfigLine{EConfigLineOp::Set, FName(Case.Key), FString(TEXT("1"))})) << Case.Name;
			EXPECT_TRUE(Layer.IsEmpty()) << Case.Name;
		}
	}

	TEST(ConfigWriterTest, ARefusedSectionLeavesTheFileAsItWas)
	{
		FTemporaryDirectory Temp;
		Temp.WriteBytes("User.ini", "[Game]\nKeep=1\n");
		FConfigFile File;
		File.Load(FString(TEXT("User")), TArray<FString>(), Temp.Path("User.ini"));
		EXPECT_FALSE(File.SetString(WithNul(u"Game\0Settings", 13), FName(TEXT("Key")), FString(TEXT("2"))));
		EXPECT_FALSE(File.SetArray(FromUtf8("Game\nSettings"), FName(TEXT("Key")), {FString(TEXT("2"))}));
		EXPECT_FALSE(File.IsDirty());
		// Writing with nothing changed still counts as success, and the bytes on disk stay the
		// same.
		EXPECT_TRUE(File.Write());
		EXPECT_EQ(Temp.ReadBytes("User.ini"), "[Game]\nKeep=1\n");
		ASSERT_NE(File.FindSection(FString(TEXT("Game"))), nullptr);
		// Cut at its NUL, the refused name would be "Game", and Key would have ended up in this
		// existing section.
		EXPECT_FALSE(File.FindSection(FString(TEXT("Game")))->Contains(FName(TEXT("Key"))));
	}
}
