/*
 * Turns the words of an input entry into a typed event and refuses combinations that make no
 * sense. The steps build on each other: the device decides which events are allowed, and device
 * and event together decide whether a position is required. Names are matched with exact case.
 */
#include "Content/TimelineInputResolver.h"

#include "Content/ContentTransformText.h"

namespace
{
	const TCHAR* const InputNames = TEXT("LeftMouseButton, RightMouseButton, MiddleMouseButton, Cursor or Touch1 to Touch10");

	// Buttons and fingers also get the key that the player later presses or releases; the cursor
	// has none.
	bool FindDevice(const FString& Name, FTimelineInput& OutInput)
	{
		for (const FKey& Button : {EKeys::LeftMouseButton, EKeys::RightMouseButton, EKeys::MiddleMouseButton})
		{
			if (Name.Equals(Button.ToString()))
			{
				OutInput.Device = FTimelineInput::EDevice::MouseButton;
				OutInput.Key = Button;
				return true;
			}
		}
		if (Name.Equals(TEXT("Cursor")))
		{
			OutInput.Device = FTimelineInput::EDevice::Cursor;
			return true;
		}
		// The loop value serves as index into TouchKeys and as the finger's index, which counts
		// from zero: 'Touch3' gives 2.
		for (int32 Finger = ETouchIndex::Touch1; Finger <= ETouchIndex::Touch10; ++Finger)
		{
			if (Name.Equals(EKeys::TouchKeys[Finger].ToString()))
			{
				OutInput.Device = FTimelineInput::EDevice::Finger;
				OutInput.Key = EKeys::TouchKeys[Finger];
				OutInput.FingerIndex = Finger;
				return true;
			}
		}
		return false;
	}

	// Reads OutInput.Device, so FindDevice must have succeeded before. A cursor cannot be pressed
	// and a button cannot be moved.
	bool FindEvent(const FString& Name, FTimelineInput& OutInput, FString& OutProblem)
	{
		const bool bButton = OutInput.Device == FTimelineInput::EDevice::MouseButton;
		const bool bCursor = OutInput.Device == FTimelineInput::EDevice::Cursor;
		if (Name.Equals(TEXT("Pressed")) && !bCursor)
		{
			OutInput.Event = FTimelineInput::EEvent::Pressed;
		}
		else if (Name.Equals(TEXT("Released")) && !bCursor)
		{
			OutInput.Event = FTimelineInput::EEvent::Released;
		}
		else if (Name.Equals(TEXT("Moved")) && !bButton)
		{
			OutInput.Event = FTimelineInput::EEvent::Moved;
		}
		else
		{
			const TCHAR* Events = bButton ? TEXT("Pressed or Released") : bCursor ? TEXT("Moved") : TEXT("Pressed, Moved or Released");
			OutProblem = FString::Printf(TEXT("'%s' is not an event of this input; write %s"), *Name, Events);
			return false;
		}
		return true;
	}

	// A button acts where the cursor already is, and a release happens at the finger's last place,
	// so both may leave the position out.
	bool NeedsPosition(const FTimelineInput& Input)
	{
		return Input.Device != FTimelineInput::EDevice::MouseButton && Input.Event != FTimelineInput::EEvent::Released;
	}
}

bool FTimelineInputResolver::Resolve(const FTimelineEntryDescription& Entry, FTimelineInput& OutInput, FString& OutProblem)
{
	// Starts from defaults, so bHasPosition and the key cannot carry over from an earlier entry.
	OutInput = FTimelineInput();
	OutInput.Line = Entry.Line;
	OutInput.Frame = Entry.Frame;
	// Rebuilds the entry as written, such as 'LeftMouseButton Pressed (X=640,Y=360)', for printed
	// lines and errors.
	OutInput.Description = Entry.InputName + TEXT(" ") + Entry.InputEvent;
	if (!Entry.InputPosition.IsEmpty())
	{
		OutInput.Description += TEXT(" ") + Entry.InputPosition;
	}
	if (!FindDevice(Entry.InputName, OutInput))
	{
		OutProblem = FString::Printf(TEXT("'%s' is not an input; write %s"), *Entry.InputName, InputNames);
		return false;
	}
	if (!FindEvent(Entry.InputEvent, OutInput, OutProblem))
	{
		return false;
	}
	if (Entry.InputPosition.IsEmpty())
	{
		if (NeedsPosition(OutInput))
		{
			OutProblem = TEXT("it needs a screen position; write (X=<Pixels>,Y=<Pixels>) after the event");
			return false;
		}
		return true;
	}
	// A position that was written must parse even where it is optional.
	FString Problem;
	if (!FContentTransformText::ParseVector2D(Entry.InputPosition, OutInput.Position, Problem))
	{
		OutProblem = FString::Printf(TEXT("position: %s"), *Problem);
		return false;
	}
	// Set only after a successful parse, because the player uses Position whenever the flag is
	// true.
	OutInput.bHasPosition = true;
	return true;
}
