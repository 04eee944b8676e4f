#pragma once

#include "platform/reflect/Enum.h"

#include <string>
#include <vector>

namespace hearthline {

/// The choices that an authoring tool offers for a field.
struct PopUpAttribute {
    std::vector<std::string> items;
};

/// Offers the values of an enumeration for a field while a sibling field has one of some values.
struct ConditionalEnumPopUpAttribute {
    ConditionalEnumPopUpAttribute(const EnumTable& enumType, std::string propertyToCheck,
                                  std::vector<int> compareValues);

    std::string PropertyToCheck;
    std::vector<int> CompareValues;
    std::vector<std::string> Names;
    std::vector<int> Values;
};

}  // namespace hearthline
