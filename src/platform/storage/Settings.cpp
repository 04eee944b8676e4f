#include "platform/storage/Settings.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Static.h"
#include "platform/host/Host.h"
#include "platform/reflect/Json.h"
#include "platform/storage/Storage.h"

#include <nlohmann/json.hpp>

namespace hearthline::Settings {

namespace {

constexpr const char* kFileName = "Settings.json";

Static<std::optional<Json>> loaded;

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
    const auto isText = [](const Json& item) { return item.is_string(); };
    return value.type() == shipped.type() && std::all_of(value.begin(), value.end(), isText);
}

Json Load() {
    Json values = ParseObject(Host::Current().ReadAsset(kFileName));
    const Json overrides = ParseObject(Storage::Read(kFileName));
    for (const auto& entry : overrides.items()) {
        const auto shipped = values.find(entry.key());
        if (shipped == values.end()) {
            Log::Error("{}: there is no setting \"{}\"", kFileName, entry.key());
        } else if (!HasSameForm(entry.value(), *shipped)) {
            Log::Error("{}: \"{}\" must be {}", kFileName, entry.key(),
                       shipped->is_array() ? "a list of texts" : "a text");
        } else {
            *shipped = entry.value();
        }
    }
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
