#include "services/promotion/CrossAppManager.h"

#include "framework/events/SubjectController.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "services/analytics/AnalyticsController.h"
#include "services/promotion/LocalCrossAppItemView.h"
#include "services/promotion/RemoteCrossAppItemView.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <utility>

namespace hearthline {
namespace {

/// Whether a list of names with commas between them holds this one.
bool Names(std::string_view list, std::string_view name) {
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        if (list.substr(start, end - start) == name) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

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
    ShuffledIndexList(container->ChildCount(), _order);
    for (const int index : _order) container->Object().Child(index).SetSiblingIndex(0);
}

void CrossAppManager::Shuffle(std::vector<int>& list) {
    for (int count = SizeOf(list); count > 1; --count) std::swap(list[rng.Next(count)], list[count - 1]);
}

std::vector<int> CrossAppManager::ShuffledIndexList(int listCount) {
    std::vector<int> indexes;
    ShuffledIndexList(listCount, indexes);
    return indexes;
}

void CrossAppManager::ShuffledIndexList(int listCount, std::vector<int>& indexes) {
    rng = Random::NewGenerator();

    indexes.resize(std::max(listCount, 0));
    std::iota(indexes.begin(), indexes.end(), 0);
    Shuffle(indexes);
}

void CrossAppManager::SetLocalDisplay() {
    ReadIgnoreList();
    for (const Ref<LocalCrossAppItemView>& tile : localAdsViews)
        tile->Object().SetActive(!Names(_ignoreList, EnumName(tile->appData.sku)));
}

void CrossAppManager::ReadIgnoreList() {
    if (std::exchange(_ignoreListRead, true)) return;
    _ignoreList = AnalyticsController::GetStringValue(RemoteConfigKey::app_sku_ignore_list);

    // Remote values change only when they are announced, so the list is read again only after that.
    if (std::exchange(_watchesRemoteValues, true)) return;
    SubjectController::OnRemoteConfigReady().Subscribe([this] { _ignoreListRead = false; }).AddTo(*this);
}

}  // namespace hearthline
