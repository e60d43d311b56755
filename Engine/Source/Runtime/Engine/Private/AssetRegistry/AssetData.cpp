/*
 * Turns an asset record into its object path and its object: FastGetAsset only searches memory,
 * while GetAsset may load.
 */
#include "AssetRegistry/AssetData.h"

#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"

FString FAssetData::GetObjectPathString() const
{
	// Package /Game/Maps/Arena with asset Arena gives /Game/Maps/Arena.Arena.
	return PackageName.ToString() + TEXT(".") + AssetName.ToString();
}

UObject* FAssetData::FastGetAsset() const
{
	return IsValid() ? StaticFindObject(UObject::StaticClass(), nullptr, *GetObjectPathString()) : nullptr;
}

UObject* FAssetData::GetAsset() const
{
	return IsValid() ? LoadObject<UObject>(nullptr, *GetObjectPathString()) : nullptr;
}
