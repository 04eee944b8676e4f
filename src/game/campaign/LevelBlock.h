#pragma once

#include "game/campaign/LevelView.h"
#include "ui/scroll/RxScrollRect.h"

#include <vector>

namespace hearthline {

/// A row of the level list: twenty levels under a title.
class LevelBlock : public RxScrollItem {
public:
    static constexpr int kLevels = 20;

    std::vector<Ref<LevelView>> Views;
    Ref<RichText> Title;

    void OnSpawn(int index) override;

    DESCRIBE(LevelBlock, RxScrollItem, Views, Title)
};

}  // namespace hearthline
