#pragma once

#include "CoreTypes.h"
#include "Math/MathFwd.h"
#include "Templates/TypeHash.h"
#include "Math/UnrealMathUtility.h"

/**
 * A colour in linear space, single precision (R, G, B, A), unclamped. Conversions to and from the
 * 8-bit FColor go through the sRGB transfer function unless they say otherwise. Zero-initialised by default.
 */
struct FLinearColor
{
	float R = 0.0f;
	float G = 0.0f;
	float B = 0.0f;
	float A = 0.0f;

	static const FLinearColor White;
	static const FLinearColor Gray;
	static const FLinearColor Black;
	static const FLinearColor Transparent;
	static const FLinearColor Red;
	static const FLinearColor Green;
	static const FLinearColor Blue;
	static const FLinearColor Yellow;

	constexpr FLinearColor() = default;
	constexpr explicit FLinearColor(EForceInit) {}
	constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.0f) : R(InR), G(InG), B(InB), A(InA) {}
	/** Decodes an sRGB-encoded colour; alpha is linear already. */
	FLinearColor(const FColor& Color);
	explicit FLinearColor(const FVector& Vector);

	/** Decodes an sRGB-encoded colour; alpha is linear already. */
	static FLinearColor FromSRGBColor(const FColor& Color);
	/** Decodes with a plain 2.2 gamma curve, as older content was authored. */
	static FLinearColor FromPow22Color(const FColor& Color);
	/** The linear value of each 8-bit sRGB code. */
	static float SRGBToLinear(uint8 Code);

	/** Quantises to 8 bits: sRGB-encoded when bSRGB, else linear; each channel clamped to [0, 1] and rounded to nearest. */
	FColor ToFColor(bool bSRGB) const;
	FColor ToFColorSRGB() const;
	/** Each channel clamped to [0, 1], times 255, rounded to nearest. */
	FColor QuantizeRound() const;
	/** Each channel clamped to [0, 1], times 255, rounded down. */
	FColor QuantizeFloor() const;

	/** Perceived brightness: 0.3 R + 0.59 G + 0.11 B. */
	float GetLuminance() const { return R * 0.3f + G * 0.59f + B * 0.11f; }
	float GetMax() const { return FMath::Max(FMath::Max(FMath::Max(R, G), B), A); }
	float GetMin() const { return FMath::Min(FMath::Min(FMath::Min(R, G), B), A); }
	FLinearColor GetClamped(float InMin = 0.0f, float InMax = 1.0f) const;
	FLinearColor CopyWithNewOpacity(float NewOpacity) const { return FLinearColor(R, G, B, NewOpacity); }
	bool Equals(const FLinearColor& ColorB, float Tolerance = UE_KINDA_SMALL_NUMBER) const;
	bool IsAlmostBlack() const;

	constexpr FLinearColor operator+(const FLinearColor& C) const { return FLinearColor(R + C.R, G + C.G, B + C.B, A + C.A); }
	constexpr FLinearColor operator-(const FLinearColor& C) const { return FLinearColor(R - C.R, G - C.G, B - C.B, A - C.A); }
	constexpr FLinearColor operator*(const FLinearColor& C) const { return FLinearColor(R * C.R, G * C.G, B * C.B, A * C.A); }
	constexpr FLinearColor operator/(const FLinearColor& C) const { return FLinearColor(R / C.R, G / C.G, B / C.B, A / C.A); }
	constexpr FLinearColor operator*(float Scalar) const { return FLinearColor(R * Scalar, G * Scalar, B * Scalar, A * Scalar); }
	constexpr FLinearColor operator/(float Scalar) const { return FLinearColor(R / Scalar, G / Scalar, B / Scalar, A / Scalar); }
	constexpr FLinearColor& operator+=(const FLinearColor& C) { return *this = *this + C; }
	constexpr FLinearColor& operator-=(const FLinearColor& C) { return *this = *this - C; }
	constexpr FLinearColor& operator*=(const FLinearColor& C) { return *this = *this * C; }
	constexpr FLinearColor& operator*=(float Scalar) { return *this = *this * Scalar; }
	constexpr FLinearColor& operator/=(float Scalar) { return *this = *this / Scalar; }
	constexpr bool operator==(const FLinearColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
	constexpr bool operator!=(const FLinearColor& C) const { return !(*this == C); }

	/** Channels 0 to 3 are R, G, B, A; any other index is a fatal error. */
	float& Component(int32 Index);
	float Component(int32 Index) const;

	friend uint32 GetTypeHash(const FLinearColor& C)
	{
		return HashCombine(HashCombine(HashCombine(GetTypeHash(C.R), GetTypeHash(C.G)), GetTypeHash(C.B)), GetTypeHash(C.A));
	}

	/** "(R=1.000000,G=0.500000,B=0.000000,A=1.000000)". */
	FString ToString() const;
};

inline constexpr FLinearColor FLinearColor::White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr FLinearColor FLinearColor::Gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr FLinearColor FLinearColor::Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr FLinearColor FLinearColor::Transparent{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr FLinearColor FLinearColor::Red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr FLinearColor FLinearColor::Green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr FLinearColor FLinearColor::Blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr FLinearColor FLinearColor::Yellow{1.0f, 1.0f, 0.0f, 1.0f};

constexpr FLinearColor operator*(float Scalar, const FLinearColor& Color)
{
	return Color * Scalar;
}
