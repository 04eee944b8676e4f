#pragma once

#include "framework/helpers/Compare.h"
#include "platform/reflect/Describe.h"

#include <vector>

namespace hearthline {

/// A test of an integer that a scene sets up.
struct IndexCondition {
    int Value = 0;
    bool Reverse = false;
    hearthline::MyEnumCondition MyEnumCondition = hearthline::MyEnumCondition::Greater;
    int Parameter = 0;
    std::vector<int> OtherValues;
    /// These fail, whatever the rest says.
    std::vector<int> ExceptInputs;

    bool Valid(int index) const;

    DESCRIBE_RECORD(IndexCondition, Value, Reverse, MyEnumCondition, Parameter, OtherValues, ExceptInputs)
};

}  // namespace hearthline
