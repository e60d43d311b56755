#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.generated.h"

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

UENUM(BlueprintType)
enum EInputEvent
{
	IE_Pressed = 0,
	IE_Released = 1,
	IE_Repeat = 2,
	IE_DoubleClick = 3,
	IE_Axis = 4,
};

// A key, button or finger of an input device, known by its name ("LeftMouseButton", "Touch1").
USTRUCT(BlueprintType)
struct ENGINE_API FKey
{
	GENERATED_BODY()

	FKey() = default;
	FKey(const FName InName) : KeyName(InName) {}
	FKey(const TCHAR* InName) : KeyName(InName) {}

	// One of EKeys.
	bool IsValid() const;
	bool IsMouseButton() const;
	bool IsTouch() const;

	FName GetFName() const { return KeyName; }
	FString ToString() const { return KeyName.ToString(); }

	friend bool operator==(const FKey& A, const FKey& B) { return A.KeyName == B.KeyName; }
	friend bool operator!=(const FKey& A, const FKey& B) { return !(A == B); }
	friend uint32 GetTypeHash(const FKey& Key) { return GetTypeHash(Key.KeyName); }

	UPROPERTY(EditAnywhere, Category = "Input")
	FName KeyName;
};

// The keys the engine knows: the pointer devices' buttons and fingers.
struct ENGINE_API EKeys
{
	static const FKey LeftMouseButton;
	static const FKey RightMouseButton;
	static const FKey MiddleMouseButton;

	static constexpr int32 NUM_TOUCH_KEYS = ETouchIndex::MAX_TOUCHES;
	static const FKey TouchKeys[NUM_TOUCH_KEYS];

	static const FKey Invalid;
};
