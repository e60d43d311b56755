/*
 * Describes the layout of a shader parameter structure and lets its members be looked up by name.
 */
#include "ShaderParametersMetadata.h"

FShaderParametersMetadata::FShaderParametersMetadata(EUseCase InUseCase, EUniformBufferBindingFlags InBindingFlags,
                                                     const TCHAR* InLayoutName, const TCHAR* InStructTypeName,
                                                     const TCHAR* InShaderVariableName, const TCHAR* InStaticSlotName,
                                                     const ANSICHAR* InFileName, int32 InFileLine, uint32 InSize,
                                                     const TArray<FMember>& InMembers)
    : UseCase(InUseCase), BindingFlags(InBindingFlags), LayoutName(InLayoutName), StructTypeName(InStructTypeName),
      ShaderVariableName(InShaderVariableName), StaticSlotName(InStaticSlotName), FileName(InFileName), FileLine(InFileLine), Size(InSize),
      Members(InMembers)
{
}

// Searches linearly and returns the first exact, case-sensitive match, or null if there is none.
// It looks only at this structure's own list and does not descend into nested structures. The
// pointer refers to an element of Members, so it must not outlive this object.
const FShaderParametersMetadata::FMember* FShaderParametersMetadata::FindMember(const FString& Name) const
{
	for (const FMember& Member : Members)
	{
		if (Name.Equals(Member.GetName(), ESearchCase::CaseSensitive))
		{
			return &Member;
		}
	}
	return nullptr;
}
