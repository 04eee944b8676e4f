#pragma once

#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace hearthline {

/// Keeps all that a popup or dialog draws whole inside the safe area and above the banner, shrinking it evenly where
/// the screen is too short to hold it.
class PopupFit : public Component {
public:
    /// Canvas units kept clear between what it draws and the edges of its room.
    float margin = 8;

    void OnEnable() override;
    /// Measures it afresh for a while, free to grow again: for a part that shows some time after the popup came.
    void Unsettle();

private:
    /// Where a child of the popup stands unfitted, and where it was last put.
    struct Placement {
        Ref<RectTransform> rect;
        Vec2 anchoredPosition;
        Vec3 scale;
        Vec2 fittedPosition;
        Vec3 fittedScale;
    };

    void LateUpdate() override { Fit(); }
    void Fit();
    /// Takes in the children that it does not know yet.
    void Remember();
    void TakeOutsideMoves();
    /// The room that the safe area leaves above the banner, in this object's units while it rests at full size.
    Rect Room() const;
    std::optional<Rect> ContentBox() const;
    /// Puts a child where the present scale and offset take its unfitted place.
    void Place(Placement& placement) const;

    std::vector<Placement> _placements;
    int _childCount = -1;
    float _scale = 1;
    Vec2 _offset{0};
    /// While one showing lasts in one room and one layout, the popup only ever shrinks, so that a part that pops
    /// cannot make it breathe.
    float _mostScale = 1;
    Rect _room;
    float _settling = 0;

    DESCRIBE(PopupFit, Component, margin)
};

}  // namespace hearthline
