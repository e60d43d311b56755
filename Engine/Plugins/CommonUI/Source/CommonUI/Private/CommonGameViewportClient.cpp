/*
 * Hands construction straight to the engine's viewport client, adding no set-up.
 */
#include "CommonGameViewportClient.h"

UCommonGameViewportClient::UCommonGameViewportClient(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}
