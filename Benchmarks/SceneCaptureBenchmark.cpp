// The scene renderer's cost per 16 x 16 capture of a small lit scene (a floor, a board casting a
// shadow, a sun), from the request to the finished pixels, and the synchronous ReadPixels of that
// target. Each against an empty render command's round trip, the hand-off both of them include.

#include "BaselineRatioReporter.h"

#include "Components/DirectionalLightComponent.h"
#include "Components/SceneCaptureComponent2D.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "Kismet/KismetRenderingLibrary.h"
#include "Materials/Material.h"
#include "RenderingThread.h"
#include "TestEngine.h"
#include "TextureResource.h"
#include "UObject/GarbageCollection.h"

namespace
{
	// BuildScene sets both pointers and the benchmark bodies read them, so the scene has to exist
	// before RunBenchmarks starts.
	UWorld* BenchmarkWorld = nullptr;
	USceneCaptureComponent2D* Capture = nullptr;

	// Builds a horizontal square with sides of 2 * HalfSize, centred over the world origin at
	// height Z. Mesh, material and component all have the new actor as their outer.
	void SpawnSquare(const TCHAR* Name, double HalfSize, double Z)
	{
		FActorSpawnParameters Parameters;
		Parameters.Name = Name;
		AActor* Actor = BenchmarkWorld->SpawnActor<AActor>(Parameters);
		FStaticMeshGeometry Geometry;
		Geometry.Positions = {FVector(-HalfSize, -HalfSize, 0.0), FVector(HalfSize, -HalfSize, 0.0), FVector(HalfSize, HalfSize, 0.0),
		                      FVector(-HalfSize, HalfSize, 0.0)};
		Geometry.Normals = {FVector::UpVector, FVector::UpVector, FVector::UpVector, FVector::UpVector};
		// Two triangles share the diagonal from corner 0 to corner 2, and each needs its own entry
		// in TriangleMaterialIndices; both name slot 0, the one added below.
		Geometry.Indices = {0, 1, 2, 0, 2, 3};
		Geometry.TriangleMaterialIndices = {0, 0};
		UStaticMesh* Mesh = NewObject<UStaticMesh>(Actor);
		Mesh->SetGeometry(MoveTemp(Geometry));
		FStaticMaterial Slot;
		Slot.MaterialInterface = NewObject<UMaterial>(Actor);
		Mesh->StaticMaterials.Add(Slot);
		UStaticMeshComponent* Square = NewObject<UStaticMeshComponent>(Actor);
		Square->SetStaticMesh(Mesh);
		Actor->SetRootComponent(Square);
		Square->SetWorldLocation(FVector(0.0, 0.0, Z));
		Square->RegisterComponent();
	}

	void BuildScene()
	{
		BenchmarkWorld = UWorld::CreateWorld(EWorldType::Game, false, TEXT("BenchmarkWorld"));
		// The floor spans 200 units, exactly the capture's OrthoWidth, so it fills the image at
		// 12.5 units per pixel. The 100-unit board covers the middle 8 x 8 pixels.
		SpawnSquare(TEXT("Floor"), 100.0, 0.0);
		SpawnSquare(TEXT("Board"), 50.0, 50.0);
		AActor* SunActor = BenchmarkWorld->SpawnActor<AActor>(FActorSpawnParameters());
		UDirectionalLightComponent* Sun = NewObject<UDirectionalLightComponent>(SunActor);
		// A pitch of -60 makes the light travel 0.5 along X for every 0.87 down. From the board's
		// height of 50 the shadow shifts by about 29 units, a little over two pixels, so part of
		// it shows beside the board.
		Sun->SetWorldRotation(FRotator(-60.0, 0.0, 0.0));
		Sun->RegisterComponent();
		AActor* CameraActor = BenchmarkWorld->SpawnActor<AActor>(FActorSpawnParameters());
		Capture = NewObject<USceneCaptureComponent2D>(CameraActor);
		Capture->ProjectionType = ECameraProjectionMode::Orthographic;
		Capture->OrthoWidth = 200.f;
		Capture->CaptureSource = SCS_FinalColorLDR;
		// Captures come from the explicit CaptureScene calls, not from frames.
		Capture->bCaptureEveryFrame = false;
		Capture->TextureTarget = UKismetRenderingLibrary::CreateRenderTarget2D(CameraActor, 16, 16, RTF_RGBA8);
		Capture->SetWorldLocationAndRotation(FVector(0.0, 0.0, 150.0), FRotator(-90.0, 0.0, 0.0));
		Capture->RegisterComponent();
		// Finishes the render commands queued by the setup, so the first timed iteration doesn't
		// pay for them.
		FlushRenderingCommands();
	}

	void DestroyScene()
	{
		BenchmarkWorld->DestroyWorld(false);
		CollectGarbage(RF_NoFlags);
	}

	void SceneCapture16x16(benchmark::State& State)
	{
		for (auto _ : State)
		{
			Capture->CaptureScene();
			// Without the flush an iteration would time the request but not the rendering thread's
			// share of the work.
			FlushRenderingCommands();
		}
	}

	void ReadPixels16x16(benchmark::State& State)
	{
		FRenderTarget* Target = Capture->TextureTarget->GameThread_GetRenderTargetResource();
		// Declared outside the loop so that iterations can reuse the array's memory.
		TArray<FColor> Pixels;
		for (auto _ : State)
		{
			Target->ReadPixels(Pixels);
			benchmark::DoNotOptimize(Pixels.GetData());
		}
	}

	void EmptyRenderCommandRoundTrip(benchmark::State& State)
	{
		for (auto _ : State)
		{
			ENQUEUE_RENDER_COMMAND(BenchmarkEmpty)([](FRHICommandListImmediate& RHICmdList) { benchmark::DoNotOptimize(&RHICmdList); });
			FlushRenderingCommands();
		}
	}
}

BENCHMARK(SceneCapture16x16)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadPixels16x16)->Unit(benchmark::kMicrosecond);
BENCHMARK(EmptyRenderCommandRoundTrip)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
	FTestEngine::Start();
	StartRenderingThread();
	// Building the scene flushes render commands, so the rendering thread is started first; the
	// scene is likewise destroyed before that thread stops.
	BuildScene();
	const int ExitCode = FBaselineRatioReporter::RunBenchmarks(
	    argc, argv, {{"SceneCapture16x16", "EmptyRenderCommandRoundTrip"}, {"ReadPixels16x16", "EmptyRenderCommandRoundTrip"}});
	DestroyScene();
	StopRenderingThread();
	FTestEngine::Stop();
	return ExitCode;
}
