/*
 * Defines the RHI's shared globals; the platform table is indexed by feature level.
 */
#include "RHIGlobals.h"

#include "RHILog.h"

DEFINE_LOG_CATEGORY(LogRHI);

FRHIGlobals GRHIGlobals;
ERHIFeatureLevel::Type GMaxRHIFeatureLevel = ERHIFeatureLevel::SM5;
EShaderPlatform GMaxRHIShaderPlatform = SP_VULKAN_SM5;
EShaderPlatform GShaderPlatformForFeatureLevel[ERHIFeatureLevel::Num] = {SP_VULKAN_ES3_1, SP_VULKAN_SM5, SP_VULKAN_SM5};
