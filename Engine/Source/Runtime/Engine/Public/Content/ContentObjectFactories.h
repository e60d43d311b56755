#pragma once

#include "CoreMinimal.h"
#include "Templates/Function.h"

class UClass;
class UObject;
class UWorld;

// How a level's "Object <Name> <ClassPath>" gets its object. The module that owns a kind of object
// registers how one is made (widgets through CreateWidget, the user settings from the engine);
// a class no factory takes is refused. Registration may happen during static initialisation;
// making runs on the game thread.
class ENGINE_API FContentObjectFactories
{
public:
	// Makes or finds an object of Class (a child of the factory's base) for World; null with the problem.
	using FFactory = TFunction<UObject*(UWorld* World, UClass* Class, FName Name, FString& OutProblem)>;

	// BaseClass is called when a level is built, not now: classes need not exist yet.
	static void Register(UClass* (*BaseClass)(), FFactory Factory);

	// The factory of the nearest registered base of Class makes the object.
	static UObject* Make(UWorld* World, UClass* Class, FName Name, FString& OutProblem);
};
