#pragma once

#include <string>

namespace hearthline {

/// Tells an editor to show a number by its name in the enumeration that a `BindingFrom` field chooses.
struct BindingFromEnumAttribute {
    /// The name of that field.
    std::string ComparedPropertyName;
};

/// Tells an editor to label an amount after the property that it changes.
struct PlayerDataNameAttribute {
    /// The names of the fields that hold the `BindingFrom` and the property's number.
    std::string ComparedPropertyName;
    std::string EnumIndex;
};

}  // namespace hearthline
