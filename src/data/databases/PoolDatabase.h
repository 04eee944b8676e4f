#pragma once

#include "framework/pools/EffectEntityView.h"

#include <vector>

namespace hearthline {

class HUDTextFx;
class ItemEntityView;

/// The template of one pooled effect.
struct EffectPoolItemDescriptor {
    EffectEnum Key = EffectEnum::None;
    Ref<EffectEntityView> Template;
    int PrePool = 0;

    DESCRIBE_RECORD(EffectPoolItemDescriptor, Key, Template, PrePool)
};

/// The templates from which the pool manager makes its pools.
struct PoolDatabase {
    std::vector<EffectPoolItemDescriptor> EffectDescriptors;
    Ref<HUDTextFx> HUDTextFxTemplate;
    std::vector<Ref<ItemEntityView>> ItemTemplates;

    DESCRIBE_RECORD(PoolDatabase, EffectDescriptors, HUDTextFxTemplate, ItemTemplates)
};

}  // namespace hearthline
