/*
 * Holds the enumerations and flag sets shared by the RHI's resources, samplers and shaders. The
 * flag sets are scoped enums with one bit per flag, and short constants give them unscoped names.
 */
#pragma once

#include "CoreTypes.h"
#include "Misc/EnumClassFlags.h"

namespace ERHIFeatureLevel
{
	// Ordered from least to most capable. Num is 3 and sizes GShaderPlatformForFeatureLevel, so a
	// new level belongs before it.
	enum Type : int32
	{
		ES3_1,
		SM5,
		SM6,
		Num
	};
}

enum EShaderPlatform : uint16
{
	SP_VULKAN_SM5,
	SP_VULKAN_ES3_1,
	SP_NumPlatforms
};

enum EShaderFrequency : uint8
{
	SF_Vertex,
	SF_Pixel,
	SF_Compute,
	SF_NumFrequencies
};

enum ESamplerFilter : uint8
{
	SF_Point,
	SF_Bilinear,
	SF_Trilinear,
	SF_AnisotropicPoint,
	SF_AnisotropicLinear
};

enum ESamplerAddressMode : uint8
{
	AM_Wrap,
	AM_Clamp,
	AM_Mirror,
	AM_Border
};

enum ESamplerCompareFunction : uint8
{
	SCF_Never,
	SCF_Less
};

// Flags combine by bit: Static with ShaderResource is 1 + 8 = 9.
enum class EBufferUsageFlags : uint32
{
	None = 0,
	Static = 1 << 0,
	Dynamic = 1 << 1,
	UnorderedAccess = 1 << 2,
	ShaderResource = 1 << 3,
	StructuredBuffer = 1 << 4,
	SourceCopy = 1 << 5,
};
// Supplies the bitwise operators that a scoped enum lacks.
ENUM_CLASS_FLAGS(EBufferUsageFlags)

constexpr EBufferUsageFlags BUF_None = EBufferUsageFlags::None;
constexpr EBufferUsageFlags BUF_Static = EBufferUsageFlags::Static;
constexpr EBufferUsageFlags BUF_Dynamic = EBufferUsageFlags::Dynamic;
constexpr EBufferUsageFlags BUF_UnorderedAccess = EBufferUsageFlags::UnorderedAccess;
constexpr EBufferUsageFlags BUF_ShaderResource = EBufferUsageFlags::ShaderResource;
constexpr EBufferUsageFlags BUF_StructuredBuffer = EBufferUsageFlags::StructuredBuffer;
constexpr EBufferUsageFlags BUF_SourceCopy = EBufferUsageFlags::SourceCopy;

// Bits overlap with the buffer flags, UAV and UnorderedAccess both being 4, but the separate types
// keep them from being mixed.
enum class ETextureCreateFlags : uint32
{
	None = 0,
	RenderTargetable = 1 << 0,
	ShaderResource = 1 << 1,
	UAV = 1 << 2,
	// Stored sRGB-encoded; shaders read it back as linear colour.
	SRGB = 1 << 3,
};
ENUM_CLASS_FLAGS(ETextureCreateFlags)

constexpr ETextureCreateFlags TexCreate_None = ETextureCreateFlags::None;
constexpr ETextureCreateFlags TexCreate_RenderTargetable = ETextureCreateFlags::RenderTargetable;
constexpr ETextureCreateFlags TexCreate_ShaderResource = ETextureCreateFlags::ShaderResource;
constexpr ETextureCreateFlags TexCreate_UAV = ETextureCreateFlags::UAV;
constexpr ETextureCreateFlags TexCreate_SRGB = ETextureCreateFlags::SRGB;
