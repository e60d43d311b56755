/*
 * Converts JSON values to native types and compares whole value trees. The base TryGet functions
 * refuse every conversion, and a subclass overrides those it supports. The float and integer
 * overloads are built on the double one, so overriding that is enough to serve them all. The As
 * functions wrap the TryGet functions, turning a refusal into a logged warning and a default
 * value. CompareEqual walks two trees side by side without converting between types.
 */
#include "Dom/JsonValue.h"

#include "Dom/JsonObject.h"
#include "JsonGlobals.h"

#include <cmath>
#include <limits>

namespace
{
	/** Rounds half away from zero and keeps the result only when IntegerType holds it. */
	template <typename IntegerType>
	bool RoundToInteger(double Number, IntegerType& OutNumber)
	{
		// NaN has to be stopped here: it compares false with both bounds below, would pass the
		// range test and reach a cast that is undefined for it.
		if (!std::isfinite(Number))
		{
			return false;
		}
		const double Rounded = std::round(Number);
		// 2^digits is one past the largest value, and exact as a double for every width.
		const double UpperBound = std::ldexp(1.0, std::numeric_limits<IntegerType>::digits);
		// For int8, digits is 7, so the accepted range is -128 up to but not including 128: 127.4
		// rounds to 127 and passes, 127.5 rounds to 128 and is refused. For uint8, digits is 8 and
		// the range is 0 to 255; -0.4 rounds to zero and passes, -0.5 rounds to -1 and is refused.
		const double LowerBound = std::numeric_limits<IntegerType>::is_signed ? -UpperBound : 0.0;
		if (Rounded < LowerBound || Rounded >= UpperBound)
		{
			return false;
		}
		OutNumber = static_cast<IntegerType>(Rounded);
		return true;
	}

	// Every integer goes through double, which holds whole numbers exactly only up to 2^53, so
	// larger 64-bit values may come out rounded.
	template <typename IntegerType>
	bool TryGetInteger(const FJsonValue& Value, IntegerType& OutNumber)
	{
		double Number = 0.0;
		return Value.TryGetNumber(Number) && RoundToInteger(Number, OutNumber);
	}

	// Borrowed pointers: both trees must stay alive and unchanged while they are compared.
	struct FValuePair
	{
		const FJsonValue* Lhs;
		const FJsonValue* Rhs;
	};

	/** Queues two children for comparison; false when only one of them is missing. */
	bool QueueChildren(const TSharedPtr<FJsonValue>& Lhs, const TSharedPtr<FJsonValue>& Rhs, TArray<FValuePair>& Pending)
	{
		if (!Lhs.IsValid() || !Rhs.IsValid())
		{
			// Two missing children count as equal and leave nothing to queue.
			return Lhs.IsValid() == Rhs.IsValid();
		}
		Pending.Add(FValuePair{Lhs.Get(), Rhs.Get()});
		return true;
	}

	bool QueueArrays(const FJsonValue& Lhs, const FJsonValue& Rhs, TArray<FValuePair>& Pending)
	{
		const TArray<TSharedPtr<FJsonValue>>* LhsArray = nullptr;
		const TArray<TSharedPtr<FJsonValue>>* RhsArray = nullptr;
		// The lengths are compared first, so that one index is valid in both arrays below.
		if (!Lhs.TryGetArray(LhsArray) || !Rhs.TryGetArray(RhsArray) || LhsArray->Num() != RhsArray->Num())
		{
			return false;
		}
		for (int32 Index = 0; Index < LhsArray->Num(); ++Index)
		{
			if (!QueueChildren((*LhsArray)[Index], (*RhsArray)[Index], Pending))
			{
				return false;
			}
		}
		return true;
	}

