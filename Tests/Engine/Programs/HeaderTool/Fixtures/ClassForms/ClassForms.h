/*
 * Covers class and structure specifiers together with the export macro and both spellings of the
 * body macro.
 */
#pragma once

#include "CoreMinimal.h"
#include "Engine/Engine.h"
#include "ClassForms.generated.h"

// Class specifiers, exported and declared constructors, and structures without properties.
UCLASS(Abstract, Config = Engine, DefaultConfig, MinimalAPI, Transient, NotPlaceable, EditInlineNew, DefaultToInstanced,
	ConfigDoNotCheckDefaults, Const, Deprecated, ClassGroup = (Custom), HideCategories = (Object, Actor), NotBlueprintable)
class UEverySpecifier : public UObject
{
	GENERATED_BODY()
};

// The specifiers are in lower case here, while UEverySpecifier writes EditInlineNew.
UCLASS(Within = Engine, globaluserconfig, projectuserconfig, editinlinenew)
class EXAMPLE_API UWithinEngine : public UObject
{
	GENERATED_BODY()

public:
	UWithinEngine();
};

USTRUCT(Atomic)
struct FBaseRecord
{
	GENERATED_BODY()
};

// FBaseRecord serves both as the base and as a property's type.
USTRUCT(BlueprintType, Immutable)
struct EXAMPLE_API FDerivedRecord : public FBaseRecord
{
	GENERATED_USTRUCT_BODY()

	UPROPERTY()
	FBaseRecord Nested;
};
