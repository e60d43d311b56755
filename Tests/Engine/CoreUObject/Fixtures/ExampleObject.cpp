// The bodies of the golden Example's functions, which the header tool's fixture only declares.

#include "Example.h"

FExampleRecord UExampleObject::Combine(float Amount, const FString& Label)
{
	FExampleRecord Record;
	Record.Amount = Amount * float(Label.Len());
	Record.Mood = Label.Contains(TEXT("!")) ? EExampleMood::Angry : EExampleMood::Calm;
	return Record;
}

void UExampleObject::Add(int32 Count)
{
	Counts.Add(Count);
}
