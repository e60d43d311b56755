/*
 * Formats printf-style text into an FString from arguments tagged with their type. FormatPrintf
 * walks the format, copying plain runs and giving each directive to ParseDirective, which fills an
 * FDirective and takes any star arguments. AppendConversion then picks the output by conversion
 * letter: numbers become a 64-bit or double value and go through snprintf, while text and
 * characters are padded here. Stars and conversions share NextArg, so both must advance it in the
 * order of the format.
 */
#include "Containers/StringConv.h"
#include "Containers/UnrealString.h"

#include <cstdio>
#include <string>

// FString::Printf: parses the format itself and hands each directive, rebuilt with the argument's
// real type, to the C library. Arguments therefore never read bytes of the wrong type.

namespace
{
	using UE::Core::FPrintfArg;
	using EArgType = UE::Core::FPrintfArg::EType;

	// One parsed directive. A Width or Precision of -1 means none was given, which differs from a
	// precision of 0.
	struct FDirective
	{
		std::string Flags;
		int32 Width = -1;
		int32 Precision = -1;
		std::string Length;
		TCHAR Conversion = 0;
	};

	/** Reads the directive after a '%'; returns false when the format ends inside it. */
	bool ParseDirective(const TCHAR*& Cursor, const FPrintfArg* Args, int32 NumArgs, int32& NextArg, FDirective& Out)
	{
		auto ReadNumberOrStar = [&](int32& Value)
		{
			if (*Cursor == u'*')
			{
				++Cursor;
				const bool bHasArg =
				    NextArg < NumArgs && (Args[NextArg].Type == EArgType::Signed || Args[NextArg].Type == EArgType::Unsigned);
				// A star whose argument is not an integer counts as 0, yet still uses that
				// argument up, so later directives keep their places.
				Value = bHasArg ? static_cast<int32>(Args[NextArg].Signed) : 0;
				NextArg += NextArg < NumArgs ? 1 : 0;
				return;
			}
			if (*Cursor >= u'0' && *Cursor <= u'9')
			{
				Value = 0;
				while (*Cursor >= u'0' && *Cursor <= u'9')
				{
					// Capped at every digit, so a long run of digits can neither overflow nor ask
					// for huge padding: 99999 ends as 4096.
					Value = std::min(Value * 10 + (*Cursor - u'0'), 4096);
					++Cursor;
				}
			}
		};
		while (*Cursor == u'-' || *Cursor == u'+' || *Cursor == u' ' || *Cursor == u'#' || *Cursor == u'0')
		{
			Out.Flags.push_back(static_cast<char>(*Cursor++));
		}
		ReadNumberOrStar(Out.Width);
		if (Out.Width < 0 && Out.Width != -1)
		{
			// A negative width from '*' means left alignment, as in C.
			Out.Flags.push_back('-');
			Out.Width = -Out.Width;
		}
		if (*Cursor == u'.')
		{
			++Cursor;
			// A dot with no digits means precision 0, as in C: %.f prints no decimals.
			Out.Precision = 0;
			ReadNumberOrStar(Out.Precision);
			Out.Precision = std::max(Out.Precision, -1);
		}
		// Only h and hh matter later; the argument carries its own size, so l, z and the rest
		// change nothing.
		while (*Cursor == u'h' || *Cursor == u'l' || *Cursor == u'L' || *Cursor == u'z' || *Cursor == u'j' || *Cursor == u't' ||
		       *Cursor == u'q')
		{
			Out.Length.push_back(static_cast<char>(*Cursor++));
		}
		// The Microsoft spelling of a 64-bit length. Each test runs only if the one before
		// matched, so none reads past the terminator.
		if (*Cursor == u'I' && Cursor[1] == u'6' && Cursor[2] == u'4')
		{
			Cursor += 3;
			Out.Length = "ll";
		}
		if (!*Cursor)
		{
			return false;
		}
		Out.Conversion = *Cursor++;
		return true;
	}

	std::string NarrowDirective(const FDirective& Directive, const char* Length, char Conversion)
	{
		// Flags "-", width 8, precision 3, length "ll" and 'd' give "%-8.3lld".
		std::string CFormat = "%" + Directive.Flags;
		if (Directive.Width >= 0)
		{
			CFormat += std::to_string(Directive.Width);
		}
		if (Directive.Precision >= 0)
		{
			CFormat += "." + std::to_string(Directive.Precision);
		}
		return CFormat + Length + Conversion;
	}

	template <typename ValueType>
	void AppendFormatted(FString& Out, const std::string& CFormat, ValueType Value)
	{
		char Small[128];
		// snprintf returns the length it needs without the terminator, so 127 characters fit here
		// and 128 take the second call, with a buffer of the right size. ValueType must match what
		// CFormat names, which is why callers cast.
		const int32 Needed = std::snprintf(Small, sizeof(Small), CFormat.c_str(), Value);
		if (Needed < 0)
		{
			return;
		}
		if (Needed < static_cast<int32>(sizeof(Small)))
		{
			Out += FString(std::string_view(Small, Needed));
			return;
		}
		std::string Large(static_cast<size_t>(Needed) + 1, '\0');
		std::snprintf(Large.data(), Large.size(), CFormat.c_str(), Value);
		Out += FString(std::string_view(Large.data(), Needed));
	}

