/*
 * The text lookup ignores its argument and throws, so it never returns normally.
 */
#include "data/databases/MyGameSettings.h"

#include "platform/core/Errors.h"

namespace hearthline {

std::string MyGameSettings::GetStringFrom(SettingsDataEnum /*settingsDataEnum*/) const {
    throw ArgumentOutOfRangeError("settingsDataEnum");
}

}  // namespace hearthline
