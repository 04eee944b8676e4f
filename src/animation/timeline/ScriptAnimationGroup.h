#pragma once

#include "animation/timeline/ScriptAnimationItem.h"

namespace hearthline {

/// Replays the timeline of its items, on game time, for as long as it is enabled.
class ScriptAnimationGroup : public Component {
public:
    std::vector<Ref<ScriptAnimationItem>> Items;
    bool IdleOnEnable = true;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Advance(float length);

    float t = 0;
    Subscription idle;

    DESCRIBE(ScriptAnimationGroup, Component, Items, IdleOnEnable)
};

}  // namespace hearthline
