#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/EngineTypes.h"
#include "Engine/WorldContext.h"
#include "EngineGlobals.h"
#include "UObject/SoftClassPtr.h"
#include "Engine.generated.h"

class IEngineLoop;
class UWorld;
class FReferenceCollector;
class UGameUserSettings;
class UGameViewportClient;

// What GetWorldFromContextObject does when the object has no world.
enum class EGetWorldErrorMode
{
	ReturnNull,
	LogAndReturnNull,
	Assert,
};

// The engine: the worlds it runs (one context each) and the frame rate. GEngine points at the one
// the game executable creates.
UCLASS(config = Engine, transient)
class ENGINE_API UEngine : public UObject
{
	GENERATED_BODY()

public:
	UEngine();

	// Every frame lasts 1 / FixedFrameRate seconds, whatever time really passed.
	UPROPERTY(config, EditAnywhere, Category = Framerate)
	bool bUseFixedFrameRate;

	UPROPERTY(config, EditAnywhere, Category = Framerate)
	float FixedFrameRate;

	// The class of the user's settings object, a UGameUserSettings; the engine's own when none.
	UPROPERTY(globalconfig, noclear)
	TSoftClassPtr<UObject> GameUserSettingsClassName;

	// The class of GameViewport, a UGameViewportClient; the engine's own when none.
	UPROPERTY(globalconfig, noclear)
	TSoftClassPtr<UObject> GameViewportClientClassName;

	// The game's viewport, made by the game engine's Init; reported to the collector.
	UGameViewportClient* GameViewport = nullptr;

	// The user's settings, made and loaded on first use.
	UGameUserSettings* GetGameUserSettings();
	const UGameUserSettings* GetGameUserSettings() const;

	virtual void Init(IEngineLoop* InEngineLoop);
	virtual void Start();

	// Ends play in every world and shuts the game instances down before the process exits.
	virtual void PreExit();

	// One frame of every game world.
	virtual void Tick(float DeltaSeconds, bool bIdleMode);

	// The length of the coming frame: the fixed step, or the measured time without one.
	float GetFrameDeltaSeconds(float MeasuredDeltaSeconds) const;

	UWorld* GetWorldFromContextObject(const UObject* Object, EGetWorldErrorMode ErrorMode) const;

	FWorldContext& CreateNewWorldContext(EWorldType::Type WorldType);
	void DestroyWorldContext(UWorld* InWorld);
	FWorldContext* GetWorldContextFromWorld(const UWorld* InWorld) const;
	TArray<FWorldContext*> GetWorldContexts() const;

	virtual void WorldAdded(UWorld* World);
	virtual void WorldDestroyed(UWorld* World);

	// The worlds and game instances of the contexts are plain pointers: reported here.
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

protected:
	// The class a ...ClassName setting names, or Base with an error when it names none of Base's.
	UClass* ResolveConfiguredClass(const TSoftClassPtr<UObject>& Named, UClass* Base, const TCHAR* SettingName) const;

private:
	void CreateGameUserSettings();

	UGameUserSettings* GameUserSettings = nullptr;

	TArray<TUniquePtr<FWorldContext>> WorldList;
	int32 NextWorldContextHandle;
};
