#include "services/promotion/CrossAppManager.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "services/analytics/AnalyticsController.h"
#include "services/promotion/LocalCrossAppItemView.h"
#include "services/promotion/RemoteCrossAppItemView.h"

#include <algorithm>
#include <numeric>

namespace hearthline {

void CrossAppManager::Start() {
    for (const Ref<RemoteCrossAppItemView>& slot : remoteAdsViews) slot->SetActive();
}

void CrossAppManager::CheckShow() {
    Shuffle();
    SetLocalDisplay();
    container->SetAnchoredPosition(Vec2(0));

    const auto isShown = [](const Ref<LocalCrossAppItemView>& tile) { return tile->Object().IsActive(); };
    Object().SetActive(_remoteCount > 0 || std::any_of(localAdsViews.begin(), localAdsViews.end(), isShown));
}

bool CrossAppManager::HasFreeSlot() const {
    return HasIndex(remoteAdsViews, _remoteCount);
}

void CrossAppManager::EnableRemoteAds(const RemoteCrossAppDataItem& remoteData, Asset<Texture> texture) {
    if (!HasFreeSlot()) return Log::Warning("No tile is left for {}", remoteData.app_name);

    RemoteCrossAppItemView& slot = *remoteAdsViews[_remoteCount++];
    slot.Object().SetActive(true);
    slot.SetData(remoteData, std::move(texture));
}

void CrossAppManager::Shuffle() {
    for (const int index : ShuffledIndexList(container->ChildCount()))
        container->Object().Child(index).SetSiblingIndex(0);
}

void CrossAppManager::Shuffle(std::vector<int>& list) {
    for (int count = SizeOf(list); count > 1; --count) std::swap(list[rng.Next(count)], list[count - 1]);
}

std::vector<int> CrossAppManager::ShuffledIndexList(int listCount) {
    rng = Random::NewGenerator();

    std::vector<int> indexes(listCount);
    std::iota(indexes.begin(), indexes.end(), 0);
    Shuffle(indexes);
    return indexes;
}

void CrossAppManager::SetLocalDisplay() {
    const std::string ignoreList = AnalyticsController::GetStringValue(RemoteConfigKey::app_sku_ignore_list);
    const std::vector<std::string_view> ignored = Split(ignoreList, ',');

    for (const Ref<LocalCrossAppItemView>& tile : localAdsViews) {
        tile->Object().SetActive(std::find(ignored.begin(), ignored.end(), EnumName(tile->appData.sku)) ==
                                 ignored.end());
    }
}

}  // namespace hearthline
