#pragma once

#include "ui/widgets/ToggleItems.h"

#include <vector>

namespace hearthline {

class Toggle;

/// Mirrors the state of its object's toggle onto a set of items.
class UI_Toggle : public Component {
public:
    std::vector<ToggleItemActive> ActiveToggles;
    std::vector<ToggleItemSizeChange> SizeChangeToggles;
    std::vector<ToggleItemSpriteChange> SpriteChangeToggles;

    Ref<hearthline::Toggle> Toggle() const;
    void BindToggle() const;
    void OnCreate() override;

    DESCRIBE(UI_Toggle, Component, ActiveToggles, SizeChangeToggles, SpriteChangeToggles)
    METHODS(BindToggle)
};

}  // namespace hearthline
