#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "NiagaraComponentPoolMethodEnum.h"
#include "NiagaraFunctionLibrary.generated.h"

class UNiagaraComponent;
class UNiagaraSystem;

UCLASS()
class NIAGARA_API UNiagaraFunctionLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// A new component in the world of WorldContextObject, running SystemTemplate at Location.
	// Null for a null system or a context without a world. No pool and no culling exist here, so
	// PoolingMethod and bPreCullCheck change nothing.
	static UNiagaraComponent* SpawnSystemAtLocation(const UObject* WorldContextObject, UNiagaraSystem* SystemTemplate, FVector Location,
	                                                FRotator Rotation = FRotator::ZeroRotator, FVector Scale = FVector(1.0f),
	                                                bool bAutoDestroy = true, bool bAutoActivate = true,
	                                                ENCPoolMethod PoolingMethod = ENCPoolMethod::None, bool bPreCullCheck = true);
};
