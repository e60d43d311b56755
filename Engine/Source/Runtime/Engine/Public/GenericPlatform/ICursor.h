#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "ICursor.generated.h"

// The shapes of the mouse pointer. Nothing draws a pointer here; the shape is kept for queries.
UENUM(BlueprintType)
namespace EMouseCursor
{
	enum Type
	{
		None,
		Default,
		TextEditBeam,
		ResizeLeftRight,
		ResizeUpDown,
		ResizeSouthEast,
		ResizeSouthWest,
		CardinalCross,
		Crosshairs,
		Hand,
		GrabHand,
		GrabHandClosed,
		SlashedCircle,
		EyeDropper,
		Custom,
	};
}
