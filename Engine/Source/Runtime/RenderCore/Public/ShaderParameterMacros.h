/*
 * Lets a C++ struct of shader parameters describe its own layout, so that its members can be
 * walked at run time. BEGIN_SHADER_PARAMETER_STRUCT opens the struct, the member macros each
 * declare one field plus an overload of zzAppendMembers, and END_SHADER_PARAMETER_STRUCT closes it
 * and adds GetStructMetadata. The overloads form a chain numbered through __COUNTER__: the last
 * calls the one before it, down to an empty overload 0. Offsets come from offsetof, while shape
 * and alignment come from TShaderParameterTypeInfo. The macros must be used in that order, and
 * nothing else between them may expand __COUNTER__.
 */
#pragma once

#include "Math/IntPoint.h"
#include "Math/IntVector.h"
#include "Math/LinearColor.h"
#include "Math/Vector.h"
#include "ShaderParametersMetadata.h"

#include <cstddef>

// Declarations are enough here, because the member macros store only pointers to these types.
class FRDGBufferSRV;
class FRDGBufferUAV;
class FRDGTexture;
class FRDGTextureSRV;
class FRHISamplerState;
class FRHITexture;

// How a plain C++ value lies in a shader's parameter block: its base type, shape and the alignment
// the card's block layout gives it.
template <typename T>
struct TShaderParameterTypeInfo;

// Carries the constants for the specialisations below. The primary template has no definition, so
// SHADER_PARAMETER with a type that has no specialisation fails to compile; supporting a new type
// means adding one.
template <EUniformBufferBaseType InBaseType, uint32 InNumRows, uint32 InNumColumns, uint32 InAlignment>
struct TShaderParameterTypeInfoBase
{
	static constexpr EUniformBufferBaseType BaseType = InBaseType;
	// Rows and columns count 4-byte components: FMember::GetMemberSize multiplies them, so 1 x 3
	// gives 12 bytes, without any padding.
	static constexpr uint32 NumRows = InNumRows;
	static constexpr uint32 NumColumns = InNumColumns;
	// Ends up in alignas on the member, so it must be a power of two and no weaker than the type's
	// own alignment.
	static constexpr uint32 Alignment = InAlignment;
};

template <>
struct TShaderParameterTypeInfo<int32> : TShaderParameterTypeInfoBase<UBMT_INT32, 1, 1, 4>
{
};
template <>
struct TShaderParameterTypeInfo<uint32> : TShaderParameterTypeInfoBase<UBMT_UINT32, 1, 1, 4>
{
};
template <>
struct TShaderParameterTypeInfo<float> : TShaderParameterTypeInfoBase<UBMT_FLOAT32, 1, 1, 4>
{
};
// Two components align to 8, so after a single float at offset 0 this lands at 8, not 4.
template <>
struct TShaderParameterTypeInfo<FIntPoint> : TShaderParameterTypeInfoBase<UBMT_INT32, 1, 2, 8>
{
};
template <>
struct TShaderParameterTypeInfo<FIntVector> : TShaderParameterTypeInfoBase<UBMT_INT32, 1, 3, 16>
{
};
// Aligned to 16 but only 12 bytes of data: after a float at offset 0 the vector starts at 16, and
// a float declared next fits into the remaining 4 bytes at 28.
template <>
struct TShaderParameterTypeInfo<FVector3f> : TShaderParameterTypeInfoBase<UBMT_FLOAT32, 1, 3, 16>
{
};
// Four components fill a whole 16-byte row, leaving no room for a following scalar.
template <>
struct TShaderParameterTypeInfo<FLinearColor> : TShaderParameterTypeInfoBase<UBMT_FLOAT32, 1, 4, 16>
{
};

// Resources are pointers, aligned alike on every platform.
#define SHADER_PARAMETER_POINTER_ALIGNMENT 8
// Matches the largest member alignment used above; a struct may not be declared with a weaker
// alignment than its members. It also rounds sizeof up to a multiple of 16, so a struct holding
// one float records a size of 16 in its metadata.
#define SHADER_PARAMETER_STRUCT_ALIGNMENT 16

