#include "services/promotion/RemoteCrossAppItemView.h"

#include "services/promotion/LocalCrossAppItemView.h"

namespace hearthline {

void RemoteCrossAppItemView::SetData(const RemoteCrossAppDataItem& data, Asset<Texture> texture) {
    _active = true;

    // Switching the tile off and on starts its preview again on the new sheet.
    localApp->Object().SetActive(false);
    localApp->appData = {AppSku::sku_amber, data.store_link, data.app_name};
    localApp->SetTexture(std::move(texture), data.total_frame);
    localApp->Object().SetActive(true);
}

}  // namespace hearthline
