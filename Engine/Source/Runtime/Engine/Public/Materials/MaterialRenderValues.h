#pragma once

#include "CoreMinimal.h"

// What the renderer draws with: a surface's colours once every scalar parameter has been applied.
struct FMaterialRenderValues
{
	// Linear colours; alpha is not used for drawing.
	FLinearColor BaseColor = FLinearColor(0.5f, 0.5f, 0.5f, 1.f);
	FLinearColor EmissiveColor = FLinearColor(0.f, 0.f, 0.f, 1.f);

	bool operator==(const FMaterialRenderValues& Other) const
	{
		return BaseColor == Other.BaseColor && EmissiveColor == Other.EmissiveColor;
	}
};
