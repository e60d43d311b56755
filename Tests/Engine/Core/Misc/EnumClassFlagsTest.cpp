/*
 * Exercises the bit operators that ENUM_CLASS_FLAGS gives a scoped enum, and the wrapper that
 * stores an unscoped enum in one byte. Both tests carry one variable through successive changes,
 * so the order of their statements matters.
 */
#include "Misc/EnumClassFlags.h"

#include "Containers/EnumAsByte.h"
#include "CoreTypes.h"

#include <gtest/gtest.h>

namespace
{
	enum class EVisibility : uint8
	{
		None = 0,
		Top = 1 << 0,
		Bottom = 1 << 1,
		Both = Top | Bottom,
	};
	ENUM_CLASS_FLAGS(EVisibility)

	enum ELegacyKingdom
	{
		Plantae,
		Fungi,
		Animalia,
	};
}

TEST(EnumClassFlagsTest, OperatorsCombineAndTestFlags)
{
	EVisibility Flags = EVisibility::Top;
	Flags |= EVisibility::Bottom;
	EXPECT_EQ(Flags, EVisibility::Both);
	EXPECT_TRUE(EnumHasAllFlags(Flags, EVisibility::Both));
	EXPECT_TRUE(EnumHasAnyFlags(EVisibility::Top, EVisibility::Both));
	// "All" needs both bits and Top has one of them, while "any" above is satisfied by that one
	// shared bit.
	EXPECT_FALSE(EnumHasAllFlags(EVisibility::Top, EVisibility::Both));
	EXPECT_FALSE(EnumHasAnyFlags(EVisibility::None, EVisibility::Both));
	EXPECT_EQ(EVisibility::Both & ~EVisibility::Top, EVisibility::Bottom);
	EXPECT_TRUE(!EVisibility::None);
	EnumRemoveFlags(Flags, EVisibility::Top);
	EXPECT_EQ(Flags, EVisibility::Bottom);
	EnumAddFlags(Flags, EVisibility::Top);
	// Flags is back to Both, so 3 ^ 2 gives 1. The operator returns a new value and leaves Flags
	// alone.
	EXPECT_EQ(Flags ^ EVisibility::Bottom, EVisibility::Top);
	EXPECT_EQ(EVisibility::Top | EVisibility::Bottom, EVisibility::Both);
	Flags &= EVisibility::Top;
	EXPECT_EQ(Flags, EVisibility::Top);
	// Toggles both bits of Top: 1 ^ 3 is 2, which is Bottom.
	Flags ^= EVisibility::Both;
	EXPECT_EQ(Flags, EVisibility::Bottom);
}

TEST(EnumAsByteTest, StoresAnUnscopedEnumInOneByte)
{
	static_assert(sizeof(TEnumAsByte<ELegacyKingdom>) == 1);
	TEnumAsByte<ELegacyKingdom> Kingdom = Fungi;
	EXPECT_EQ(Kingdom, Fungi);
	EXPECT_EQ(Kingdom.GetIntValue(), 1);
	const ELegacyKingdom Plain = Kingdom;
	EXPECT_EQ(Plain, Fungi);
	Kingdom = Animalia;
	EXPECT_EQ(Kingdom.GetValue(), Animalia);
	EXPECT_EQ(TEnumAsByte<ELegacyKingdom>(), Plantae) << "zero by default";
}
