#pragma once

#include "platform/reflect/Enum.h"

#include <vector>

namespace hearthline {

ENUM(MyEnumCondition, Greater, GreaterOrEqual, Equal, LessOrEqual, Less, True, False, NotNull, Null, Match, Mod,
     DivideFloorToInt);

namespace QuorlExtensions {

/// Knows the five orderings; any other condition is logged and fails.
bool Compare(MyEnumCondition condition, float a, float b);
/// Knows `Mod` as well: whether `a` leaves the remainder `b` when divided by `parameter`.
bool Compare(MyEnumCondition condition, int a, int b, int parameter);
/// Whether `a` passes against one of `otherValues` or against `b`.
bool Compare(MyEnumCondition condition, int a, int b, int parameter, const std::vector<int>& otherValues);

}  // namespace QuorlExtensions

}  // namespace hearthline