	bool QueueObjects(const FJsonValue& Lhs, const FJsonValue& Rhs, TArray<FValuePair>& Pending)
	{
		const TSharedPtr<FJsonObject>* LhsObject = nullptr;
		const TSharedPtr<FJsonObject>* RhsObject = nullptr;
		const bool bLhsHasObject = Lhs.TryGetObject(LhsObject);
		const bool bRhsHasObject = Rhs.TryGetObject(RhsObject);
		if (!bLhsHasObject || !bRhsHasObject)
		{
			// Two object values that both lack an object are equal; if only one lacks it, they
			// differ.
			return bLhsHasObject == bRhsHasObject;
		}
		const TMap<FString, TSharedPtr<FJsonValue>>& LhsFields = (*LhsObject)->Values;
		const TMap<FString, TSharedPtr<FJsonValue>>& RhsFields = (*RhsObject)->Values;
		// With equal counts, finding each left key on the right proves that the key sets match.
		// Without this test, {a} against {a, b} would pass. Field order plays no part.
		if (LhsFields.Num() != RhsFields.Num())
		{
			return false;
		}
		for (const auto& Pair : LhsFields)
		{
			const TSharedPtr<FJsonValue>* Other = RhsFields.Find(Pair.Key);
			if (!Other || !QueueChildren(Pair.Value, *Other, Pending))
			{
				return false;
			}
		}
		return true;
	}

	/** Compares the values themselves and queues their children. */
	bool CompareAndQueue(const FJsonValue& Lhs, const FJsonValue& Rhs, TArray<FValuePair>& Pending)
	{
		// Types are compared before contents, so the number 1 and the string "1" differ even where
		// one could be converted to the other.
		if (Lhs.Type != Rhs.Type)
		{
			return false;
		}
		switch (Lhs.Type)
		{
			case EJson::None:
			case EJson::Null:
				return true;
			case EJson::String:
				return Lhs.AsString().Equals(Rhs.AsString(), ESearchCase::CaseSensitive);
			case EJson::Number:
				// Exact comparison without tolerance: 0.1 + 0.2 is not equal to 0.3, and NaN is
				// not equal to itself.
				return Lhs.AsNumber() == Rhs.AsNumber();
			case EJson::Boolean:
				return Lhs.AsBool() == Rhs.AsBool();
			case EJson::Array:
				return QueueArrays(Lhs, Rhs, Pending);
			case EJson::Object:
				return QueueObjects(Lhs, Rhs, Pending);
		}
		// Reached only when Type holds something other than the enumerators above.
		return false;
	}
}

FJsonValue::~FJsonValue() = default;

double FJsonValue::AsNumber() const
{
	double Number = 0.0;
	if (!TryGetNumber(Number))
	{
		ErrorMessage(TEXT("Number"));
		return 0.0;
	}
	return Number;
}

FString FJsonValue::AsString() const
{
	FString String;
	if (!TryGetString(String))
	{
		ErrorMessage(TEXT("String"));
		return FString();
	}
	return String;
}

bool FJsonValue::AsBool() const
{
	bool bBool = false;
	if (!TryGetBool(bBool))
	{
		ErrorMessage(TEXT("Boolean"));
		return false;
	}
	return bBool;
}

const TArray<TSharedPtr<FJsonValue>>& FJsonValue::AsArray() const
{
	const TArray<TSharedPtr<FJsonValue>>* Array = nullptr;
	if (!TryGetArray(Array))
	{
		ErrorMessage(TEXT("Array"));
		// Const and shared by all failed reads, so that the returned reference stays valid after
		// the call.
		static const TArray<TSharedPtr<FJsonValue>> EmptyArray;
		return EmptyArray;
	}
	return *Array;
}

const TSharedPtr<FJsonObject>& FJsonValue::AsObject() const
{
	const TSharedPtr<FJsonObject>* Object = nullptr;
	if (!TryGetObject(Object))
	{
		ErrorMessage(TEXT("Object"));
		// A fresh object for every such read: a caller that fills it cannot leak fields into the next one.
		thread_local TSharedPtr<FJsonObject> EmptyObject;
		EmptyObject = MakeShared<FJsonObject>();
		return EmptyObject;
	}
	return *Object;
}

