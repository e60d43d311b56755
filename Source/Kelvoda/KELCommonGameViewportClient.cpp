/*
 * Forwards construction to the common viewport client and changes nothing else.
 */
#include "KELCommonGameViewportClient.h"

UKELCommonGameViewportClient::UKELCommonGameViewportClient(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}
