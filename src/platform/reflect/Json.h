#pragma once

#include "platform/reflect/TypeOf.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace hearthline {

/// A JSON document. Include <nlohmann/json.hpp> to look inside one, in as few files as will do.
using Json = nlohmann::ordered_json;

/// Throws `DataError` for a text that is malformed or nested unreasonably deep.
Json ParseJson(std::string_view text);

/// What parsing in this thread has spent on finding the keys of objects.
struct KeySearchCost {
    /// About one for each key that an object repeats.
    std::size_t comparisons = 0;
    /// The places looked at, in an object's index or in a scan of its keys: a few for each key.
    std::size_t probes = 0;
};

KeySearchCost KeySearchCosts();

/// The saved form: compact, every described field in order, a reactive property as {"value":n},
/// a vector as {"x":..,"y":..}, an empty optional as null.
std::string WriteSavedJson(const Value& value);

/// Reads the saved form over an object. Absent members keep their values and unknown ones are
/// ignored; anything else that does not fit throws `DataError`.
void ReadSavedJson(std::string_view text, const Value& target);

template <class T>
std::string ToJson(const T& object) {
    return WriteSavedJson(ValueOf(object));
}

template <class T>
T FromJson(std::string_view text) {
    T object;
    ReadSavedJson(text, ValueOf(object));
    return object;
}

}  // namespace hearthline