// The refusal leaves OutNumber untouched.
bool FJsonValue::TryGetNumber(double& OutNumber) const
{
	return false;
}

bool FJsonValue::TryGetNumber(float& OutNumber) const
{
	double Number = 0.0;
	if (!TryGetNumber(Number))
	{
		return false;
	}
	// Precision is lost without a refusal: 0.1 becomes the nearest float.
	OutNumber = static_cast<float>(Number);
	return true;
}

bool FJsonValue::TryGetNumber(int8& OutNumber) const
{
	return TryGetInteger(*this, OutNumber);
}

bool FJsonValue::TryGetNumber(int16& OutNumber) const
{
	return TryGetInteger(*this, OutNumber);
}

bool FJsonValue::TryGetNumber(int32& OutNumber) const
{
	return TryGetInteger(*this, OutNumber);
}

bool FJsonValue::TryGetNumber(int64& OutNumber) const
{
	return TryGetInteger(*this, OutNumber);
}

bool FJsonValue::TryGetNumber(uint8& OutNumber) const
{
	return TryGetInteger(*this, OutNumber);
}

bool FJsonValue::TryGetNumber(uint16& OutNumber) const
{
	return TryGetInteger(*this, OutNumber);
}

bool FJsonValue::TryGetNumber(uint32& OutNumber) const
{
	return TryGetInteger(*this, OutNumber);
}

bool FJsonValue::TryGetNumber(uint64& OutNumber) const
{
	return TryGetInteger(*this, OutNumber);
}

bool FJsonValue::TryGetString(FString& OutString) const
{
	return false;
}

bool FJsonValue::TryGetBool(bool& OutBool) const
{
	return false;
}

bool FJsonValue::TryGetArray(const TArray<TSharedPtr<FJsonValue>>*& OutArray) const
{
	return false;
}

// The non-const overload hands out a mutable array, so a subclass that supports editing in place
// overrides it separately.
bool FJsonValue::TryGetArray(TArray<TSharedPtr<FJsonValue>>*& OutArray)
{
	return false;
}

bool FJsonValue::TryGetObject(const TSharedPtr<FJsonObject>*& OutObject) const
{
	return false;
}

bool FJsonValue::TryGetObject(TSharedPtr<FJsonObject>*& OutObject)
{
	return false;
}

// Stops at the first difference; pairs still queued then are simply dropped.
bool FJsonValue::CompareEqual(const FJsonValue& Lhs, const FJsonValue& Rhs)
{
	// An explicit worklist rather than recursion: documents may be nested arbitrarily deep.
	TArray<FValuePair> Pending;
	Pending.Add(FValuePair{&Lhs, &Rhs});
	while (!Pending.IsEmpty())
	{
		// The pair is copied out because CompareAndQueue adds to the same array and may move its
		// storage. Popping without shrinking keeps that storage for the children queued next.
		const FValuePair Pair = Pending.Pop(EAllowShrinking::No);
		if (!CompareAndQueue(*Pair.Lhs, *Pair.Rhs, Pending))
		{
			return false;
		}
	}
	return true;
}

// Returns string literals, which the caller neither frees nor copies to keep.
const TCHAR* FJsonValue::GetTypeName(EJson JsonType)
{
	switch (JsonType)
	{
		case EJson::None:
			return TEXT("None");
		case EJson::Null:
			return TEXT("Null");
		case EJson::String:
			return TEXT("String");
		case EJson::Number:
			return TEXT("Number");
		case EJson::Boolean:
			return TEXT("Boolean");
		case EJson::Array:
			return TEXT("Array");
		case EJson::Object:
			return TEXT("Object");
	}
	return TEXT("Unknown");
}

void FJsonValue::ErrorMessage(const TCHAR* RequestedType) const
{
	UE_LOG(LogJson, Warning, TEXT("Json Value of type '%s' used as a '%s'."), GetTypeName(Type), RequestedType);
}
