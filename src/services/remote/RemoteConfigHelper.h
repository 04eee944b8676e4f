#pragma once

#include <cstdint>
#include <string>
#include "services/remote/RemoteConfigKey.h"

namespace hearthline {

/// Getters that log a remote value which is missing, and then fall back on 0, "", false and -1.
namespace RemoteConfigHelper {

double GetValueDouble(RemoteConfigKey key);
std::string GetValueString(RemoteConfigKey key);
bool GetValueBoolean(RemoteConfigKey key);
std::int64_t GetValueInt(RemoteConfigKey key);

/// The name under which the server stores the value.
std::string ToIntString(RemoteConfigKey key);

}  // namespace RemoteConfigHelper

}  // namespace hearthline
