/*
 * Splits an enumeration's entries into two parallel lists, where `Names[i]` belongs to
 * `Values[i]`, and keeps the condition on the sibling field beside them.
 */
#include "framework/reflection/InspectorAttributes.h"

#include <utility>

namespace hearthline {

ConditionalEnumPopUpAttribute::ConditionalEnumPopUpAttribute(const EnumTable& enumType, std::string propertyToCheck,
                                                             std::vector<int> compareValues)
    : PropertyToCheck(std::move(propertyToCheck)), CompareValues(std::move(compareValues)) {
    for (const EnumTable::Entry& entry : enumType.Entries()) {
        Names.push_back(entry.name);
        Values.push_back(entry.value);
    }
}

}  // namespace hearthline
