/*
 * Keeps the player's settings as one JSON object in memory, read from its file on first use and
 * written back whole. Every getter and setter goes through Values. A real change passes through
 * NoteChange, which saves at once unless a Batch is open; the last open Batch to close saves
 * instead.
 */
#include "platform/storage/Preferences.h"

#include "platform/core/Errors.h"
#include "platform/core/Static.h"
#include "platform/reflect/Json.h"
#include "platform/storage/SavedFile.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cfloat>
#include <climits>
#include <cmath>

namespace hearthline::Preferences {

namespace {

constexpr const char* kFileName = "Preferences.json";

Static<std::optional<Json>> loaded;
Static<bool> unwritten;
/// Counts the changes, so that a write that comes back tells whether it held them all.
Static<int> changes;
Static<int> openBatches;

Json& Values() {
    if (loaded) return *loaded;

    // Set before loading, so a missing or rejected file leaves an empty object. The parsed values
    // replace it only after all the checks have passed.
    loaded = Json::object();
    SavedFile(kFileName).Load([](const std::string& text) {
        if (text.size() > kMostBytes)
            throw DataError(fmt::format("{} bytes, more than the {} that the game writes", text.size(), kMostBytes));
        Json values = ParseJson(text);
        if (!values.is_object()) throw DataError("expected an object");
        if (values.size() > kMostKeys)
            throw DataError(fmt::format("{} keys, more than the {} that the game writes", values.size(), kMostKeys));
        loaded = std::move(values);
    });
    return *loaded;
}

void NoteChange() {
    unwritten = true;
    ++changes;
    if (openBatches == 0) Save();
}

void Set(const std::string& key, Json value) {
    // A missing key is created as null here, which equals no number or string, so a new key counts
    // as a change.
    Json& stored = Values()[key];
    if (stored == value) return;

    stored = std::move(value);
    NoteChange();
}

}  // namespace

bool Has(const std::string& key) {
    return Values().contains(key);
}

int GetInt(const std::string& key, int fallback) {
    const auto found = Values().find(key);
    if (found == Values().end() || !found->is_number_integer()) return fallback;

    // Read as a double, which holds every int exactly, so 4294967296 gives the fallback rather
    // than wrapping to 0.
    const auto number = found->get<double>();
    return number >= INT_MIN && number <= INT_MAX ? static_cast<int>(number) : fallback;
}

float GetFloat(const std::string& key, float fallback) {
    const auto found = Values().find(key);
    if (found == Values().end() || !found->is_number()) return fallback;

    const auto number = found->get<double>();
    // A stored 1e39 is beyond a float and gives the fallback.
    return std::abs(number) <= FLT_MAX ? static_cast<float>(number) : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
    const auto found = Values().find(key);
    return found != Values().end() && found->is_string() ? found->get<std::string>() : fallback;
}

void SetInt(const std::string& key, int value) {
    Set(key, value);
}

void SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void Remove(const std::string& key) {
    if (Values().erase(key) > 0) NoteChange();
}

bool Save() {
    if (!unwritten) return true;

    const int changesWritten = changes;
    // Invalid UTF-8 in a string is replaced, where the default handler would throw.
    SavedFile(kFileName).Save(Values().dump(-1, ' ', false, Json::error_handler_t::replace),
                              [changesWritten](bool written) {
                                  // If change 6 is made while a write of 5 is under way, the mark
                                  // stays and a later Save writes again; a failed write leaves it
                                  // too.
                                  if (written && changesWritten == changes) unwritten = false;
                              });
    // False as well when the write has not reported back yet.
    return !unwritten;
}

Batch::Batch() {
    ++openBatches;
}

Batch::~Batch() {
    // In nested batches only the outermost gets to 0, and Save does nothing if no value changed.
    if (--openBatches == 0) Save();
}

}  // namespace hearthline::Preferences
