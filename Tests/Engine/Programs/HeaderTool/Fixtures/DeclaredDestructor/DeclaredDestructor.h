#pragma once

#include "CoreMinimal.h"
#include "DeclaredDestructor.generated.h"

// A class that declares its own destructor, virtual or overriding, gets none from its generated body.
UCLASS()
class UWithVirtualDestructor : public UObject
{
	GENERATED_BODY()

public:
	UWithVirtualDestructor();
	virtual ~UWithVirtualDestructor();
};

UCLASS()
class UWithOverridingDestructor : public UWithVirtualDestructor
{
	GENERATED_BODY()

public:
	~UWithOverridingDestructor() override;
};

UCLASS()
class UWithoutDestructor : public UObject
{
	GENERATED_BODY()
};
