#pragma once

#include "platform/core/Asset.h"
#include "platform/reflect/Describe.h"
#include "services/remote/RemoteConfigDefault.h"

#include <vector>

namespace hearthline {

/// The remote values that hold until others have been fetched.
struct RemoteConfigSetting {
    std::vector<RemoteConfigDefault> defaultConfigs;

    /// Adds those of the built-in defaults that the list lacks.
    void SetDefault();

    DESCRIBE_RECORD(RemoteConfigSetting, defaultConfigs)
    COMMANDS(SetDefault)
};

}  // namespace hearthline
