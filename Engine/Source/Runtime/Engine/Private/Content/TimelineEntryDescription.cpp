/*
 * Builds the label that names a call in messages and printed results, without its arguments.
 */
#include "Content/TimelineEntryDescription.h"

FString FTimelineEntryDescription::DescribeCall() const
{
	const FString Callee = Target.ToString() + TEXT(".") + FunctionName;
	if (ResultName.IsEmpty())
	{
		return Callee;
	}
	return ResultName + TEXT(" = ") + Callee;
}
