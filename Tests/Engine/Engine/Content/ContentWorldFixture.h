#pragma once

#include "Content/ContentError.h"
#include "Content/LevelDescription.h"
#include "Content/LevelObjects.h"
#include "Content/LevelTimeline.h"
#include "CoreMinimal.h"
#include "WorldFixture.h"

#include <string>

// The world fixture with a level's text loaded into its world.
class FContentWorldFixture : public FWorldFixture
{
protected:
	FLevelDescription Level;
	FLevelObjects Objects;
	FLevelTimeline Timeline;

	// Parses and loads; the error's text, or "" when the load succeeded.
	std::string Load(const std::string& LevelText);

	// Loads and fails the test on an error.
	void LoadOrFail(const std::string& LevelText);

	template <typename T>
	T* Component(const TCHAR* ActorName, const TCHAR* ComponentName) const;
};

#include "Components/ActorComponent.h"

template <typename T>
T* FContentWorldFixture::Component(const TCHAR* ActorName, const TCHAR* ComponentName) const
{
	return Cast<T>(Objects.FindComponent(ActorName, ComponentName));
}
