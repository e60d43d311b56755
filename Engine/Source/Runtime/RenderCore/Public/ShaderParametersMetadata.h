#pragma once

#include "CoreMinimal.h"

// What kind of value a member of a shader parameter structure is.
enum EUniformBufferBaseType : uint8
{
	UBMT_INVALID,
	UBMT_BOOL,
	UBMT_INT32,
	UBMT_UINT32,
	UBMT_FLOAT32,
	UBMT_TEXTURE,
	UBMT_SRV,
	UBMT_UAV,
	UBMT_SAMPLER,
	UBMT_RDG_TEXTURE,
	UBMT_RDG_TEXTURE_SRV,
	UBMT_RDG_TEXTURE_UAV,
	UBMT_RDG_BUFFER_SRV,
	UBMT_RDG_BUFFER_UAV,
	UBMT_NESTED_STRUCT,
};

enum class EShaderPrecisionModifier : uint8
{
	Float,
	Half,
	Fixed,
};

enum class EUniformBufferBindingFlags : uint8
{
	Shader = 1 << 0,
	Static = 1 << 1,
	StaticAndShader = Shader | Static,
};

// The layout of a shader parameter structure, member by member, as the graphics card sees it.
class RENDERCORE_API FShaderParametersMetadata
{
public:
	enum class EUseCase : uint8
	{
		// Bound directly to a shader's parameters.
		ShaderParameterStruct,
		UniformBuffer,
		DataDrivenUniformBuffer,
	};

	class FMember
	{
	public:
		FMember(const TCHAR* InName, const TCHAR* InShaderType, int32 InFileLine, uint32 InOffset, EUniformBufferBaseType InBaseType,
		        EShaderPrecisionModifier InPrecision, uint32 InNumRows, uint32 InNumColumns, uint32 InNumElements,
		        const FShaderParametersMetadata* InStruct)
		    : Name(InName), ShaderType(InShaderType), FileLine(InFileLine), Offset(InOffset), BaseType(InBaseType), Precision(InPrecision),
		      NumRows(InNumRows), NumColumns(InNumColumns), NumElements(InNumElements), Struct(InStruct)
		{
		}

		const TCHAR* GetName() const { return Name; }
		// The type as the shader declares it ("Texture2D"); empty for a plain value, whose type
		// follows from its base type and shape.
		const TCHAR* GetShaderType() const { return ShaderType; }
		int32 GetFileLine() const { return FileLine; }
		uint32 GetOffset() const { return Offset; }
		EUniformBufferBaseType GetBaseType() const { return BaseType; }
		EShaderPrecisionModifier GetPrecision() const { return Precision; }
		uint32 GetNumRows() const { return NumRows; }
		uint32 GetNumColumns() const { return NumColumns; }
		// 0 for a member that is not an array.
		uint32 GetNumElements() const { return NumElements; }
		const FShaderParametersMetadata* GetStructMetadata() const { return Struct; }

		// Bytes a plain value takes in the parameter block: rows x columns x 4.
		uint32 GetMemberSize() const { return NumRows * NumColumns * 4; }

	private:
		const TCHAR* Name;
		const TCHAR* ShaderType;
		int32 FileLine;
		uint32 Offset;
		EUniformBufferBaseType BaseType;
		EShaderPrecisionModifier Precision;
		uint32 NumRows;
		uint32 NumColumns;
		uint32 NumElements;
		const FShaderParametersMetadata* Struct;
	};

	FShaderParametersMetadata(EUseCase InUseCase, EUniformBufferBindingFlags InBindingFlags, const TCHAR* InLayoutName,
	                          const TCHAR* InStructTypeName, const TCHAR* InShaderVariableName, const TCHAR* InStaticSlotName,
	                          const ANSICHAR* InFileName, int32 InFileLine, uint32 InSize, const TArray<FMember>& InMembers);

	EUseCase GetUseCase() const { return UseCase; }
	EUniformBufferBindingFlags GetBindingFlags() const { return BindingFlags; }
	const TCHAR* GetLayoutName() const { return LayoutName; }
	const TCHAR* GetStructTypeName() const { return StructTypeName; }
	// Null for a structure bound directly to a shader.
	const TCHAR* GetShaderVariableName() const { return ShaderVariableName; }
	const TCHAR* GetStaticSlotName() const { return StaticSlotName; }
	const ANSICHAR* GetFileName() const { return FileName; }
	int32 GetFileLine() const { return FileLine; }
	uint32 GetSize() const { return Size; }
	const TArray<FMember>& GetMembers() const { return Members; }

	// The member of that name, or null.
	const FMember* FindMember(const FString& Name) const;

private:
	EUseCase UseCase;
	EUniformBufferBindingFlags BindingFlags;
	const TCHAR* LayoutName;
	const TCHAR* StructTypeName;
	const TCHAR* ShaderVariableName;
	const TCHAR* StaticSlotName;
	const ANSICHAR* FileName;
	int32 FileLine;
	uint32 Size;
	TArray<FMember> Members;
};
