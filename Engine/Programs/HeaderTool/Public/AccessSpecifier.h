/*
 * Names the C++ access levels a reflected member can be declared under.
 */
#pragma once

enum class EAccessSpecifier
{
	Public,
	Protected,
	Private,
};
