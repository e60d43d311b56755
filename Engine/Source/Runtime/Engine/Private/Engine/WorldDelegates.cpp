/*
 * Defines the static event objects for world creation, ticking, cleanup and destruction, one
 * shared instance of each for the whole program.
 */
#include "Engine/WorldDelegates.h"

FWorldDelegates::FWorldEvent FWorldDelegates::OnPostWorldCreation;
FWorldDelegates::FOnWorldTickEvent FWorldDelegates::OnWorldTickStart;
FWorldDelegates::FOnWorldTickEvent FWorldDelegates::OnWorldPostActorTick;
FWorldDelegates::FOnWorldTickEvent FWorldDelegates::OnWorldSceneCaptureUpdate;
FWorldDelegates::FWorldCleanupEvent FWorldDelegates::OnWorldCleanup;
FWorldDelegates::FWorldEvent FWorldDelegates::OnPreWorldFinishDestroy;
