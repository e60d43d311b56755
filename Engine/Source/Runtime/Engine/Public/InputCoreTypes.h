#pragma once

#include "CoreMinimal.h"

// The fingers of a touch screen, and the mouse pointer as a touch.
namespace ETouchIndex
{
	enum Type
	{
		Touch1,
		Touch2,
		Touch3,
		Touch4,
		Touch5,
		Touch6,
		Touch7,
		Touch8,
		Touch9,
		Touch10,
		CursorPointerIndex,
		MAX_TOUCHES,
	};
}
