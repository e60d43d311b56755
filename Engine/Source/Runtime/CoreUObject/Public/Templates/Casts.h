#pragma once

#include "UObject/ObjectCore.h"

#include <type_traits>

// Casts between object types by reflection: null when the object is null or not of the class.
template <class To, class From>
To* Cast(From* Src)
{
	return Src && Src->IsA(To::StaticClass()) ? static_cast<To*>(Src) : nullptr;
}

template <class To, class From>
const To* Cast(const From* Src)
{
	return Src && Src->IsA(To::StaticClass()) ? static_cast<const To*>(Src) : nullptr;
}

template <class To, class From>
To* Cast(const TObjectPtr<From>& Src)
{
	return Cast<To>(Src.Get());
}

// Only the class itself, not its children.
template <class To, class From>
To* ExactCast(From* Src)
{
	return Src && Src->GetClass() == To::StaticClass() ? static_cast<To*>(Src) : nullptr;
}

template <class To, class From>
To* ExactCast(const TObjectPtr<From>& Src)
{
	return ExactCast<To>(Src.Get());
}

COREUOBJECT_API void CastCheckedFailed(const UObject* Object, const UClass* To);

// Fatal when the object is not of the class (or is null).
template <class To, class From>
To* CastChecked(From* Src)
{
	To* Result = Cast<To>(Src);
	if (!Result)
	{
		CastCheckedFailed(Src, To::StaticClass());
	}
	return Result;
}

template <class To, class From>
To* CastChecked(const TObjectPtr<From>& Src)
{
	return CastChecked<To>(Src.Get());
}
