/*
 * Packs the parsed rotation, location and scale into one engine transform.
 */
#include "Content/TransformDescription.h"

FTransform FTransformDescription::ToTransform() const
{
	return FTransform(Rotation, Location, Scale);
}
