#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace hearthline {

/// Shows the graphics at and below its object; disabled, it hides them and they take no clicks.
///
/// A canvas that lies under no other covers the screen, enabled or not. Its local units are scaled so that all of
/// `referenceSize` fits, unless the screen is too short for that to leave a control big enough to touch; its width
/// always takes in the reference width. Its world space is screen pixels from the bottom left. A canvas keeps the
/// place, root or not, in which it was created.
class Canvas : public Component {
public:
    /// The 72 units that a finger is given at the least stay 48 density-independent pixels.
    static constexpr float kLeastDpPerUnit = 48.0F / 72;

    Vec2 referenceSize{540, 960};
    /// A higher order is drawn later and hit first.
    int sortingOrder = 0;
    /// Gives a canvas under another its own order.
    bool overrideSorting = false;

    /// The size of its rectangle, right even before the canvas has been created.
    Vec2 Size() const;
    float PixelsPerUnit() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;

    /// The screen pixels of a unit of a root canvas with this reference size.
    static float PixelsPerUnitFor(Vec2 referenceSize);
    /// The canvases that lie under no other, oldest first.
    static const std::vector<Ref<Canvas>>& Roots();
    /// Follows a change of the screen's size or density; a frame without one costs nearly nothing. Only the runtime
    /// calls it.
    static void FitAllToScreen();

    void OnCreate() override;

private:
    bool IsRoot() const;
    void FitToScreen() const;

    enum class Place { Unknown, Root, Inner };
    Place _place = Place::Unknown;

    DESCRIBE(Canvas, Component, referenceSize, sortingOrder, overrideSorting)
};

/// Lets the pointer reach the graphics of the canvas on its object, while it is enabled.
class PointerRaycaster : public Component {
    DESCRIBE(PointerRaycaster, Component)
};

}  // namespace hearthline
