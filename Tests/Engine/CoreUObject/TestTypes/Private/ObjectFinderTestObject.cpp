/*
 * Runs an object finder from a constructor on a path kept in a function-local static, which must
 * be set before construction and stays set until someone resets it.
 */
#include "ObjectFinderTestObject.h"

#include "TestObjects.h"
#include "UObject/ConstructorHelpers.h"

UObjectFinderTestObject::UObjectFinderTestObject()
{
	if (!ObjectToFind().IsEmpty())
	{
		ConstructorHelpers::FObjectFinder<UGcTestNode> Finder(*ObjectToFind());
		Found = Finder.Object;
	}
}

FString& UObjectFinderTestObject::ObjectToFind()
{
	static FString Path;
	return Path;
}
