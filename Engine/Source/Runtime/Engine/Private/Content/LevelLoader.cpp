/*
 * Builds a parsed level in a fixed order: class defaults, actors with their components, the game
 * mode, other objects, delegate bindings and last the timeline. FLevelBuild carries the state of
 * one load, and its steps register what they create in the shared FLevelObjects, where later steps
 * find it by name. The first failure fills the error and ends the load; nothing built before it is
 * undone. Classes go through one lookup that checks them against the base each step needs.
 */
#include "Content/LevelLoader.h"

#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "Content/ContentObjectFactories.h"
#include "Content/ContentPropertyWriter.h"
#include "Content/DelegateBinder.h"
#include "Content/TimelineResolver.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/WorldSettings.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	// One load of a level into a world.
	class FLevelBuild
	{
	public:
		FLevelBuild(UWorld* InWorld, const FLevelDescription& InLevel, FLevelObjects& InObjects, FContentError& InError)
		    : World(InWorld), Level(InLevel), Objects(InObjects), Error(InError)
		{
		}

		bool Run()
		{
			// Counts first so that the maps are sized once: two actors with 3 and 2 components
			// reserve 2 and 5 entries.
			int32 NumComponents = 0;
			for (const FActorDescription& Actor : Level.Actors)
			{
				NumComponents += Actor.Components.Num();
			}
			Objects.Reserve(Level.Actors.Num(), NumComponents);
			for (const FClassDefaultsDescription& Defaults : Level.ClassDefaults)
			{
				if (!SetClassDefaults(Defaults))
				{
					return false;
				}
			}
			for (const FActorDescription& Actor : Level.Actors)
			{
				if (!SpawnActor(Actor))
				{
					return false;
				}
			}
			// After the actors: a settings actor the level places itself is the one that takes the mode.
			if (!Level.GameModeClassPath.IsEmpty() && !SetGameMode())
			{
				return false;
			}
			// Runs after the actors because MakeObject compares each name with the actors already
			// registered.
			for (const FObjectDescription& Object : Level.Objects)
			{
				if (!MakeObject(Object))
				{
					return false;
				}
			}
			// Either end of a binding may be an actor, a component or another object, so all of
			// them must exist by now.
			for (const FDelegateBindingDescription& Binding : Level.Bindings)
			{
				FString Problem;
				if (!FDelegateBinder::Bind(Binding, Objects, Problem))
				{
					return Fail(Binding.Line,
					            FString::Printf(TEXT("Bind %s.%s: %s"), *Binding.Source.ToString(), *Binding.DelegateName, *Problem));
				}
			}
			return true;
		}

	private:
		UWorld* World;
		// These are references, so the level, the object table and the error must outlive the
		// build.
		const FLevelDescription& Level;
		FLevelObjects& Objects;
		FContentError& Error;

		struct FFoundClass
		{
			// The base that Class was checked against; the entry answers only requests for this
			// same base.
			UClass* RequiredBase;
			UClass* Class;
		};
		// A level names a handful of classes over and over: each path is looked up once a load.
		TMap<FString, FFoundClass> FoundClasses;

		UClass* FindClass(const FString& ClassPath, UClass* RequiredBase, const TCHAR* RequiredKind, FString& OutProblem)
		{
			const FFoundClass* Found = FoundClasses.Find(ClassPath);
			// A path first used for class defaults is stored with UObject as its base. When an
			// actor then names it, the bases differ, so the class is checked again for AActor and
			// the entry is replaced. Failures are not stored, since they end the load.
			if (Found && Found->RequiredBase == RequiredBase)
			{
				return Found->Class;
			}
			UClass* Class = FLevelLoader::FindClass(ClassPath, RequiredBase, RequiredKind, OutProblem);
			if (Class)
			{
				FoundClasses.Add(ClassPath, FFoundClass{RequiredBase, Class});
			}
			return Class;
		}

		// Returns false so that a step can report and stop in one statement.
		bool Fail(int32 Line, const FString& Message)
		{
			Error = FContentError::At(Level.File, Line, Message);
			return false;
		}

		// Before anything is spawned, so that the level's own objects start from them too. They stay for
		// the rest of the run, as a loaded Blueprint's defaults do.
		bool SetClassDefaults(const FClassDefaultsDescription& Defaults)
		{
			const FString Place = FString::Printf(TEXT("Defaults '%s'"), *Defaults.ClassPath);
			FString Problem;
			UClass* Class = FindClass(Defaults.ClassPath, UObject::StaticClass(), TEXT("a class"), Problem);
			if (!Class)
			{
				return Fail(Defaults.Line, FString::Printf(TEXT("%s: %s"), *Place, *Problem));
			}
			// Writes to the class default object, which later instances are initialised from.
			// Apply gets the file, place and error itself, so its result needs no Fail.
			return FContentPropertyWriter::Apply(Class->GetDefaultObject(), Defaults.Properties, Level.File, Place, Error);
		}

		// The level's game mode goes into the world's settings, which the world reads when play starts.
		bool SetGameMode()
		{
			FString Problem;
			UClass* Class = FindClass(Level.GameModeClassPath, AGameModeBase::StaticClass(), TEXT("a game mode"), Problem);
			if (!Class)
			{
				return Fail(Level.GameModeLine, FString::Printf(TEXT("GameMode: %s"), *Problem));
			}
			AWorldSettings* Settings = World->GetWorldSettings();
			if (!Settings)
			{
				FActorSpawnParameters Parameters;
				Parameters.Name = FName(TEXT("WorldSettings"));
				// Requested lets the world choose another name if this one is taken, instead of
				// failing.
				Parameters.NameMode = ESpawnActorNameMode::Requested;
				Settings = World->SpawnActor<AWorldSettings>(Parameters);
			}
			Settings->DefaultGameMode = Class;
			return true;
		}

		bool SpawnActor(const FActorDescription& Description)
		{
			const FString Place = FString::Printf(TEXT("Actor '%s'"), *Description.Name);
			FString Problem;
			UClass* Class = FindClass(Description.ClassPath, AActor::StaticClass(), TEXT("an actor"), Problem);
			if (!Class)
			{
				return Fail(Description.Line, FString::Printf(TEXT("%s: %s"), *Place, *Problem));
			}
			FActorSpawnParameters Parameters;
			Parameters.Name = FName(*Description.Name);
			AActor* Actor = World->SpawnActor(Class, nullptr, Parameters);
			if (!Actor)
			{
				return Fail(Description.Line, FString::Printf(TEXT("%s: the world could not spawn an actor of class %s"), *Place,
				                                              *FContentPropertyWriter::TypeName(Class)));
			}
			// Registered before its components are built. The entry stays even if a later step for
			// this actor fails.
			Objects.AddActor(Description.Name, Actor);
			if (!FContentPropertyWriter::Apply(Actor, Description.Properties, Level.File, Place, Error))
			{
				return false;
			}
			for (const FComponentDescription& Component : Description.Components)
			{
				if (!AddComponent(Actor, Description, Component))
				{
					return false;
				}
			}
			// Placement comes last because the root may be one of the components just added;
			// before that there could be nothing to move.
			return PlaceActor(Actor, Description, Place);
		}

		bool MakeObject(const FObjectDescription& Description)
		{
			const FString Place = FString::Printf(TEXT("Object '%s'"), *Description.Name);
			// FLevelObjects::Find prefers actors, so an object sharing an actor's name could never
			// be reached by a binding.
			if (Objects.FindActor(Description.Name))
			{
				return Fail(Description.Line, FString::Printf(TEXT("%s: the level has an actor of that name; rename one"), *Place));
			}
			FString Problem;
			UClass* Class = FindClass(Description.ClassPath, UObject::StaticClass(), TEXT("an object"), Problem);
			// With no class, Problem already holds the reason from FindClass, so both failures
			// share the report below.
			UObject* Object = Class ? FContentObjectFactories::Make(World, Class, FName(*Description.Name), Problem) : nullptr;
			if (!Object)
			{
				return Fail(Description.Line, FString::Printf(TEXT("%s: %s"), *Place, *Problem));
			}
			Objects.AddObject(Description.Name, Object);
			return true;
		}

		bool PlaceActor(AActor* Actor, const FActorDescription& Description, const FString& Place)
		{
			// Without a given transform the actor stays where spawning and its components put it.
			if (!Description.Transform.IsGiven())
			{
				return true;
			}
			if (!Actor->GetRootComponent())
			{
				return Fail(Description.Transform.FirstLine,
				            FString::Printf(TEXT("%s has no root component to place; give it a scene component with 'Root'"), *Place));
			}
			Actor->SetActorTransform(Description.Transform.ToTransform());
			return true;
		}

		bool AddComponent(AActor* Actor, const FActorDescription& ActorDescription, const FComponentDescription& Description)
		{
			const FString Place = FString::Printf(TEXT("Actor '%s' component '%s'"), *ActorDescription.Name, *Description.Name);
			FString Problem;
			UClass* Class = FindClass(Description.ClassPath, UActorComponent::StaticClass(), TEXT("a component"), Problem);
			if (!Class)
			{
				return Fail(Description.Line, FString::Printf(TEXT("%s: %s"), *Place, *Problem));
			}
			UActorComponent* Component = NewObject<UActorComponent>(Actor, Class, FName(*Description.Name));
			// Registered before attachment so that components further down the list can name this
			// one as their parent.
			Objects.AddComponent(ActorDescription.Name, Description.Name, Component);
			if (!FContentPropertyWriter::Apply(Component, Description.Properties, Level.File, Place, Error))
			{
				return false;
			}
			USceneComponent* SceneComponent = Cast<USceneComponent>(Component);
			if (SceneComponent)
			{
				if (!Attach(Actor, ActorDescription, Description, SceneComponent, Place))
				{
					return false;
				}
			}
			else if (!CheckNotScene(Description, Class, Place))
			{
				return false;
			}
			// Properties, transform and attachment are set before registration, because
			// registering creates the component's render and physics state from them. The instance
			// list makes the actor keep track of a component that its class did not create.
			Actor->AddInstanceComponent(Component);
			Component->RegisterComponent();
			return true;
		}

		bool CheckNotScene(const FComponentDescription& Description, UClass* Class, const FString& Place)
		{
			const int32 Line = Description.bIsRoot
			                       ? Description.RootLine
			                       : (!Description.AttachParent.IsEmpty() ? Description.AttachLine : Description.Transform.FirstLine);
			if (Line == 0)
			{
				return true;
			}
			return Fail(Line, FString::Printf(TEXT("%s: class %s is not a scene component; it has no transform or attachment"), *Place,
			                                  *FContentPropertyWriter::TypeName(Class)));
		}

		bool Attach(AActor* Actor, const FActorDescription& ActorDescription, const FComponentDescription& Description,
		            USceneComponent* Component, const FString& Place)
		{
			// On a root component this acts as the actor's placement, and PlaceActor later
			// replaces it if the actor has a transform of its own.
			if (Description.Transform.IsGiven())
			{
				Component->SetRelativeTransform(Description.Transform.ToTransform());
			}
			if (Description.bIsRoot)
			{
				// A root created by the actor's class is kept, never replaced.
				if (Actor->GetRootComponent())
				{
					return Fail(Description.RootLine,
					            FString::Printf(TEXT("%s: the actor already has the root component '%s' from its class"), *Place,
					                            *Actor->GetRootComponent()->GetName()));
				}
				Actor->SetRootComponent(Component);
				return true;
			}
			USceneComponent* Parent = nullptr;
			// No parent and the exact word "Root" mean the same: the root the actor has at this
			// moment. A component marked as root must therefore come before those that attach to
			// it.
			const bool bToRoot = Description.AttachParent.IsEmpty() || Description.AttachParent.Equals(TEXT("Root"));
			if (bToRoot)
			{
				Parent = Actor->GetRootComponent();
			}
			else
			{
				// Finds only components that the level itself added to this actor, not those its
				// class created.
				Parent = Cast<USceneComponent>(Objects.FindComponent(ActorDescription.Name, Description.AttachParent));
			}
			const int32 Line = Description.AttachLine ? Description.AttachLine : Description.Line;
			if (!Parent && bToRoot)
			{
				return Fail(
				    Line, FString::Printf(
				              TEXT("%s: the actor has no root component to attach to; mark a scene component with 'Root' first"), *Place));
			}
			// Cast passes null through, so a name not registered yet ends here as well as a
			// component of the wrong kind.
			if (!Parent)
			{
				return Fail(Line, FString::Printf(TEXT("%s: component '%s' is not a scene component and cannot be attached to"), *Place,
				                                  *Description.AttachParent));
			}
			// Only records the parent; the attachment itself is made when AddComponent registers
			// the component.
			Component->SetupAttachment(Parent);
			return true;
		}
	};
}

