#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace hearthline {

class Material;
class Painter;

/// Something that a canvas draws in its object's rectangle, while it is enabled.
class Graphic : public Component {
public:
    Color color = kWhite;
    /// Whether it catches the pointer. One that does also shields what lies behind it, even when it is clear.
    bool raycastTarget = false;
    /// Tints the graphic with its colour.
    Asset<Material> material;

    virtual void Paint(Painter& painter, const Rect& area) = 0;

    /// The room that its content asks for.
    virtual Vec2 PreferredSize() { return {}; }

    DESCRIBE(Graphic, Component, color, raycastTarget, material)
};

}  // namespace hearthline
