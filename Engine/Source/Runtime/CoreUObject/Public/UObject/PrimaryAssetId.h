#pragma once

#include "CoreMinimal.h"

// The kind of a primary asset, such as "Map" or "TechTreeUpgrade": a name.
struct FPrimaryAssetType
{
	FPrimaryAssetType() = default;
	FPrimaryAssetType(FName InName) : Name(InName) {}
	FPrimaryAssetType(const TCHAR* InName) : Name(InName) {}

	operator FName() const { return Name; }
	FName GetName() const { return Name; }
	bool IsValid() const { return Name != NAME_None; }
	FString ToString() const { return Name.ToString(); }

	bool operator==(const FPrimaryAssetType& Other) const { return Name == Other.Name; }

private:
	FName Name;
};

// What the asset manager knows a primary asset by: its type and its name, "Type:Name" as text.
struct FPrimaryAssetId
{
	FPrimaryAssetType PrimaryAssetType;
	FName PrimaryAssetName;

	FPrimaryAssetId() = default;
	FPrimaryAssetId(FPrimaryAssetType InAssetType, FName InAssetName) : PrimaryAssetType(InAssetType), PrimaryAssetName(InAssetName) {}

	// "Type:Name"; an invalid id for text without both parts.
	static FPrimaryAssetId FromString(const FString& String)
	{
		FString Type;
		FString Name;
		if (!String.Split(TEXT(":"), &Type, &Name) || Type.TrimStartAndEnd().IsEmpty() || Name.TrimStartAndEnd().IsEmpty())
		{
			return FPrimaryAssetId();
		}
		return FPrimaryAssetId(FName(*Type.TrimStartAndEnd()), FName(*Name.TrimStartAndEnd()));
	}

	bool IsValid() const { return PrimaryAssetType.IsValid() && PrimaryAssetName != NAME_None; }
	FString ToString() const { return IsValid() ? PrimaryAssetType.ToString() + TEXT(":") + PrimaryAssetName.ToString() : FString(); }

	bool operator==(const FPrimaryAssetId& Other) const
	{
		return PrimaryAssetType == Other.PrimaryAssetType && PrimaryAssetName == Other.PrimaryAssetName;
	}
};

inline uint32 GetTypeHash(const FPrimaryAssetType& Type)
{
	return GetTypeHash(Type.GetName());
}

inline uint32 GetTypeHash(const FPrimaryAssetId& Id)
{
	return HashCombine(GetTypeHash(Id.PrimaryAssetType), GetTypeHash(Id.PrimaryAssetName));
}
