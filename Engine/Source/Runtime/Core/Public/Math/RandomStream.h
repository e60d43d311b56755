#pragma once

#include "CoreTypes.h"
#include "Math/Vector.h"

/**
 * A deterministic stream of pseudo-random numbers: the same seed gives the same sequence on every
 * machine. Each draw advances a 32-bit linear congruential state. Not thread-safe: give each thread
 * its own stream.
 */
struct FRandomStream
{
public:
	FRandomStream() = default;
	explicit FRandomStream(int32 InSeed);

	/** Restarts the stream from InSeed. */
	void Initialize(int32 InSeed);
	/** Restarts the stream from the seed it was last initialised with. */
	void Reset() const;

	int32 GetInitialSeed() const { return InitialSeed; }
	int32 GetCurrentSeed() const { return Seed; }

	/** A fraction in [0, 1) with 23 random bits. */
	float GetFraction() const;
	float FRand() const { return GetFraction(); }
	/** The next 32 raw bits of the stream. */
	uint32 GetUnsignedInt() const;
	/** A random integer in [0, A); 0 for A <= 0. */
	int32 RandHelper(int32 A) const;
	/** A random integer in [Min, Max], both included. */
	int32 RandRange(int32 Min, int32 Max) const;
	/** A random value in [Min, Max). */
	float FRandRange(float Min, float Max) const;
	double FRandRange(double Min, double Max) const;
	/** A random direction, uniformly distributed over the unit sphere. */
	FVector GetUnitVector() const;
	FVector VRand() const { return GetUnitVector(); }

private:
	void MutateSeed() const;

	int32 InitialSeed = 0;
	// Drawing numbers is logically const: a const stream still yields its sequence.
	mutable int32 Seed = 0;
};
