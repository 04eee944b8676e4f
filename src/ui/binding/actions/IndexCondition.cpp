/*
 * Tests an integer against the configured comparison, after ruling out the exceptions.
 */
#include "ui/binding/actions/IndexCondition.h"

#include <algorithm>

namespace hearthline {

bool IndexCondition::Valid(int index) const {
    // Returning before Reverse is applied keeps an excepted index from being turned into a pass.
    if (std::find(ExceptInputs.begin(), ExceptInputs.end(), index) != ExceptInputs.end()) return false;
    return QuorlExtensions::Compare(MyEnumCondition, index, Value, Parameter, OtherValues) != Reverse;
}

}  // namespace hearthline
