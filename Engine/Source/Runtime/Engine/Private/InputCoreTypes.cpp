/*
 * Defines the key constants and sorts keys into mouse buttons and touches by comparing against
 * them.
 */
#include "InputCoreTypes.h"

const FKey EKeys::LeftMouseButton(TEXT("LeftMouseButton"));
const FKey EKeys::RightMouseButton(TEXT("RightMouseButton"));
const FKey EKeys::MiddleMouseButton(TEXT("MiddleMouseButton"));
const FKey EKeys::TouchKeys[EKeys::NUM_TOUCH_KEYS] = {
    FKey(TEXT("Touch1")),
    FKey(TEXT("Touch2")),
    FKey(TEXT("Touch3")),
    FKey(TEXT("Touch4")),
    FKey(TEXT("Touch5")),
    FKey(TEXT("Touch6")),
    FKey(TEXT("Touch7")),
    FKey(TEXT("Touch8")),
    FKey(TEXT("Touch9")),
    FKey(TEXT("Touch10")),
    FKey(TEXT("CursorPointerIndex")),
};
const FKey EKeys::Invalid;

bool FKey::IsValid() const
{
	// A key that passes neither test is invalid, and UPlayerInput::InputKey then rejects it. A new
	// kind of key therefore needs a test here as well as a constant.
	return IsMouseButton() || IsTouch();
}

bool FKey::IsMouseButton() const
{
	return *this == EKeys::LeftMouseButton || *this == EKeys::RightMouseButton || *this == EKeys::MiddleMouseButton;
}

// CursorPointerIndex is part of the searched array, so it counts as a touch too.
bool FKey::IsTouch() const
{
	for (const FKey& Touch : EKeys::TouchKeys)
	{
		if (Touch == *this)
		{
			return true;
		}
	}
	return false;
}
