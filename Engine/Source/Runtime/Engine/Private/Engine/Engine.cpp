/*
 * Holds the list of world contexts, ticks the game worlds in it and creates the user settings on
 * first request. A context is made by CreateNewWorldContext, is given its world by the caller, and
 * stays in the list until DestroyWorldContext is called with that world. The engine owns the
 * contexts, so it also reports the objects they point to when garbage is collected.
 */
#include "Engine/Engine.h"

#include "EngineLogs.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "GameFramework/GameUserSettings.h"
#include "Engine/World.h"
#include "UObject/GarbageCollection.h"
#include "UObject/ReferenceCollector.h"

UEngine::UEngine() : bUseFixedFrameRate(true), FixedFrameRate(60.f), NextWorldContextHandle(0) {}

void UEngine::Init(IEngineLoop* InEngineLoop) {}

UGameUserSettings* UEngine::GetGameUserSettings()
{
	if (!GameUserSettings)
	{
		CreateGameUserSettings();
	}
	return GameUserSettings;
}

const UGameUserSettings* UEngine::GetGameUserSettings() const
{
	// The settings may still have to be created, which changes the engine, hence the cast.
	return const_cast<UEngine*>(this)->GetGameUserSettings();
}

void UEngine::CreateGameUserSettings()
{
	UClass* SettingsClass =
	    ResolveConfiguredClass(GameUserSettingsClassName, UGameUserSettings::StaticClass(), TEXT("GameUserSettingsClassName"));
	GameUserSettings = NewObject<UGameUserSettings>(GetTransientPackage(), SettingsClass);
	GameUserSettings->LoadSettings();
}

// Never returns null for a valid Base: an unset name gives Base silently, while a class that is
// missing, abstract or unrelated gives Base with an error in the log.
UClass* UEngine::ResolveConfiguredClass(const TSoftClassPtr<UObject>& Named, UClass* Base, const TCHAR* SettingName) const
{
	if (Named.IsNull())
	{
		return Base;
	}
	UClass* Class = Named.LoadSynchronous();
	if (!Class || !Class->IsChildOf(Base) || Class->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogEngine, Error, TEXT("%s=%s in [/Script/Engine.Engine] of the engine configuration is not a class of %s; using %s"),
		       SettingName, *Named.ToString(), *Base->GetName(), *Base->GetName());
		return Base;
	}
	return Class;
}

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

// With the constructor's values each frame advances the game by 1/60 s, about 0.0167, however long
// it really took. A rate of zero or less falls back to the measured time.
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
	// The counter only goes up, giving Context_0, Context_1 and so on, so a destroyed context's
	// name is not handed out again.
	Context->ContextHandle = FName(*FString::Printf(TEXT("Context_%d"), NextWorldContextHandle++));
	// Taken before the move empties the pointer. The context lives on the heap, so the reference
	// stays good when WorldList grows.
	FWorldContext& Result = *Context;
	WorldList.Add(MoveTemp(Context));
	return Result;
}

// Frees the matching contexts, so pointers and references handed out for them must not be used
// afterwards.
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

// Only clears the world; the context itself stays in the list, ready for another one.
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

// The collector cannot look through the TUniquePtr list by itself, so what the contexts hold is
// reported here.
void UEngine::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UEngine* This = CastChecked<UEngine>(InThis);
	for (const TUniquePtr<FWorldContext>& Context : This->WorldList)
	{
		Collector.AddReferencedObject(Context->OwningGameInstance);
		UWorld* World = Context->World();
		Collector.AddReferencedObject(World);
	}
	Collector.AddReferencedObject(This->GameViewport);
	Collector.AddReferencedObject(This->GameUserSettings);
	Super::AddReferencedObjects(InThis, Collector);
}
