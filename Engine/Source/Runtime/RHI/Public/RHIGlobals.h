#pragma once

#include "CoreMinimal.h"
#include "RHIDefinitions.h"

// What the rest of the engine may ask about the graphics card. Written on the game thread while the
// device starts or stops; read anywhere after that.
struct FRHIGlobals
{
	// True once the device is up. Without a usable device it stays false and the game runs on.
	bool IsRHIInitialized = false;

	// The device's name, empty without one.
	FString DeviceName;
};

extern RHI_API FRHIGlobals GRHIGlobals;

// The most capable feature level the device runs; shaders are compiled for its platform.
extern RHI_API ERHIFeatureLevel::Type GMaxRHIFeatureLevel;
extern RHI_API EShaderPlatform GMaxRHIShaderPlatform;
extern RHI_API EShaderPlatform GShaderPlatformForFeatureLevel[ERHIFeatureLevel::Num];
