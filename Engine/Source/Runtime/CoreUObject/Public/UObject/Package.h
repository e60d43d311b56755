/*
 * Adds to UObject a private set of package flags, changed and tested as bit masks.
 */
#pragma once

#include "UObject/ObjectCore.h"
#include "UObject/IntrinsicClass.h"

// The outermost object: a script package ("/Script/Kelvoda") or a content package ("/Game/Maps/Level").
class COREUOBJECT_API UPackage : public UObject
{
	DECLARE_INTRINSIC_CLASS(UPackage, UObject)

public:
	UPackage() = default;

	EPackageFlags GetPackageFlags() const { return PackageFlags; }
	// Adds to the flags already set: PKG_CompiledIn, then PKG_ContainsScript, leaves 0x200010.
	void SetPackageFlags(EPackageFlags NewFlags) { PackageFlags = PackageFlags | NewFlags; }
	void ClearPackageFlags(EPackageFlags Flags) { PackageFlags = EPackageFlags(uint32(PackageFlags) & ~uint32(Flags)); }
	bool HasAnyPackageFlags(EPackageFlags Flags) const { return (uint32(PackageFlags) & uint32(Flags)) != 0; }
	// True for PKG_None, for which HasAnyPackageFlags is false.
	bool HasAllPackageFlags(EPackageFlags Flags) const { return (uint32(PackageFlags) & uint32(Flags)) == uint32(Flags); }

private:
	EPackageFlags PackageFlags = PKG_None;
};
