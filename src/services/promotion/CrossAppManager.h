#pragma once

#include <string>
#include <vector>
#include "platform/core/Random.h"
#include "platform/core/Static.h"
#include "platform/scene/Component.h"
#include "services/promotion/CrossAppData.h"

namespace hearthline {

class LocalCrossAppItemView;
class RemoteCrossAppItemView;
class Texture;

/// The strip of tiles that promote the maker's other titles.
class CrossAppManager : public Component {
public:
    Ref<SceneObject> active;
    /// Its children are the tiles.
    Ref<RectTransform> container;
    std::vector<Ref<LocalCrossAppItemView>> localAdsViews;
    std::vector<Ref<RemoteCrossAppItemView>> remoteAdsViews;

    void Start() override;

    /// Shows the strip, newly shuffled, unless it has no tile to show.
    void CheckShow();
    void Hide() { Object().SetActive(false); }

    bool HasFreeSlot() const;
    /// Fills the next remote slot; an entry for which none is left is logged and dropped.
    void EnableRemoteAds(const RemoteCrossAppDataItem& remoteData, Asset<Texture> texture);

    void Shuffle();
    static void Shuffle(std::vector<int>& list);
    static std::vector<int> ShuffledIndexList(int listCount);
    /// The same, into a list whose storage is kept.
    static void ShuffledIndexList(int listCount, std::vector<int>& indexes);
    /// Hides the local tiles that the remote ignore list names, and shows the others.
    void SetLocalDisplay();

private:
    static inline Static<RandomGenerator> rng;

    void ReadIgnoreList();

    int _remoteCount = 0;
    /// Kept from one showing to the next, so that a showing allocates nothing.
    std::vector<int> _order;
    std::string _ignoreList;
    bool _ignoreListRead = false;
    bool _watchesRemoteValues = false;

    DESCRIBE(CrossAppManager, Component, active, container, localAdsViews, remoteAdsViews)
    METHODS(CheckShow, Hide)
};

}  // namespace hearthline
