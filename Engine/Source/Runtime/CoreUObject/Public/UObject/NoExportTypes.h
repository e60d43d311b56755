/*
 * Describes the members of Core's math and colour structures to the header tool, which turns them
 * into reflected properties. The names, types and order here have to follow Core's own
 * definitions, and since the preprocessor removes the block from a C++ build, the compiler cannot
 * compare the two here. Larger structures are built from earlier ones: FTransform from FQuat and
 * FVector, FIntRect from FIntPoint.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ScriptStruct.h"
#include "NoExportTypes.generated.h"

// The engine's math and colour structures, reflected under /Script/CoreUObject with their members
// as properties, so reflected properties and parameters may be of these types. The types themselves
// are Core's; the compiler skips these declarations, which only the header tool reads.
#if !CPP

USTRUCT(Immutable, NoExport, BlueprintType)
struct FVector
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	double X;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	double Y;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	double Z;
};

USTRUCT(Immutable, NoExport, BlueprintType)
struct FVector2D
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	double X;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	double Y;
};

// The single-precision counterpart of FVector: three floats take 12 bytes where three doubles take
// 24, so the two cannot be copied onto each other as raw memory.
USTRUCT(Immutable, NoExport, BlueprintType)
struct FVector3f
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float X;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Y;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Z;
};

USTRUCT(Immutable, NoExport, BlueprintType)
struct FVector4
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	double X;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	double Y;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	double Z;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	double W;
};

USTRUCT(Immutable, NoExport, BlueprintType)
struct FRotator
{
	// Angles in degrees. The order is pitch, yaw, roll, which are turns about Y, Z and X, so it
	// does not run along the axes in X, Y, Z order.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	double Pitch;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	double Yaw;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	double Roll;
};

USTRUCT(Immutable, NoExport, BlueprintType)
struct FQuat
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	double X;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	double Y;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	double Z;
	// The scalar part comes last, so the identity rotation is 0, 0, 0, 1.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	double W;
};

USTRUCT(Immutable, NoExport, BlueprintType)
struct FTransform
{
	// Storage order is not the order of application: a transform scales first, then rotates, then
	// translates.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FQuat Rotation;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector Translation;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector Scale3D;
};

// Stored B, G, R, A, as the engine lays out its 8-bit colour.
USTRUCT(Immutable, NoExport, BlueprintType)
struct FColor
{
	// Opaque red is therefore the bytes 0, 0, 255, 255.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	uint8 B;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	uint8 G;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	uint8 R;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	uint8 A;
};

USTRUCT(Immutable, NoExport, BlueprintType)
struct FLinearColor
{
	// Red comes first here, unlike in FColor, so the two need a conversion by member and not by
	// position.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float R;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float G;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float B;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float A;
};

USTRUCT(Immutable, NoExport, BlueprintType)
struct FIntPoint
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 X;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 Y;
};

USTRUCT(Immutable, NoExport, BlueprintType)
struct FIntRect
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FIntPoint Min;
	// Exclusive: a Min of 0, 0 and a Max of 1920, 1080 span 1920 by 1080, with 1919, 1079 as the
	// last point inside.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FIntPoint Max;
};

USTRUCT(Immutable, NoExport, BlueprintType)
struct FIntVector
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 X;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 Y;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 Z;
};

#endif
