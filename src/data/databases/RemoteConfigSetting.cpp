/*
 * Completes the list of default remote values from a built-in table. MakeDefault tags each entry
 * with the type of its literal and fills the matching value field, and SetDefault then appends the
 * entries whose keys are absent. Values already in the list are kept, and a second run adds
 * nothing.
 */
#include "data/databases/RemoteConfigSetting.h"

#include <algorithm>
#include <type_traits>

namespace hearthline {

namespace {

template <class T>
RemoteConfigDefault MakeDefault(RemoteConfigKey key, T value) {
    RemoteConfigDefault entry;
    entry.key = key;
    // The exact type of the literal decides the tag: 20.0F makes a Float entry, while a plain 20
    // would make an Int one. Anything but bool or int falls through to Float.
    if constexpr (std::is_same_v<T, bool>) {
        entry.dataType = DataType::Boolean;
        entry.defaultBoolean = value;
    } else if constexpr (std::is_same_v<T, int>) {
        entry.dataType = DataType::Int;
        entry.defaultInt = value;
    } else {
        entry.dataType = DataType::Float;
        entry.defaultFloat = value;
    }
    return entry;
}

std::vector<RemoteConfigDefault> BuiltInDefaults() {
    return {
        MakeDefault(RemoteConfigKey::ab_profile, 0),
        MakeDefault(RemoteConfigKey::start_level_show_interstitial, 3),
        MakeDefault(RemoteConfigKey::interstitial_time_gap, 20.0F),
        MakeDefault(RemoteConfigKey::display_list_view_ads, true),
        MakeDefault(RemoteConfigKey::level_show_cross_app, 5),
        MakeDefault(RemoteConfigKey::game_play_level_pass_to_rate, 10),
        MakeDefault(RemoteConfigKey::game_play_level_log_event_name_value, 10),
    };
}

}  // namespace

void RemoteConfigSetting::SetDefault() {
    for (const RemoteConfigDefault& builtIn : BuiltInDefaults()) {
        // Only the key is compared, not the value or its type. If the list holds just
        // interstitial_time_gap, that entry stays as it is and the other six are appended.
        const auto hasItsKey = [&](const RemoteConfigDefault& entry) { return entry.key == builtIn.key; };
        if (std::none_of(defaultConfigs.begin(), defaultConfigs.end(), hasItsKey)) defaultConfigs.push_back(builtIn);
    }
}

}  // namespace hearthline
