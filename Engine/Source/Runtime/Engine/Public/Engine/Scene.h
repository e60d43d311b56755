#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "Scene.generated.h"

UENUM()
enum EAutoExposureMethod : int
{
	AEM_Histogram,
	AEM_Basic,
	AEM_Manual,
	AEM_MAX UMETA(Hidden),
};

UENUM()
namespace EDynamicGlobalIlluminationMethod
{
	enum Type : int
	{
		None,
		Lumen,
		ScreenSpace,
		Plugin,
	};
}

// Post-processing of a view. A setting is used only when its bOverride_ flag is set; otherwise the
// view keeps its own. The scene renderer here has no exposure and no global illumination, so none of
// them changes its pictures.
USTRUCT(BlueprintType)
struct FPostProcessSettings
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Overrides)
	bool bOverride_AutoExposureMethod = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Overrides)
	bool bOverride_AutoExposureBias = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Overrides)
	bool bOverride_AutoExposureMinBrightness = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Overrides)
	bool bOverride_AutoExposureMaxBrightness = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Overrides)
	bool bOverride_DynamicGlobalIlluminationMethod = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Exposure)
	TEnumAsByte<EAutoExposureMethod> AutoExposureMethod = AEM_Histogram;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Exposure)
	float AutoExposureBias = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Exposure)
	float AutoExposureMinBrightness = 0.03f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Exposure)
	float AutoExposureMaxBrightness = 8.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = GlobalIllumination)
	TEnumAsByte<EDynamicGlobalIlluminationMethod::Type> DynamicGlobalIlluminationMethod = EDynamicGlobalIlluminationMethod::Lumen;
};
