#pragma once

#include "CoreTypes.h"
#include "Math/LinearColor.h"
#include "Math/MathFwd.h"
#include "Templates/TypeHash.h"

/**
 * An 8-bit colour, usually sRGB-encoded, as stored in RGBA8 render targets and pixel reads. The
 * channels lie in memory in the order B, G, R, A, so DWColor() is 0xAARRGGBB on little-endian
 * machines; the constructor still takes them in the order R, G, B, A. Zero-initialised by default.
 */
struct alignas(4) FColor
{
	uint8 B = 0;
	uint8 G = 0;
	uint8 R = 0;
	uint8 A = 0;

	static const FColor White;
	static const FColor Black;
	static const FColor Transparent;
	static const FColor Red;
	static const FColor Green;
	static const FColor Blue;
	static const FColor Yellow;
	static const FColor Cyan;
	static const FColor Magenta;

	constexpr FColor() = default;
	constexpr explicit FColor(EForceInit) {}
	constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255) : B(InB), G(InG), R(InR), A(InA) {}
	/** From a packed 0xAARRGGBB value. */
	constexpr explicit FColor(uint32 InColor)
	    : B(uint8(InColor & 0xFF)), G(uint8((InColor >> 8) & 0xFF)), R(uint8((InColor >> 16) & 0xFF)), A(uint8((InColor >> 24) & 0xFF))
	{
	}

	/** The four bytes as one 32-bit value, 0xAARRGGBB. */
	constexpr uint32 DWColor() const { return (uint32(A) << 24) | (uint32(R) << 16) | (uint32(G) << 8) | uint32(B); }
	constexpr uint32 ToPackedARGB() const { return DWColor(); }
	constexpr uint32 ToPackedABGR() const { return (uint32(A) << 24) | (uint32(B) << 16) | (uint32(G) << 8) | uint32(R); }
	constexpr uint32 ToPackedRGBA() const { return (uint32(R) << 24) | (uint32(G) << 16) | (uint32(B) << 8) | uint32(A); }
	constexpr uint32 ToPackedBGRA() const { return (uint32(B) << 24) | (uint32(G) << 16) | (uint32(R) << 8) | uint32(A); }

	constexpr bool operator==(const FColor& C) const { return DWColor() == C.DWColor(); }
	constexpr bool operator!=(const FColor& C) const { return !(*this == C); }
	/** Per-channel sum, saturating at 255. */
	FColor& operator+=(const FColor& C);

	/** Each channel divided by 255, with no sRGB decoding. */
	FLinearColor ReinterpretAsLinear() const;
	constexpr FColor WithAlpha(uint8 Alpha) const { return FColor(R, G, B, Alpha); }
	friend uint32 GetTypeHash(const FColor& C) { return C.DWColor(); }

	/** "(R=255,G=128,B=0,A=255)". */
	FString ToString() const;
};

inline constexpr FColor FColor::White{255, 255, 255, 255};
inline constexpr FColor FColor::Black{0, 0, 0, 255};
inline constexpr FColor FColor::Transparent{0, 0, 0, 0};
inline constexpr FColor FColor::Red{255, 0, 0, 255};
inline constexpr FColor FColor::Green{0, 255, 0, 255};
inline constexpr FColor FColor::Blue{0, 0, 255, 255};
inline constexpr FColor FColor::Yellow{255, 255, 0, 255};
inline constexpr FColor FColor::Cyan{0, 255, 255, 255};
inline constexpr FColor FColor::Magenta{255, 0, 255, 255};
