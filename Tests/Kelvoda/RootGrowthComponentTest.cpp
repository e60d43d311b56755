#include "RootGrowthComponent.h"

#include <gtest/gtest.h>

namespace
{
	constexpr double Tolerance = 1e-9;

	struct FRootCase
	{
		const char* Name;
		FVector Current;
		FVector Goal;
		FVector ExpectedLocation;
		FRotator ExpectedRotation;
	};

	// Names the case in test listings instead of dumping its bytes.
	inline void PrintTo(const FRootCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	class RootGrowthTest : public testing::TestWithParam<FRootCase>
	{
	protected:
		FTransform Step(const FTransform& Goal, const FTransform& Current)
		{
			URootGrowthComponent* Component = NewObject<URootGrowthComponent>();
			return Component->BuildRoot(Goal, Current);
		}
	};
}

TEST_P(RootGrowthTest, StepsFiftyUnitsTowardTheGoalAtTheCurrentHeight)
{
	const FRootCase& Case = GetParam();
	const FVector CurrentScale(2, 3, 4);
	const FTransform Current(FRotator(10, 20, 30), Case.Current, CurrentScale);
	const FTransform Goal(FRotator(-45, 90, 5), Case.Goal, FVector(7, 7, 7));

	const FTransform Result = Step(Goal, Current);

	EXPECT_TRUE(Result.GetLocation().Equals(Case.ExpectedLocation, Tolerance)) << TCHAR_TO_UTF8(*Result.GetLocation().ToString());
	EXPECT_TRUE(Result.GetRotation().Equals(Case.ExpectedRotation.Quaternion(), Tolerance)) << TCHAR_TO_UTF8(*Result.Rotator().ToString());
	const FVector Facing = (Case.Goal - Case.Current).GetSafeNormal();
	if (!Facing.IsZero())
	{
		EXPECT_TRUE(Result.GetRotation().GetForwardVector().Equals(Facing, Tolerance));
	}
	EXPECT_EQ(Result.GetScale3D(), CurrentScale);
}

INSTANTIATE_TEST_SUITE_P(
    Goals, RootGrowthTest,
    testing::Values(
        // Ten units ahead: the step overshoots the goal.
        FRootCase{"AheadOnX", FVector(1, 2, 3), FVector(11, 2, 3), FVector(51, 2, 3), FRotator(0, 0, 0)},
        FRootCase{"ThreeFourFive", FVector(0, 0, 0), FVector(3, 4, 0), FVector(30, 40, 0), FRotator(0, 53.13010235415598, 0)},
        // Straight up: no horizontal step, facing up; the vertical axis swaps the up reference, hence the roll.
        FRootCase{"StraightUp", FVector(5, 5, 5), FVector(5, 5, 105), FVector(5, 5, 5), FRotator(90, 0, 180)},
        FRootCase{"StraightDown", FVector(5, 5, 5), FVector(5, 5, -95), FVector(5, 5, 5), FRotator(-90, 0, 0)},
        // Up and ahead at 45 degrees: the vertical part shortens the step and is dropped from it.
        FRootCase{"Diagonal", FVector(0, 0, 0), FVector(10, 0, 10), FVector(50 * 0.7071067811865476, 0, 0), FRotator(45, 0, 0)},
        // Exactly one unit away: used unnormalised, which is the same step.
        FRootCase{"UnitDistance", FVector(0, 0, 0), FVector(0, -1, 0), FVector(0, -50, 0), FRotator(0, -90, 0)},
        FRootCase{"Coincident", FVector(8, 9, 10), FVector(8, 9, 10), FVector(8, 9, 10), FRotator(0, 0, 0)},
        // Squared distance 1e-10, below the threshold: treated as coincident.
        FRootCase{"WithinThreshold", FVector(8, 9, 10), FVector(8 + 1e-5, 9, 10), FVector(8, 9, 10), FRotator(0, 0, 0)}),
    [](const testing::TestParamInfo<FRootCase>& Info) { return Info.param.Name; });

TEST(RootGrowth, GoalRotationAndScaleHaveNoEffect)
{
	URootGrowthComponent* Component = NewObject<URootGrowthComponent>();
	const FTransform Current(FRotator(0, 0, 0), FVector(0, 0, 0), FVector(1, 1, 1));
	const FTransform GoalA(FRotator(0, 0, 0), FVector(100, 50, 0), FVector(1, 1, 1));
	const FTransform GoalB(FRotator(33, 44, 55), FVector(100, 50, 0), FVector(9, 8, 7));

	const FTransform A = Component->BuildRoot(GoalA, Current);
	const FTransform B = Component->BuildRoot(GoalB, Current);
	EXPECT_TRUE(A.Equals(B, 0.0));
}

TEST(RootGrowth, TicksEveryFrameByDefault)
{
	const URootGrowthComponent* Defaults = GetDefault<URootGrowthComponent>();
	EXPECT_TRUE(Defaults->PrimaryComponentTick.bCanEverTick);
}