	int64 AsSigned(const FPrintfArg& Arg)
	{
		switch (Arg.Type)
		{
			case EArgType::Signed:
				return Arg.Signed;
			case EArgType::Unsigned:
				// As C would read it: a 32-bit unsigned value through %d shows its signed meaning.
				return Arg.IntegerSize <= 4 ? static_cast<int32>(static_cast<uint32>(Arg.Unsigned)) : static_cast<int64>(Arg.Unsigned);
			case EArgType::Double:
				return static_cast<int64>(Arg.Double);
			default:
				return static_cast<int64>(reinterpret_cast<UPTRINT>(Arg.Pointer));
		}
	}

	uint64 AsUnsigned(const FPrintfArg& Arg)
	{
		switch (Arg.Type)
		{
			// Sizes of 8 or more skip the mask, since shifting by 64 is undefined. An int16 of -1
			// masks to 0xffff.
			case EArgType::Signed:
				// Keep the argument's own width, so -1 as an int32 shows as ffffffff.
				return Arg.IntegerSize >= 8 ? static_cast<uint64>(Arg.Signed)
				                            : static_cast<uint64>(Arg.Signed) & ((uint64(1) << (Arg.IntegerSize * 8)) - 1);
			case EArgType::Unsigned:
				return Arg.Unsigned;
			case EArgType::Double:
				return static_cast<uint64>(static_cast<int64>(Arg.Double));
			default:
				return reinterpret_cast<UPTRINT>(Arg.Pointer);
		}
	}

	double AsDouble(const FPrintfArg& Arg)
	{
		switch (Arg.Type)
		{
			case EArgType::Double:
				return Arg.Double;
			case EArgType::Signed:
				return static_cast<double>(Arg.Signed);
			case EArgType::Unsigned:
				return static_cast<double>(Arg.Unsigned);
			default:
				return 0.0;
		}
	}

	/** The text of a %s argument; numbers print in their natural form rather than being misread. */
	FString StringOf(const FPrintfArg& Arg)
	{
		switch (Arg.Type)
		{
			case EArgType::WideString:
				return Arg.WideString ? FString(Arg.WideString) : FString(u"(null)");
			case EArgType::NarrowString:
				return Arg.NarrowString ? FString(Arg.NarrowString) : FString(u"(null)");
			case EArgType::Signed:
				return LexToString(Arg.Signed);
			case EArgType::Unsigned:
				return LexToString(Arg.Unsigned);
			case EArgType::Double:
				return FString::SanitizeFloat(Arg.Double);
			case EArgType::Pointer:
				// Recurses only once: %p goes to snprintf without coming back here.
				return FString::Printf(u"%p", Arg.Pointer);
			default:
				return FString();
		}
	}

