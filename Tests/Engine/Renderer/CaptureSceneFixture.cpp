/*
 * Builds the small scenes that the rendering tests photograph, and reads the pictures back. Each
 * spawn method creates an actor, gives it one component, sets the component up and registers it as
 * the last step, so that the scene first sees it complete. Captures draw only on request: a test
 * asks for one, advances a frame and then calls ReadTarget and PixelAt.
 */
#include "CaptureSceneFixture.h"

#include "Components/DirectionalLightComponent.h"
#include "Engine/StaticMesh.h"
#include "Kismet/KismetRenderingLibrary.h"
#include "Materials/Material.h"
#include "RenderingThread.h"
#include "TextureResource.h"

namespace
{
	// Min and Max are in the mesh's own space at height 0; the component's location supplies the
	// real height.
	UStaticMesh* MakeSquareMesh(UObject* Outer, FVector2D Min, FVector2D Max, UMaterial* Material)
	{
		FStaticMeshGeometry Geometry;
		Geometry.Positions = {FVector(Min.X, Min.Y, 0.0), FVector(Max.X, Min.Y, 0.0), FVector(Max.X, Max.Y, 0.0),
		                      FVector(Min.X, Max.Y, 0.0)};
		Geometry.Normals = {FVector::UpVector, FVector::UpVector, FVector::UpVector, FVector::UpVector};
		// Two triangles share the diagonal from corner 0 to corner 2.
		Geometry.Indices = {0, 1, 2, 0, 2, 3};
		// One entry per triangle, both naming slot 0, the only slot added below.
		Geometry.TriangleMaterialIndices = {0, 0};
		UStaticMesh* Mesh = NewObject<UStaticMesh>(Outer);
		Mesh->SetGeometry(MoveTemp(Geometry));
		FStaticMaterial Slot;
		Slot.MaterialInterface = Material;
		Mesh->StaticMaterials.Add(Slot);
		return Mesh;
	}
}

UStaticMeshComponent* FCaptureSceneFixture::SpawnSquare(const TCHAR* Name, FVector2D Min, FVector2D Max, double Z, FLinearColor BaseColor,
                                                        FLinearColor EmissiveColor)
{
	AActor* Actor = Spawn<AActor>(Name, FVector(0.0, 0.0, Z));
	UMaterial* Material = NewObject<UMaterial>(Actor);
	Material->BaseColor = BaseColor;
	Material->EmissiveColor = EmissiveColor;
	UStaticMeshComponent* Square = NewObject<UStaticMeshComponent>(Actor);
	Square->SetStaticMesh(MakeSquareMesh(Actor, Min, Max, Material));
	Actor->SetRootComponent(Square);
	// The location is set on the component too, since the actor was spawned before it had a root
	// to hold one.
	Square->SetWorldLocation(FVector(0.0, 0.0, Z));
	Square->RegisterComponent();
	return Square;
}

UDirectionalLightComponent* FCaptureSceneFixture::SpawnSunOverhead(float Intensity)
{
	AActor* Actor = Spawn<AActor>(TEXT("Sun"));
	UDirectionalLightComponent* Sun = NewObject<UDirectionalLightComponent>(Actor);
	Sun->Intensity = Intensity;
	// A pitch of -90 turns the forward axis, along which the light shines, straight down.
	Sun->SetWorldRotation(FRotator(-90.0, 0.0, 0.0));
	Sun->RegisterComponent();
	return Sun;
}

USceneCaptureComponent2D* FCaptureSceneFixture::SpawnCaptureLookingDown(const TCHAR* Name, double Height, float OrthoWidth,
                                                                        FLinearColor ClearColor)
{
	AActor* Actor = Spawn<AActor>(Name);
	USceneCaptureComponent2D* Capture = NewObject<USceneCaptureComponent2D>(Actor);
	Capture->ProjectionType = ECameraProjectionMode::Orthographic;
	Capture->OrthoWidth = OrthoWidth;
	Capture->CaptureSource = SCS_FinalColorLDR;
	// With both automatic triggers off, a picture changes only when a test requests a capture.
	Capture->bCaptureEveryFrame = false;
	Capture->bCaptureOnMovement = false;
	Capture->TextureTarget = UKismetRenderingLibrary::CreateRenderTarget2D(Actor, TargetSize, TargetSize, RTF_RGBA8, ClearColor);
	Capture->SetWorldLocationAndRotation(FVector(0.0, 0.0, Height), FRotator(-90.0, 0.0, 0.0));
	Capture->RegisterComponent();
	return Capture;
}

TArray<FColor> FCaptureSceneFixture::ReadTarget(USceneCaptureComponent2D* Capture)
{
	TArray<FColor> Pixels;
	Capture->TextureTarget->GameThread_GetRenderTargetResource()->ReadPixels(Pixels);
	return Pixels;
}

FColor FCaptureSceneFixture::PixelAt(const TArray<FColor>& Pixels, int32 Row, int32 Column)
{
	// Rows are stored one after another, so row 12, column 2 is element 12 * 16 + 2 = 194. Row and
	// column must each lie within 0 to 15.
	return Pixels[Row * TargetSize + Column];
}
