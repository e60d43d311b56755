#pragma once

#include "CoreMinimal.h"

/**
 * The one place that turns numbers into JSON text and text into numbers, so that values, the
 * writer and the string reading of a number all agree.
 */
class FJsonNumberFormat
{
public:
	/**
	 * Whole numbers of magnitude below 2^53 without a fraction ("3", "-12"); anything else in the
	 * shortest form that reads back to the same double ("0.1", "2.5e-07", "1e+300"). Only finite
	 * numbers have a JSON form; callers decide what to do with the others.
	 */
	static FString ToText(double Number);

	/** As for doubles, but the shortest form that reads back to the same float ("0.1" for 0.1f). */
	static FString ToText(float Number);

	static FString ToText(int64 Number);
	static FString ToText(uint64 Number);

	/**
	 * Reads text that is one decimal number and nothing else: an optional sign, digits with an
	 * optional fraction, an optional exponent. No spaces, no "inf" or "nan", and nothing beyond a
	 * double's range at either end ("1e400", and also "1e-400", which JSON text would read as 0).
	 */
	static bool TryParse(const FString& Text, double& OutNumber);
};