	void AppendSpaces(FString& Out, int32 Count)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Out.AppendChar(u' ');
		}
	}

	void AppendPadded(FString& Out, const TCHAR* Text, int32 Len, const FDirective& Directive)
	{
		// Width is a minimum: "ab" in width 5 gets 3 spaces, and longer text or a width of -1 gets
		// none.
		const int32 Padding = std::max(Directive.Width - Len, 0);
		const bool bLeft = Directive.Flags.find('-') != std::string::npos;
		if (!bLeft)
		{
			AppendSpaces(Out, Padding);
		}
		Out.Append(Text, Len);
		if (bLeft)
		{
			AppendSpaces(Out, Padding);
		}
	}

	void AppendString(FString& Out, const FPrintfArg& Arg, const FDirective& Directive)
	{
		// Wide text, nearly every %s, goes straight from the argument into the result.
		if (Arg.Type == EArgType::WideString && Arg.WideString)
		{
			int32 Len = 0;
			while (Arg.WideString[Len] && (Directive.Precision < 0 || Len < Directive.Precision))
			{
				++Len;
			}
			AppendPadded(Out, Arg.WideString, Len, Directive);
			return;
		}
		FString Text = StringOf(Arg);
		if (Directive.Precision >= 0)
		{
			Text.LeftInline(Directive.Precision);
		}
		AppendPadded(Out, *Text, Text.Len(), Directive);
	}

	void AppendCharacter(FString& Out, const FPrintfArg& Arg, const FDirective& Directive)
	{
		FString Text;
		if (Arg.Type == EArgType::WideString || Arg.Type == EArgType::NarrowString)
		{
			Text = StringOf(Arg).Left(1);
		}
		else
		{
			const uint64 CodePoint = AsUnsigned(Arg);
			// Above 0xFFFF a character needs a surrogate pair, so it counts as two units against
			// the width. 0x1F600 gives 0xD83D and 0xDE00; anything past 0x10FFFF gives U+FFFD.
			if (CodePoint >= 0x10000 && CodePoint <= 0x10FFFF)
			{
				Text.AppendChar(static_cast<TCHAR>(0xD800 + ((CodePoint - 0x10000) >> 10)));
				Text.AppendChar(static_cast<TCHAR>(0xDC00 + ((CodePoint - 0x10000) & 0x3FF)));
			}
			else
			{
				Text.AppendChar(CodePoint <= 0xFFFF ? static_cast<TCHAR>(CodePoint) : TCHAR(0xFFFD));
			}
		}
		AppendPadded(Out, *Text, Text.Len(), Directive);
	}

	bool IsStringArg(const FPrintfArg& Arg)
	{
		return Arg.Type == EArgType::WideString || Arg.Type == EArgType::NarrowString;
	}

	void AppendConversion(FString& Out, const FPrintfArg& Arg, const FDirective& Directive)
	{
		// The narrowing loses nothing, because FormatPrintf has already checked the full unit with
		// IsKnownConversion; U+0164 would otherwise turn into 'd'.
		const char Conversion = static_cast<char>(Directive.Conversion);
		if (IsStringArg(Arg) && Conversion != 'p')
		{
			// A string in a number's place: show the text rather than its address.
			AppendString(Out, Arg, Directive);
			return;
		}
		switch (Conversion)
		{
			case 'd':
			case 'i':
			{
				int64 Value = AsSigned(Arg);
				// Narrowed as C does: 300 under %hhd shows as 44. The value is then printed as a
				// long long whatever the argument's size, so the rebuilt length is always ll.
				Value = Directive.Length == "hh" ? static_cast<int8>(Value) : Directive.Length == "h" ? static_cast<int16>(Value) : Value;
				AppendFormatted(Out, NarrowDirective(Directive, "ll", 'd'), static_cast<long long>(Value));
				return;
			}
			case 'u':
			case 'x':
			case 'X':
			case 'o':
			{
				uint64 Value = AsUnsigned(Arg);
				Value = Directive.Length == "hh" ? static_cast<uint8>(Value) : Directive.Length == "h" ? static_cast<uint16>(Value) : Value;
				AppendFormatted(Out, NarrowDirective(Directive, "ll", Conversion), static_cast<unsigned long long>(Value));
				return;
			}
			case 'f':
			case 'F':
			case 'e':
			case 'E':
			case 'g':
			case 'G':
			case 'a':
			case 'A':
				AppendFormatted(Out, NarrowDirective(Directive, "", Conversion), AsDouble(Arg));
				return;
			case 'c':
				AppendCharacter(Out, Arg, Directive);
				return;
			case 's':
			case 'S':
				AppendString(Out, Arg, Directive);
				return;
			case 'p':
				AppendFormatted(Out, NarrowDirective(Directive, "", 'p'),
				                Arg.Type == EArgType::Pointer ? Arg.Pointer : reinterpret_cast<const void*>(AsUnsigned(Arg)));
				return;
			default:
				return;
		}
	}

	bool IsKnownConversion(TCHAR Conversion)
	{
		// Must list the same letters as the switch in AppendConversion. A letter missing here is
		// shown as written; one missing there uses up an argument and prints nothing. The letter n
		// is left out, since in C it writes through its argument.
		const FString Known(u"diuxXofFeEgGaAcsSp");
		int32 Index = 0;
		return Known.FindChar(Conversion, Index);
	}
}

UE::Core::FPrintfArg UE::Core::MakePrintfArg(const FString& Value)
{
	// An empty string passes a pointer to a terminator rather than null, so it prints nothing
	// instead of "(null)".
	return MakePrintfArg(*Value);
}

// For example, "%5.1f|%s" with 2.5 and "ab" gives "  2.5|ab". Arguments left over at the end are
// ignored, and a null format gives an empty string.
FString FString::FormatPrintf(const TCHAR* Format, const UE::Core::FPrintfArg* Args, int32 NumArgs)
{
	FString Out;
	if (!Format)
	{
		return Out;
	}
	int32 NextArg = 0;
	for (const TCHAR* Cursor = Format; *Cursor;)
	{
		if (*Cursor != u'%')
		{
			const TCHAR* RunStart = Cursor;
			while (*Cursor && *Cursor != u'%')
			{
				++Cursor;
			}
			Out.Append(RunStart, static_cast<int32>(Cursor - RunStart));
			continue;
		}
		const TCHAR* DirectiveStart = Cursor++;
		if (*Cursor == u'%')
		{
			Out.AppendChar(u'%');
			++Cursor;
			continue;
		}
		FDirective Directive;
		// Stars may use up arguments here, so the argument count is tested only after parsing. An
		// unknown letter does not take an argument, which stays for the next directive.
		const bool bComplete = ParseDirective(Cursor, Args, NumArgs, NextArg, Directive);
		if (!bComplete || !IsKnownConversion(Directive.Conversion) || NextArg >= NumArgs)
		{
			// Unknown, cut short, %n or without an argument: shown as written, never acted on.
			Out.Append(DirectiveStart, static_cast<int32>(Cursor - DirectiveStart));
			continue;
		}
		AppendConversion(Out, Args[NextArg++], Directive);
	}
	return Out;
}
