/*
 * Looks up named texts and lists of texts in a shipped asset, over which the player's file of the
 * same name lays its own values. The first lookup loads and merges both, and later ones use the
 * merged result without reading either again. A bad document or a bad entry in the player's file
 * is logged and passed over, so that the shipped values stand.
 */
#include "platform/storage/Settings.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Static.h"
#include "platform/host/Host.h"
#include "platform/reflect/Json.h"
#include "platform/storage/Storage.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string_view>
#include <vector>

namespace hearthline::Settings {

namespace {

constexpr const char* kFileName = "Settings.json";

Static<std::optional<Json>> loaded;

// No text counts as an empty object, so a player without a file of overrides causes no error. A
// text such as `[1]` parses but is no object, so it is logged and gives an empty one.
Json ParseObject(const std::optional<std::string>& text) {
    try {
        Json values = text ? ParseJson(*text) : Json::object();
        if (values.is_object()) return values;
        Log::Error("{}: expected an object", kFileName);
    } catch (const DataError& error) {
        Log::Error("{}: {}", kFileName, error.what());
    }
    return Json::object();
}

bool HasSameForm(const Json& value, const Json& shipped) {
    // Iterating a JSON text visits the text itself once, so one check serves both forms. A text
    // over a text passes, `["a", 1]` over a list fails at the 1, and an empty list passes.
    const auto isText = [](const Json& item) { return item.is_string(); };
    return value.type() == shipped.type() && std::all_of(value.begin(), value.end(), isText);
}

/// One line for all of them, however many a damaged or hostile file holds, and whatever their names hold.
void LogUnknown(const std::vector<std::string_view>& names) {
    constexpr std::size_t kNamed = 3;
    constexpr std::size_t kLongestName = 40;
    if (names.empty()) return;

    std::string named;
    for (std::size_t i = 0; i < std::min(names.size(), kNamed); ++i) {
        // The cut at 40 bytes can split a UTF-8 character, on which a strict dump would throw. The
        // dump also escapes quotes and line breaks, so a name cannot break up the line.
        const Json name = std::string(names[i].substr(0, kLongestName));
        named += (i == 0 ? "" : ", ") + name.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    // Five unknown names give three quoted ones and " or 2 more".
    const std::size_t others = names.size() - std::min(names.size(), kNamed);
    Log::Error("{}: there is no setting {}{}", kFileName, named, others == 0 ? "" : fmt::format(" or {} more", others));
}

Json Load() {
    Json values = ParseObject(Host::Current().ReadAsset(kFileName));
    const Json overrides = ParseObject(Storage::Read(kFileName));
    // Views of the keys in `overrides`, which must stay alive and unchanged until they are logged.
    std::vector<std::string_view> unknown;
    for (const auto& [name, value] : overrides.get_ref<const Json::object_t&>()) {
        const auto shipped = values.find(name);
        if (shipped == values.end()) {
            unknown.push_back(name);
        } else if (!HasSameForm(value, *shipped)) {
            Log::Error("{}: \"{}\" must be {}", kFileName, name, shipped->is_array() ? "a list of texts" : "a text");
        } else {
            *shipped = value;
        }
    }
    LogUnknown(unknown);
    return values;
}

const Json& Find(const std::string& key) {
    if (!loaded) loaded = Load();
    const auto found = loaded->find(key);
    if (found == loaded->end()) throw KeyNotFoundError("there is no setting \"" + key + "\"");
    return *found;
}

}  // namespace

std::string Text(const std::string& key) {
    return Find(key).get<std::string>();
}

std::vector<std::string> List(const std::string& key) {
    return Find(key).get<std::vector<std::string>>();
}

}  // namespace hearthline::Settings
