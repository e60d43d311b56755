/*
 * Spreads the property specifiers over numbers, text, object references, arrays and delegates, so
 * that each line pairs a type with the flags its specifiers give.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "PropertyKinds.generated.h"

// The macro takes each parameter's type and name as separate arguments.
DECLARE_DYNAMIC_DELEGATE_TwoParams(FOnPicked, UObject*, Picked, const FString&, Label);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnCleared);

// One property of every kind the runtime knows, and the flags of every property specifier.
UCLASS(BlueprintType)
class UPropertyKinds : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere) bool bFlag = false;
	UPROPERTY(EditDefaultsOnly) int8 Tiny = 0;
	UPROPERTY(EditInstanceOnly) uint8 Byte = 0;
	UPROPERTY(VisibleAnywhere) int16 Short = 0;
	UPROPERTY(VisibleDefaultsOnly) uint16 UShort = 0;
	UPROPERTY(VisibleInstanceOnly) int32 Int = 0;
	UPROPERTY(BlueprintReadWrite) uint32 UInt = 0;
	UPROPERTY(Config) int64 Long = 0;
	UPROPERTY(GlobalConfig) uint64 ULong = 0;
	UPROPERTY(Transient, DuplicateTransient) float Single = 0.f;
	UPROPERTY(SaveGame) double Double = 0.0;
	// Two display specifiers share one property.
	UPROPERTY(AdvancedDisplay, SimpleDisplay) FString Text;
	UPROPERTY(Interp) FName Name;
	UPROPERTY(NoClear) FText Display;
	UPROPERTY(EditAnywhere) FLinearColor Tint;
	UPROPERTY(Export) UObject* Raw = nullptr;
	// Instanced is tried on a single object pointer here and on an array of them in Children.
	UPROPERTY(Instanced) TObjectPtr<UObject> Owned;
	UPROPERTY() TWeakObjectPtr<UObject> Weak;
	// Names a class from another header, where Weak and Kind use UObject.
	UPROPERTY() TSoftObjectPtr<UActorComponent> Soft;
	UPROPERTY() TSubclassOf<UObject> Kind;
	UPROPERTY() UClass* AnyClass = nullptr;
	UPROPERTY(Instanced) TArray<TObjectPtr<UObject>> Children;
	UPROPERTY() TArray<FVector> Points;
	// OnPicked is a single delegate with BlueprintCallable; OnCleared is multicast with
	// BlueprintAssignable.
	UPROPERTY(BlueprintCallable) FOnPicked OnPicked;
	UPROPERTY(BlueprintAssignable) FOnCleared OnCleared;

protected:
	// Read-only Blueprint access from the protected section, without any metadata.
	UPROPERTY(BlueprintReadOnly) TArray<FName> Protected;
};
