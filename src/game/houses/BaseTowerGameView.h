#pragma once

#include "framework/pools/BasePoolItem.h"

namespace hearthline {

struct GamePlaySettings;

/// A pooled piece of the board.
class BaseTowerGameView : public BasePoolItem {
public:
    static const hearthline::GamePlaySettings& GamePlaySettings();

    DESCRIBE(BaseTowerGameView, BasePoolItem)
};

}  // namespace hearthline
