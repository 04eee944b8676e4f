/*
 * Decides whether two numbers satisfy a condition chosen at run time. The list form calls the
 * single integer form per candidate, which handles the remainder test itself and passes other
 * conditions to the ordering switch shared with floats.
 */
#include "framework/helpers/Compare.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cstdint>

namespace hearthline::QuorlExtensions {

namespace {

template <class Number>
bool CompareOrder(MyEnumCondition condition, Number a, Number b) {
    switch (condition) {
        case MyEnumCondition::Greater: return a > b;
        case MyEnumCondition::GreaterOrEqual: return a >= b;
        case MyEnumCondition::Equal: return a == b;
        case MyEnumCondition::LessOrEqual: return a <= b;
        case MyEnumCondition::Less: return a < b;
        default: Log::Error("Condition not valid"); return false;
    }
}

}  // namespace

bool Compare(MyEnumCondition condition, float a, float b) {
    return CompareOrder(condition, a, b);
}

bool Compare(MyEnumCondition condition, int a, int b, int parameter) {
    if (condition != MyEnumCondition::Mod) return CompareOrder(condition, a, b);
    // A parameter of 0 leaves `a` as its own remainder instead of dividing by zero. Widening to 64
    // bits keeps the lowest `int` divided by -1 from overflowing. The sign follows `a`: 7 by 3
    // gives 1, -7 by 3 gives -1.
    return b == (parameter == 0 ? a : std::int64_t{a} % parameter);
}

bool Compare(MyEnumCondition condition, int a, int b, int parameter, const std::vector<int>& otherValues) {
    const auto passes = [&](int value) { return Compare(condition, a, value, parameter); };
    return std::any_of(otherValues.begin(), otherValues.end(), passes) || passes(b);
}

}  // namespace hearthline::QuorlExtensions
