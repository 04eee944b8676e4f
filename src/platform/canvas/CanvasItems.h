#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"

#include <optional>
#include <vector>

namespace hearthline {

class Graphic;

/// What the objects above a graphic do to its look.
struct Appearance {
    Color tint = kWhite;
    bool grey = false;
    /// In screen pixels.
    std::optional<Rect> clip;
    /// The screen point toward which a held control shrinks.
    std::optional<Vec2> sinkCenter;
};

/// A graphic that is being shown.
struct CanvasItem {
    Graphic* graphic = nullptr;
    Appearance appearance;
    bool catchesPointer = false;
    int sortingOrder = 0;
    int sequence = 0;
};

/// The graphics of all canvases from back to front, as the eye and the pointer both meet them. The list holds
/// until the scene changes or it is asked for again.
const std::vector<CanvasItem>& CollectCanvasItems();

}  // namespace hearthline
