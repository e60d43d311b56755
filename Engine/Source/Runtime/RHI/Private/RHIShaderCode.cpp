/*
 * Packs shader code and its binding tables into a flat byte array, and parses such an array with
 * bounds checks. Serialize and Deserialize must go through the fields in the same order, since the
 * bytes carry no field names or tags. Each list is preceded by its count and each text by its byte
 * length. When Deserialize returns false the object may be partly filled and should not be used.
 */
#include "RHIShaderCode.h"

#include <cstring>

namespace
{
	// Plain little-endian words and length-prefixed UTF-8 text; the format's version is part of
	// the cache key, so no reader ever meets an older layout.
	class FCodeWriter
	{
	public:
		// Keeps a reference to the caller's array, which must outlive the writer.
		explicit FCodeWriter(TArray<uint8>& InBytes) : Bytes(InBytes) {}

		void Word(uint32 Value) { Append(&Value, sizeof(Value)); }

		void Text(const FString& Value)
		{
			const FTCHARToUTF8 Utf8(*Value);
			// The length counts UTF-8 bytes, not characters, and no terminator is written: "Main"
			// takes 4 + 4 = 8 bytes.
			Word(uint32(Utf8.Length()));
			Append(Utf8.Get(), size_t(Utf8.Length()));
		}

		void Append(const void* Data, size_t Size)
		{
			// Returns the old element count, which is where the new bytes start.
			const int32 First = Bytes.AddUninitialized(int32(Size));
			std::memcpy(Bytes.GetData() + First, Data, Size);
		}

	private:
		TArray<uint8>& Bytes;
	};

	class FCodeReader
	{
	public:
		explicit FCodeReader(TConstArrayView<uint8> InBytes) : Bytes(InBytes) {}

		bool Word(uint32& OutValue) { return Read(&OutValue, sizeof(OutValue)); }

		bool Text(FString& OutValue)
		{
			uint32 Length = 0;
			// Checked before the bytes are touched, so a damaged length cannot read past the end.
			if (!Word(Length) || Length > Remaining())
			{
				return false;
			}
			// The stored text has no terminator, so it is copied into a string that supplies one
			// for the conversion.
			std::string Utf8(reinterpret_cast<const char*>(Bytes.GetData() + Position), Length);
			Position += Length;
			OutValue = UTF8_TO_TCHAR(Utf8.c_str());
			return true;
		}

		bool Read(void* OutData, size_t Size)
		{
			// A refused read leaves Position where it was.
			if (Size > Remaining())
			{
				return false;
			}
			std::memcpy(OutData, Bytes.GetData() + Position, Size);
			Position += Size;
			return true;
		}

		// Position never passes the end, because each advance is checked first, so this
		// subtraction cannot wrap below zero.
		size_t Remaining() const { return size_t(Bytes.Num()) - Position; }

	private:
		TConstArrayView<uint8> Bytes;
		size_t Position = 0;
	};
}

void FRHIShaderCode::Serialize(TArray<uint8>& OutBytes) const
{
	// Appends to OutBytes without clearing it; Deserialize accepts no surplus bytes, so the array
	// should start empty.
	FCodeWriter Writer(OutBytes);
	Writer.Word(uint32(Frequency));
	Writer.Text(EntryPoint);
	Writer.Word(uint32(Spirv.Num()));
	Writer.Append(Spirv.GetData(), size_t(Spirv.Num()) * sizeof(uint32));
	Writer.Word(uint32(Resources.Num()));
	for (const FRHIShaderResourceBinding& Resource : Resources)
	{
		Writer.Text(Resource.Name);
		Writer.Word(uint32(Resource.Kind));
		Writer.Word(Resource.Set);
		Writer.Word(Resource.Binding);
	}
	Writer.Word(uint32(LooseParameters.Num()));
	for (const FRHIShaderLooseParameter& Parameter : LooseParameters)
	{
		Writer.Text(Parameter.Name);
		Writer.Word(Parameter.Offset);
		Writer.Word(Parameter.Size);
	}
	Writer.Word(LooseParametersSize);
	// INDEX_NONE is written as 0xFFFFFFFF and becomes -1 again when cast back to int32.
	Writer.Word(uint32(LooseParametersSlot));
	for (uint32 Size : ThreadGroupSize)
	{
		Writer.Word(Size);
	}
}

bool FRHIShaderCode::Deserialize(TConstArrayView<uint8> Bytes)
{
	FCodeReader Reader(Bytes);
	*this = FRHIShaderCode();
	uint32 Value = 0;
	// The size is computed as size_t because 0x40000000 words of 4 bytes would wrap to 0 in 32
	// bits.
	if (!Reader.Word(Value) || Value >= SF_NumFrequencies || !Reader.Text(EntryPoint) || !Reader.Word(Value) ||
	    size_t(Value) * sizeof(uint32) > Reader.Remaining())
	{
		return false;
	}
	Frequency = EShaderFrequency(Value);
	Spirv.SetNumUninitialized(int32(Value));
	// The result needs no check, as the condition above has already ensured that enough bytes are
	// left.
	Reader.Read(Spirv.GetData(), size_t(Value) * sizeof(uint32));
	uint32 Count = 0;
	// An entry takes more than one byte, so a count above the bytes left must be wrong; this
	// bounds the loop before any entry is added.
	if (!Reader.Word(Count) || Count > Reader.Remaining())
	{
		return false;
	}
	for (uint32 Index = 0; Index < Count; ++Index)
	{
		FRHIShaderResourceBinding& Resource = Resources.AddDefaulted_GetRef();
		uint32 Kind = 0;
		// RWTexture is the highest kind accepted, so a kind added after it in the enum needs this
		// limit moved.
		if (!Reader.Text(Resource.Name) || !Reader.Word(Kind) || Kind > uint32(ERHIShaderResourceKind::RWTexture) ||
		    !Reader.Word(Resource.Set) || !Reader.Word(Resource.Binding))
		{
			return false;
		}
		Resource.Kind = ERHIShaderResourceKind(Kind);
	}
	if (!Reader.Word(Count) || Count > Reader.Remaining())
	{
		return false;
	}
	for (uint32 Index = 0; Index < Count; ++Index)
	{
		FRHIShaderLooseParameter& Parameter = LooseParameters.AddDefaulted_GetRef();
		if (!Reader.Text(Parameter.Name) || !Reader.Word(Parameter.Offset) || !Reader.Word(Parameter.Size))
		{
			return false;
		}
	}
	uint32 Slot = 0;
	// Leftover bytes are refused as well, so the array must end exactly after the thread group
	// size.
	if (!Reader.Word(LooseParametersSize) || !Reader.Word(Slot) || !Reader.Word(ThreadGroupSize[0]) || !Reader.Word(ThreadGroupSize[1]) ||
	    !Reader.Word(ThreadGroupSize[2]) || Reader.Remaining() != 0)
	{
		return false;
	}
	LooseParametersSlot = int32(Slot);
	// The slot is an index into Resources, or INDEX_NONE for none: with 3 resources, 0 to 2 are
	// accepted and 3 is refused.
	return LooseParametersSlot == INDEX_NONE || (LooseParametersSlot >= 0 && LooseParametersSlot < Resources.Num());
}
