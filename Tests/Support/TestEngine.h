#pragma once

// The engine as test and benchmark programs run it: the calling thread is the game thread and every
// compiled-in reflected type is registered when the program links the object system, as after the
// game's start-up.
class FTestEngine
{
public:
	static void Start();

	// Finishes the worker tasks still queued; the engine can start them again.
	static void Stop();
};
