#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "KELTechUpgradeDataAsset.h"
#include "KELTechTreeComponent.generated.h"

// Gathers the loaded tech-tree upgrades when play begins and keeps the research-point balance that
// scripts raise, read and spend.
UCLASS(ClassGroup = (Custom), meta = (BlueprintSpawnableComponent))
class UKELTechTreeComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UKELTechTreeComponent();

	// Entries set before play stay first; each begin play appends the gathered upgrades again.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tech Tree")
	TArray<UKELTechUpgradeDataAsset*> TechTree;

	// Wraps around at the ends of the 32-bit range; negative points lower the balance.
	UFUNCTION(BlueprintCallable, Category = "Tech Tree")
	void AddResearchPoints(int32 Points);

	UFUNCTION(BlueprintCallable, Category = "Tech Tree")
	int32 GetCurrentResearchPoints();

	// False, leaving the balance alone, when it is below Points.
	UFUNCTION(BlueprintCallable, Category = "Tech Tree")
	bool SubtractResearchPoints(int32 Points);

protected:
	virtual void BeginPlay() override;

public:
	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

private:
	int32 ResearchPoints = 0;
};
