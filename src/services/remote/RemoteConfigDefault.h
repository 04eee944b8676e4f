#pragma once

#include <memory>
#include <string>
#include "platform/core/Asset.h"
#include "platform/reflect/Describe.h"
#include "services/remote/RemoteConfigKey.h"

namespace hearthline {

ENUM(DataType, String, Int, Float, Boolean, Json);

/// The text of an asset "<path>.json", as it stands.
struct JsonText {
    std::string text;

    static std::shared_ptr<JsonText> LoadAsset(const std::string& path);
};

/// What a remote value reads as until the server says otherwise.
struct RemoteConfigDefault {
    RemoteConfigKey key = RemoteConfigKey::ab_profile;
    /// Which of the fields below counts.
    DataType dataType = DataType::String;
    std::string defaultString;
    int defaultInt = 0;
    float defaultFloat = 0;
    bool defaultBoolean = false;
    Asset<JsonText> jsonTextAsset;

    std::string ToText() const;

    DESCRIBE_RECORD(RemoteConfigDefault, key, dataType, defaultString, defaultInt, defaultFloat, defaultBoolean,
                    jsonTextAsset)
};

}  // namespace hearthline
