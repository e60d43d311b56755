#include "Engine/Engine.h"

#include "EngineLogs.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "UObject/GarbageCollection.h"
#include "UObject/ReferenceCollector.h"

UEngine::UEngine() : bUseFixedFrameRate(true), FixedFrameRate(60.f), NextWorldContextHandle(0) {}

void UEngine::Init(IEngineLoop* InEngineLoop) {}

void UEngine::Start() {}

void UEngine::PreExit() {}

void UEngine::Tick(float DeltaSeconds, bool bIdleMode)
{
	const float FrameDeltaSeconds = GetFrameDeltaSeconds(DeltaSeconds);
	for (const TUniquePtr<FWorldContext>& Context : WorldList)
	{
		UWorld* World = Context->World();
		if (World && World->IsGameWorld())
		{
			World->Tick(LEVELTICK_All, FrameDeltaSeconds);
		}
	}
}

float UEngine::GetFrameDeltaSeconds(float MeasuredDeltaSeconds) const
{
	return bUseFixedFrameRate && FixedFrameRate > 0.f ? 1.f / FixedFrameRate : MeasuredDeltaSeconds;
}

UWorld* UEngine::GetWorldFromContextObject(const UObject* Object, EGetWorldErrorMode ErrorMode) const
{
	UWorld* World = Object ? Object->GetWorld() : nullptr;
	if (World)
	{
		return World;
	}
	switch (ErrorMode)
	{
		case EGetWorldErrorMode::LogAndReturnNull:
			UE_LOG(LogEngine, Warning, TEXT("GetWorldFromContextObject: %s is in no world"),
			       Object ? *Object->GetFullName() : TEXT("None"));
			break;
		case EGetWorldErrorMode::Assert:
			checkf(false, TEXT("GetWorldFromContextObject: %s is in no world"), Object ? *Object->GetFullName() : TEXT("None"));
			break;
		case EGetWorldErrorMode::ReturnNull:
			break;
	}
	return nullptr;
}

FWorldContext& UEngine::CreateNewWorldContext(EWorldType::Type WorldType)
{
	TUniquePtr<FWorldContext> Context = MakeUnique<FWorldContext>();
	Context->WorldType = WorldType;
	Context->ContextHandle = FName(*FString::Printf(TEXT("Context_%d"), NextWorldContextHandle++));
	FWorldContext& Result = *Context;
	WorldList.Add(MoveTemp(Context));
	return Result;
}

void UEngine::DestroyWorldContext(UWorld* InWorld)
{
	WorldList.RemoveAll([InWorld](const TUniquePtr<FWorldContext>& Context) { return Context->World() == InWorld; });
}

FWorldContext* UEngine::GetWorldContextFromWorld(const UWorld* InWorld) const
{
	for (const TUniquePtr<FWorldContext>& Context : WorldList)
	{
		if (Context->World() == InWorld)
		{
			return Context.Get();
		}
	}
	return nullptr;
}

TArray<FWorldContext*> UEngine::GetWorldContexts() const
{
	TArray<FWorldContext*> Contexts;
	for (const TUniquePtr<FWorldContext>& Context : WorldList)
	{
		Contexts.Add(Context.Get());
	}
	return Contexts;
}

void UEngine::WorldAdded(UWorld* World) {}

void UEngine::WorldDestroyed(UWorld* World)
{
	for (const TUniquePtr<FWorldContext>& Context : WorldList)
	{
		if (Context->World() == World)
		{
			Context->SetCurrentWorld(nullptr);
		}
	}
}

void UEngine::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UEngine* This = CastChecked<UEngine>(InThis);
	for (const TUniquePtr<FWorldContext>& Context : This->WorldList)
	{
		Collector.AddReferencedObject(Context->OwningGameInstance);
		UWorld* World = Context->World();
		Collector.AddReferencedObject(World);
	}
	Super::AddReferencedObjects(InThis, Collector);
}
