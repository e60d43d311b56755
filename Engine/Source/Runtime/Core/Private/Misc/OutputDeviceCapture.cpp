/*
 * Stores each message it receives as a structured line and answers queries about what was stored.
 * Serialize may run on one thread while another reads, so the array is touched only under Lock.
 * The queries work on the copy that GetLines returns and hold no lock while they format or
 * compare. When attached, the object stays registered with GLog from construction to destruction.
 */
#include "Misc/OutputDeviceCapture.h"

#include "Misc/OutputDeviceHelper.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Misc/ScopeLock.h"

FOutputDeviceCapture::FOutputDeviceCapture(bool bAttachToGLog) : bAttached(bAttachToGLog)
{
	if (bAttached)
	{
		GLog->AddOutputDevice(this);
	}
}

FOutputDeviceCapture::~FOutputDeviceCapture()
{
	if (bAttached)
	{
		// Takes the redirector's lock, so a delivery running on another thread has ended before
		// the members are destroyed.
		GLog->RemoveOutputDevice(this);
	}
}

void FOutputDeviceCapture::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	FScopeLock ScopeLock(&Lock);
	Lines.Add(FCapturedLine{FString(V), Verbosity, Category});
}

bool FOutputDeviceCapture::CanBeUsedOnAnyThread() const
{
	return true;
}

TArray<FOutputDeviceCapture::FCapturedLine> FOutputDeviceCapture::GetLines() const
{
	FScopeLock ScopeLock(&Lock);
	return Lines;
}

TArray<FString> FOutputDeviceCapture::GetFormattedLines() const
{
	TArray<FString> Formatted;
	for (const FCapturedLine& Line : GetLines())
	{
		Formatted.Add(FOutputDeviceHelper::FormatLogLine(Line.Verbosity, Line.Category, *Line.Message));
	}
	return Formatted;
}

int32 FOutputDeviceCapture::CountLines(const FName& Category, ELogVerbosity::Type Verbosity) const
{
	int32 Count = 0;
	for (const FCapturedLine& Line : GetLines())
	{
		// The verbosity must be equal: counting Warning does not include Error.
		if (Line.Category == Category && Line.Verbosity == Verbosity)
		{
			++Count;
		}
	}
	return Count;
}

bool FOutputDeviceCapture::ContainsMessage(const TCHAR* Text) const
{
	for (const FCapturedLine& Line : GetLines())
	{
		if (Line.Message.Contains(Text, ESearchCase::CaseSensitive))
		{
			return true;
		}
	}
	return false;
}

void FOutputDeviceCapture::Clear()
{
	FScopeLock ScopeLock(&Lock);
	Lines.Empty();
}
