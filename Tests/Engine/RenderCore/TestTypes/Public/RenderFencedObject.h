#pragma once

#include "CoreMinimal.h"
#include "RenderCommandFence.h"
#include "Templates/UniquePtr.h"
#include "UObject/Object.h"
#include "RenderFencedObject.generated.h"

// Owns memory that render commands write to, and so is finished only after the commands that were
// enqueued before its destruction began.
UCLASS()
class URenderFencedObject : public UObject
{
	GENERATED_BODY()

public:
	URenderFencedObject();

	void BeginDestroy() override;
	bool IsReadyForFinishDestroy() override;
	void FinishDestroy() override;

	// Written by render commands.
	TUniquePtr<int32> Payload;

	// Called at the end of BeginDestroy, when set.
	static TFunction<void()>& OnBeginDestroy();
	// The payload of the last object finished, read in its FinishDestroy; -1 before any.
	static int32 PayloadAtDestruction;
	static int32 NumDestroyed;

private:
	FRenderCommandFence ReleaseFence;
};
