/*
 * Checks the life of an effect spawned at a location: a null system yields no component, a running
 * effect survives garbage collection, and a finished one is destroyed unless the caller turned
 * that off. Each spawning test places the component in the fixture's world, moves time on with
 * TickFrames and then reads the component's state. The system's lifetime lies between two and
 * three frames, so the tick counts decide whether the effect is still running.
 */
#include "NiagaraComponent.h"
#include "NiagaraFunctionLibrary.h"
#include "NiagaraSystem.h"
#include "UObject/GarbageCollection.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "WorldFixture.h"

namespace
{
	class FNiagaraSpawnTest : public FWorldFixture
	{
	protected:
		void SetUp() override
		{
			FWorldFixture::SetUp();
			System = NewObject<UNiagaraSystem>();
			// Three frames of 1/60 s reach it, two do not.
			System->Lifetime = 0.04f;
			// Garbage collection does not follow the fixture's plain pointer, so the root set
			// keeps the system alive until TearDown.
			System->AddToRoot();
			Context = Spawn<AActor>(TEXT("Context"));
		}

		void TearDown() override
		{
			System->RemoveFromRoot();
			FWorldFixture::TearDown();
		}

		UNiagaraSystem* System = nullptr;
		AActor* Context = nullptr;
	};
}

TEST_F(FNiagaraSpawnTest, ANullSystemSpawnsNothing)
{
	EXPECT_EQ(UNiagaraFunctionLibrary::SpawnSystemAtLocation(Context, nullptr, FVector(1.0, 2.0, 3.0)), nullptr);
}

TEST_F(FNiagaraSpawnTest, ASpawnedSystemRunsAtItsLocationAndRemovesItselfWhenComplete)
{
	UNiagaraComponent* Component = UNiagaraFunctionLibrary::SpawnSystemAtLocation(Context, System, FVector(100.0, -50.0, 0.0));
	ASSERT_NE(Component, nullptr);
	// A weak pointer does not keep the component alive, so it can show whether a collection freed
	// it.
	const TWeakObjectPtr<UNiagaraComponent> Weak(Component);
	EXPECT_EQ(Component->GetAsset(), System);
	EXPECT_EQ(Component->GetComponentLocation(), FVector(100.0, -50.0, 0.0));
	EXPECT_EQ(Component->GetWorld(), World);
	EXPECT_FALSE(Component->IsComplete());

	TickFrames(2);
	CollectGarbage();
	ASSERT_TRUE(Weak.IsValid()) << "a running effect is kept although no actor owns it";
	EXPECT_FALSE(Component->IsComplete());
	EXPECT_TRUE(Component->IsRegistered());

	TickFrames(1);
	EXPECT_TRUE(Component->IsBeingDestroyed());
	EXPECT_FALSE(Component->IsRegistered());
	// Component may dangle after this collection, so only the weak pointer is read afterwards.
	CollectGarbage();
	EXPECT_FALSE(Weak.IsValid());
}

TEST_F(FNiagaraSpawnTest, WithoutAutoDestroyACompleteSystemStays)
{
	UNiagaraComponent* Component =
	    UNiagaraFunctionLibrary::SpawnSystemAtLocation(Context, System, FVector::ZeroVector, FRotator::ZeroRotator, FVector(1.0f), false);

	TickFrames(3);

	EXPECT_TRUE(Component->IsComplete());
	EXPECT_FALSE(Component->IsBeingDestroyed());
	EXPECT_TRUE(Component->IsRegistered());
}

TEST_F(FNiagaraSpawnTest, WithoutAutoActivateNothingRunsUntilActivated)
{
	UNiagaraComponent* Component = UNiagaraFunctionLibrary::SpawnSystemAtLocation(Context, System, FVector::ZeroVector,
	                                                                              FRotator::ZeroRotator, FVector(1.0f), true, false);
	// A component that was never activated already counts as complete, yet auto-destroy must leave
	// it alone until it has run.
	TickFrames(3);
	EXPECT_TRUE(Component->IsComplete());
	EXPECT_FALSE(Component->IsBeingDestroyed());

	Component->Activate(true);
	EXPECT_FALSE(Component->IsComplete());
	TickFrames(3);
	EXPECT_TRUE(Component->IsBeingDestroyed());
}
