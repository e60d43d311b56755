/*
 * Binds one handler per trigger event and joins the names they collect into a line for each frame.
 */
#include "InputEventRecorder.h"

#include "EnhancedInputComponent.h"

void UInputEventRecorder::BindAll(UEnhancedInputComponent* Component, const UInputAction* Action)
{
	// Bindings run in the order they are made, so these calls fix the order of names such as
	// "Started Triggered".
	Component->BindAction(Action, ETriggerEvent::Started, this, &UInputEventRecorder::HandleStarted);
	Component->BindAction(Action, ETriggerEvent::Triggered, this, &UInputEventRecorder::HandleTriggered);
	Component->BindAction(Action, ETriggerEvent::Ongoing, this, &UInputEventRecorder::HandleOngoing);
	Component->BindAction(Action, ETriggerEvent::Canceled, this, &UInputEventRecorder::HandleCanceled);
	Component->BindAction(Action, ETriggerEvent::Completed, this, &UInputEventRecorder::HandleCompleted);
}

FString UInputEventRecorder::TakeFrame()
{
	FString Frame = FString::Join(Received, TEXT(" "));
	Received.Reset();
	return Frame;
}