// Numbers the members of one structure from 1 in declaration order; 0 is the structure's start.
template <int32 Index>
struct TShaderParameterMemberIndex
{
};

// A structure of shader parameters with its metadata: each member macro declares the member and a
// function that appends its description after those of the members before it, found by index.
#define BEGIN_SHADER_PARAMETER_STRUCT(StructTypeName, PrefixKeywords)                                                                      \
	struct alignas(SHADER_PARAMETER_STRUCT_ALIGNMENT) StructTypeName                                                                       \
	{                                                                                                                                      \
	private:                                                                                                                               \
		using zzThisStruct = StructTypeName;                                                                                               \
		static constexpr int32 zzCounterBase = __COUNTER__;                                                                                \
		static void zzAppendMembers(TShaderParameterMemberIndex<0>, TArray<FShaderParametersMetadata::FMember>&) {}                        \
                                                                                                                                           \
	public:                                                                                                                                \
		static const TCHAR* GetStructTypeName() { return TEXT(#StructTypeName); }

// Declares the field under the public access left by the previous macro, then restores public for
// the next one. The index is this __COUNTER__ value minus the base: with a base of 10, the first
// member draws 11 and gets 1. Each overload calls its predecessor before adding its own entry,
// which keeps Members in declaration order. A stray __COUNTER__ in between would leave a gap, and
// the call to index - 1 would find no overload. offsetof works here because a member function's
// body is compiled as if the struct were complete. Entries are recorded as non-arrays without a
// nested struct.
#define INTERNAL_SHADER_PARAMETER(BaseTypeValue, ShaderTypeText, NumRows, NumColumns, Alignment, MemberType, MemberName, Initializer)      \
	alignas(Alignment) MemberType MemberName Initializer;                                                                                  \
                                                                                                                                           \
private:                                                                                                                                   \
	static constexpr int32 zzIndex_##MemberName = __COUNTER__ - zzCounterBase;                                                             \
	static void zzAppendMembers(TShaderParameterMemberIndex<zzIndex_##MemberName>, TArray<FShaderParametersMetadata::FMember>& Members)    \
	{                                                                                                                                      \
		zzAppendMembers(TShaderParameterMemberIndex<zzIndex_##MemberName - 1>(), Members);                                                 \
		Members.Add(FShaderParametersMetadata::FMember(TEXT(#MemberName), ShaderTypeText, __LINE__,                                        \
		                                               uint32(offsetof(zzThisStruct, MemberName)), BaseTypeValue,                          \
		                                               EShaderPrecisionModifier::Float, NumRows, NumColumns, 0, nullptr));                 \
	}                                                                                                                                      \
                                                                                                                                           \
public:

// For plain values. The shader type text stays empty, since base type and shape already determine
// it, and the member is initialised with {}.
#define SHADER_PARAMETER(MemberType, MemberName)                                                                                           \
	INTERNAL_SHADER_PARAMETER(TShaderParameterTypeInfo<MemberType>::BaseType, TEXT(""), TShaderParameterTypeInfo<MemberType>::NumRows,     \
	                          TShaderParameterTypeInfo<MemberType>::NumColumns, TShaderParameterTypeInfo<MemberType>::Alignment,           \
	                          MemberType, MemberName, {})

// For members that are pointers. ShaderType is only turned into text, so StructuredBuffer<float4>
// needs no C++ type of that name. The 1 x 1 shape is a placeholder: GetMemberSize would give 4 for
// it, not the size of the pointer. The pointer starts as null.
#define INTERNAL_SHADER_PARAMETER_RESOURCE(BaseTypeValue, ShaderType, MemberType, MemberName)                                              \
	INTERNAL_SHADER_PARAMETER(BaseTypeValue, TEXT(#ShaderType), 1, 1, SHADER_PARAMETER_POINTER_ALIGNMENT, MemberType, MemberName, = nullptr)

// The struct keeps a raw pointer and takes no reference, so something else must keep the texture
// alive while the struct is in use.
#define SHADER_PARAMETER_TEXTURE(ShaderType, MemberName)                                                                                   \
	INTERNAL_SHADER_PARAMETER_RESOURCE(UBMT_TEXTURE, ShaderType, FRHITexture*, MemberName)
#define SHADER_PARAMETER_SAMPLER(ShaderType, MemberName)                                                                                   \
	INTERNAL_SHADER_PARAMETER_RESOURCE(UBMT_SAMPLER, ShaderType, FRHISamplerState*, MemberName)
// Tagged differently from SHADER_PARAMETER_TEXTURE because the pointer is to a graph texture; code
// reading the raw block has only the base type to tell which class to cast to.
#define SHADER_PARAMETER_RDG_TEXTURE(ShaderType, MemberName)                                                                               \
	INTERNAL_SHADER_PARAMETER_RESOURCE(UBMT_RDG_TEXTURE, ShaderType, FRDGTexture*, MemberName)
#define SHADER_PARAMETER_RDG_TEXTURE_SRV(ShaderType, MemberName)                                                                           \
	INTERNAL_SHADER_PARAMETER_RESOURCE(UBMT_RDG_TEXTURE_SRV, ShaderType, FRDGTextureSRV*, MemberName)
#define SHADER_PARAMETER_RDG_BUFFER_SRV(ShaderType, MemberName)                                                                            \
	INTERNAL_SHADER_PARAMETER_RESOURCE(UBMT_RDG_BUFFER_SRV, ShaderType, FRDGBufferSRV*, MemberName)
// Differs from the SRV variant in both tag and pointer class; the two must change together, as the
// metadata does not record the C++ type.
#define SHADER_PARAMETER_RDG_BUFFER_UAV(ShaderType, MemberName)                                                                            \
	INTERNAL_SHADER_PARAMETER_RESOURCE(UBMT_RDG_BUFFER_UAV, ShaderType, FRDGBufferUAV*, MemberName)

// Draws one more __COUNTER__ value, hence the extra - 1: with a base of 10 and three members it
// draws 14, and 14 - 10 - 1 = 3 starts the chain at the last member. With no members it starts at
// overload 0 and the list stays empty. The metadata is a function-local static, built on the first
// call and kept afterwards, so callers may hold the pointer. FTypeInfo qualifies its call with
// zzThisStruct, since an unqualified one would find its own function and recurse.
#define END_SHADER_PARAMETER_STRUCT()                                                                                                      \
private:                                                                                                                                   \
	static constexpr int32 zzNumMembers = __COUNTER__ - zzCounterBase - 1;                                                                 \
	static TArray<FShaderParametersMetadata::FMember> zzGetMembers()                                                                       \
	{                                                                                                                                      \
		TArray<FShaderParametersMetadata::FMember> Members;                                                                                \
		zzAppendMembers(TShaderParameterMemberIndex<zzNumMembers>(), Members);                                                             \
		return Members;                                                                                                                    \
	}                                                                                                                                      \
                                                                                                                                           \
public:                                                                                                                                    \
	static const FShaderParametersMetadata* GetStructMetadata()                                                                            \
	{                                                                                                                                      \
		static const FShaderParametersMetadata Metadata(                                                                                   \
		    FShaderParametersMetadata::EUseCase::ShaderParameterStruct, EUniformBufferBindingFlags::Shader, GetStructTypeName(),           \
		    GetStructTypeName(), nullptr, nullptr, __FILE__, __LINE__, uint32(sizeof(zzThisStruct)), zzGetMembers());                      \
		return &Metadata;                                                                                                                  \
	}                                                                                                                                      \
	struct FTypeInfo                                                                                                                       \
	{                                                                                                                                      \
		static const FShaderParametersMetadata* GetStructMetadata() { return zzThisStruct::GetStructMetadata(); }                          \
	};                                                                                                                                     \
	}                                                                                                                                      \
	;
