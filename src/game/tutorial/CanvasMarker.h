#pragma once

#include "platform/scene/Component.h"

namespace hearthline {

/// Shows its object of the world by a canvas element, which it keeps over itself while it is active.
class CanvasMarker : public Component {
public:
    Ref<RectTransform> marker;

    void OnEnable() override;
    void OnDisable() override;

private:
    void LateUpdate() override;

    DESCRIBE(CanvasMarker, Component, marker)
};

}  // namespace hearthline
