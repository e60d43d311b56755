#include "Rendering/SceneRenderCommands.h"

void EnqueueSceneRenderCommand(TUniqueFunction<void()>&& Command)
{
	// Without a rendering thread the game thread is the renderer: commands run in order, at once.
	Command();
}