bool FLevelLoader::Load(UWorld* World, const FLevelDescription& Level, FLevelObjects& OutObjects, FLevelTimeline& OutTimeline,
                        FContentError& OutError)
{
	FLevelBuild Build(World, Level, OutObjects, OutError);
	if (!Build.Run())
	{
		return false;
	}
	// Runs after the build because it resolves against the filled object table.
	return FTimelineResolver::Resolve(Level, OutObjects, OutTimeline, OutError);
}

UClass* FLevelLoader::FindClass(const FString& ClassPath, UClass* RequiredBase, const TCHAR* RequiredKind, FString& OutProblem)
{
	// FindObject sees only classes already in memory and loads nothing.
	UClass* Class = FindObject<UClass>(nullptr, *ClassPath);
	if (!Class)
	{
		OutProblem = FString::Printf(TEXT("unknown class '%s'"), *ClassPath);
		return nullptr;
	}
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		OutProblem = FString::Printf(TEXT("class %s is abstract; name a concrete class"), *FContentPropertyWriter::TypeName(Class));
		return nullptr;
	}
	// A null RequiredBase accepts any base. RequiredKind carries its own article, giving "class X
	// is not an actor class".
	if (RequiredBase && !Class->IsChildOf(RequiredBase))
	{
		OutProblem = FString::Printf(TEXT("class %s is not %s class"), *FContentPropertyWriter::TypeName(Class), RequiredKind);
		return nullptr;
	}
	return Class;
}
