/*
 * Reads render targets back to the CPU, either to average their brightness or to save them as PNG
 * files. Both public methods take their captures from CapturesWithTargets, so they cover the same
 * set, and both get the pixels through ReadTarget. WriteScreenshots makes the folder, then writes
 * the player's view, then the captures, and stops at the first failure; pictures finished by then
 * stay on disk and in OutWritten.
 */
#include "GameCaptureReport.h"

#include "Components/SceneCaptureComponent2D.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "HAL/FileManager.h"
#include "ImageUtils.h"
#include "Misc/Paths.h"
#include "RendererInterface.h"
#include "TextureResource.h"
#include "UObject/Package.h"

#include <fstream>

namespace
{
	TArray<USceneCaptureComponent2D*> CapturesWithTargets(UWorld* World)
	{
		TArray<USceneCaptureComponent2D*> Captures;
		for (USceneCaptureComponent* Capture : USceneCaptureComponent::GetCapturesInWorld(World))
		{
			USceneCaptureComponent2D* Capture2D = Cast<USceneCaptureComponent2D>(Capture);
			// ReadTarget uses the resource without a test of its own, so a target that has none
			// must be dropped here.
			if (Capture2D && Capture2D->TextureTarget && Capture2D->TextureTarget->GameThread_GetRenderTargetResource())
			{
				Captures.Add(Capture2D);
			}
		}
		return Captures;
	}

	// The target must already have its resource: CapturesWithTargets checks for it, and
	// WritePlayerView initialises its target before reading.
	TArray<FColor> ReadTarget(UTextureRenderTarget2D* Target, FIntPoint& OutSize)
	{
		FTextureRenderTargetResource* Resource = Target->GameThread_GetRenderTargetResource();
		OutSize = Resource->GetSizeXY();
		TArray<FColor> Pixels;
		Resource->ReadPixels(Pixels);
		return Pixels;
	}

	// Names come from content: anything but letters, digits, '-' and '_' becomes '_', so no name can
	// leave the folder or make a path of its own.
	FString SafeFileName(const FString& Name)
	{
		FString Safe;
		for (const TCHAR Character : Name)
		{
			// "Cam 1/Main" becomes "Cam_1_Main".
			const bool bKept = (Character >= 'a' && Character <= 'z') || (Character >= 'A' && Character <= 'Z') ||
			                   (Character >= '0' && Character <= '9') || Character == '-' || Character == '_';
			Safe.AppendChar(bKept ? Character : TCHAR('_'));
		}
		return Safe;
	}

	bool WritePNG(const FString& Filename, UTextureRenderTarget2D* Target, FString& OutProblem)
	{
		FIntPoint Size;
		const TArray<FColor> Pixels = ReadTarget(Target, Size);
		TArray<uint8> Bytes;
		// Encoding happens in memory before the file is opened, so a failure here leaves an
		// existing picture as it was.
		if (!FImageUtils::PNGCompressImageArray(Size.X, Size.Y, Pixels, Bytes))
		{
			OutProblem = FString::Printf(TEXT("%s: the %dx%d picture could not be encoded"), *Filename, Size.X, Size.Y);
			return false;
		}
		std::ofstream File(TCHAR_TO_UTF8(*Filename), std::ios::binary | std::ios::trunc);
		File.write(reinterpret_cast<const char*>(Bytes.GetData()), Bytes.Num());
		// One test covers both steps, since a failed open leaves the stream in a failed state that
		// the write does not clear.
		if (!File.good())
		{
			OutProblem = FString::Printf(TEXT("%s: cannot be written; check that the folder is writable"), *Filename);
			return false;
		}
		return true;
	}

	bool WritePlayerView(UWorld* World, const FString& Folder, TArray<FString>& OutWritten, FString& OutProblem)
	{
		IRendererModule* Renderer = IRendererModule::Get();
		const APlayerController* Player = World->GetFirstPlayerController();
		// Having no renderer or no player is not an error: this picture is left out and the caller
		// goes on to the captures.
		if (!Renderer || !Player)
		{
			return true;
		}
		int32 Width = 0;
		int32 Height = 0;
		Player->GetViewportSize(Width, Height);
		UTextureRenderTarget2D* Target = NewObject<UTextureRenderTarget2D>(GetTransientPackage());
		Target->RenderTargetFormat = RTF_RGBA8;
		Target->ClearColor = FLinearColor::Black;
		// A viewport size of 0 is raised to 1, because a target needs at least one pixel each way.
		Target->InitAutoFormat(uint32(FMath::Max(Width, 1)), uint32(FMath::Max(Height, 1)));
		if (!Renderer->RenderPlayerView(World, Target))
		{
			return true;
		}
		const FString Filename = FPaths::Combine(Folder, TEXT("PlayerView.png"));
		const bool bWritten = WritePNG(Filename, Target, OutProblem);
		// The target serves this one picture, so it is given up to the garbage collector whether
		// or not the write worked.
		Target->MarkAsGarbage();
		if (bWritten)
		{
			OutWritten.Add(Filename);
		}
		return bWritten;
	}
}

TArray<FString> FGameCaptureReport::DescribeMeanBrightness(UWorld* World)
{
	TArray<FString> Lines;
	for (USceneCaptureComponent2D* Capture : CapturesWithTargets(World))
	{
		FIntPoint Size;
		const TArray<FColor> Pixels = ReadTarget(Capture->TextureTarget, Size);
		double Sum = 0.0;
		for (const FColor& Pixel : Pixels)
		{
			// The largest channel counts, not a weighted grey: (0, 0, 255) adds 1.0 and (51, 20,
			// 0) adds 0.2.
			Sum += FMath::Max3(Pixel.R, Pixel.G, Pixel.B) / 255.0;
		}
		// A read that gives no pixels reports 0 instead of dividing by zero.
		const double Mean = Pixels.Num() > 0 ? Sum / Pixels.Num() : 0.0;
		Lines.Add(FString::Printf(TEXT("Capture %s: mean brightness %.3f"), *Capture->GetPathName(World), Mean));
	}
	return Lines;
}

bool FGameCaptureReport::WriteScreenshots(UWorld* World, const FString& Folder, TArray<FString>& OutWritten, FString& OutProblem)
{
	// The second argument has missing parent folders made as well.
	if (!IFileManager::Get().MakeDirectory(*Folder, true))
	{
		OutProblem =
		    FString::Printf(TEXT("%s: the screenshot folder cannot be made; check that the project's Saved folder is writable"), *Folder);
		return false;
	}
	if (!WritePlayerView(World, Folder, OutWritten, OutProblem))
	{
		return false;
	}
	for (USceneCaptureComponent2D* Capture : CapturesWithTargets(World))
	{
		const FString Owner = Capture->GetOwner() ? Capture->GetOwner()->GetName() : FString(TEXT("NoOwner"));
		// The extension is added after the cleaning, which would turn its dot into '_'.
		const FString Filename = FPaths::Combine(Folder, SafeFileName(Owner + TEXT("_") + Capture->GetName()) + TEXT(".png"));
		if (!WritePNG(Filename, Capture->TextureTarget, OutProblem))
		{
			return false;
		}
		OutWritten.Add(Filename);
	}
	return true;
}
