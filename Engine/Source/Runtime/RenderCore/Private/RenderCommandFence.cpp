/*
 * Marks a point in the render command stream: BeginFence stores the latest ticket, which the other
 * methods test or await.
 */
#include "RenderCommandFence.h"

#include "RenderingThreadRunner.h"

void FRenderCommandFence::BeginFence()
{
	Ticket = FRenderingThreadRunner::Get().GetLastTicket();
}

bool FRenderCommandFence::IsFenceComplete() const
{
	return FRenderingThreadRunner::Get().HasRun(Ticket);
}

void FRenderCommandFence::Wait() const
{
	FRenderingThreadRunner::Get().WaitUntilRun(Ticket);
}
