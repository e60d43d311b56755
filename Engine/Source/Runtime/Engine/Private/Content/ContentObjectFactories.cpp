/*
 * Keeps a list of factories by base class and makes an object with the one whose base is nearest
 * to the wanted class. A factory must be registered before Make needs it; when no base matches,
 * Make returns null with a message.
 */
#include "Content/ContentObjectFactories.h"

#include "Content/ContentPropertyWriter.h"
#include "UObject/Class.h"

namespace
{
	struct FRegisteredFactory
	{
		// A function instead of a class pointer, so the class is fetched when Make runs and not at
		// registration.
		UClass* (*BaseClass)();
		FContentObjectFactories::FFactory Factory;
	};

	TArray<FRegisteredFactory>& Factories()
	{
		static TArray<FRegisteredFactory> Registered;
		return Registered;
	}
}

void FContentObjectFactories::Register(UClass* (*BaseClass)(), FFactory Factory)
{
	Factories().Add(FRegisteredFactory{BaseClass, MoveTemp(Factory)});
}

UObject* FContentObjectFactories::Make(UWorld* World, UClass* Class, FName Name, FString& OutProblem)
{
	const FRegisteredFactory* Nearest = nullptr;
	for (const FRegisteredFactory& Registered : Factories())
	{
		UClass* Base = Registered.BaseClass();
		// A more derived base replaces the best so far, whatever the order of registration.
		// IsChildOf also holds for the same class, so of two entries with one base the later wins.
		if (Class->IsChildOf(Base) && (!Nearest || Base->IsChildOf(Nearest->BaseClass())))
		{
			Nearest = &Registered;
		}
	}
	if (!Nearest)
	{
		OutProblem = FString::Printf(TEXT("a level cannot make objects of class %s; name a widget or user-settings class"),
		                             *FContentPropertyWriter::TypeName(Class));
		return nullptr;
	}
	return Nearest->Factory(World, Class, Name, OutProblem);
}
