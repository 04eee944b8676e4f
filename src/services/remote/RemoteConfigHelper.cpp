/*
 * Reads remote values as typed results, sending each read through one lookup that logs a missing
 * key. The getters then turn the absent result into their own fallback.
 */
#include "services/remote/RemoteConfigHelper.h"

#include "platform/core/Log.h"
#include "services/remote/RemoteConfigController.h"

#include <optional>

namespace hearthline {
namespace {

std::optional<RemoteValue> Find(RemoteConfigKey key) {
    if (RemoteConfigController::HasValue(key)) return RemoteConfigController::GetValue(key);

    Log::Error(" not have default value for <color=red> {0} </color> ", EnumName(key));
    return std::nullopt;
}

}  // namespace

double RemoteConfigHelper::GetValueDouble(RemoteConfigKey key) {
    return Find(key).value_or(RemoteValue()).AsDouble();
}

std::string RemoteConfigHelper::GetValueString(RemoteConfigKey key) {
    return Find(key).value_or(RemoteValue()).text;
}

bool RemoteConfigHelper::GetValueBoolean(RemoteConfigKey key) {
    return Find(key).value_or(RemoteValue()).AsBoolean();
}

std::int64_t RemoteConfigHelper::GetValueInt(RemoteConfigKey key) {
    // The optional is kept here, unlike in the other getters, so that a missing value gives -1
    // while a stored 0 still reads as 0.
    const std::optional<RemoteValue> value = Find(key);
    return value ? value->AsLong() : -1;
}

std::string RemoteConfigHelper::ToIntString(RemoteConfigKey key) {
    // The enumerator's number is the name: start_level_show_interstitial gives "10".
    return std::to_string(static_cast<int>(key));
}

}  // namespace hearthline
