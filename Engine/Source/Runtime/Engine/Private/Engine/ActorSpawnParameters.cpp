/*
 * Starts the spawn options with nothing chosen: no name, template, owner or level, and
 * construction not deferred.
 */
#include "Engine/ActorSpawnParameters.h"

FActorSpawnParameters::FActorSpawnParameters()
    : Name(NAME_None), Template(nullptr), Owner(nullptr), OverrideLevel(nullptr),
      SpawnCollisionHandlingOverride(ESpawnActorCollisionHandlingMethod::Undefined), NameMode(ESpawnActorNameMode::Required_Fatal),
      bDeferConstruction(false), bNoFail(false), ObjectFlags(RF_Transactional)
{
}
