#pragma once

#include "framework/pools/EffectEntityView.h"
#include "framework/pools/ItemEntityView.h"
#include "framework/pools/ViewPool.h"
#include "game/hud/HUDTextFx.h"

#include <map>

namespace hearthline {

/// The pools that the pool database describes, all under this object.
class PoolManager : public Component {
public:
    static inline Ref<PoolManager> Instance;

    std::map<EffectEnum, ViewPool<EffectEntityView>> EffectPools;
    std::map<ItemType, ViewPool<ItemEntityView>> ItemPools;
    ViewPool<HUDTextFx> hudTextPool;

    void OnCreate() override;

    /// Null for `None`, and for a key without a pool, which is logged.
    ViewPool<EffectEntityView>* GetEffectPool(EffectEnum key);
    /// The pools keep their items for the whole run, so there is nothing to clear.
    void ClearPool() {}

    DESCRIBE(PoolManager, Component)
};

}  // namespace hearthline
