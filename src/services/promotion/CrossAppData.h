#pragma once

#include <string>
#include <vector>
#include "platform/reflect/Describe.h"
#include "platform/reflect/Enum.h"

namespace hearthline {

/// The titles that ship with a tile of their own; the remote ignore list holds these names.
ENUM(AppSku, sku_amber, sku_basil, sku_cobalt, sku_delta, sku_ember, sku_flint, sku_garnet, sku_harbor, sku_indigo,
     no_use);

/// What a tile opens.
struct LocalCrossAppData {
    AppSku sku = AppSku::sku_amber;
    std::string url;
    std::string appName;

    DESCRIBE_RECORD(LocalCrossAppData, sku, url, appName)
};

/// A title that the server promotes.
struct RemoteCrossAppDataItem {
    std::string app_name;
    std::string store_link;
    std::string type_app;
    /// The address of its sprite sheet.
    std::string img_link;
    int total_frame = 0;

    DESCRIBE_RECORD(RemoteCrossAppDataItem, app_name, store_link, type_app, img_link, total_frame)
};

/// The remote value `cross_app_data`.
struct CrossAppData {
    std::vector<RemoteCrossAppDataItem> list_view_ads;

    DESCRIBE_RECORD(CrossAppData, list_view_ads)
};

}  // namespace hearthline
