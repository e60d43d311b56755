/*
 * Reports Linux as both the platform name and the ini platform name.
 */
#include "HAL/PlatformProperties.h"

const TCHAR* FPlatformProperties::PlatformName()
{
	return TEXT("Linux");
}

const TCHAR* FPlatformProperties::IniPlatformName()
{
	return TEXT("Linux");
}
