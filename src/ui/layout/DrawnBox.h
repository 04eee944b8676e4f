#pragma once

#include "platform/core/Math.h"

#include <array>
#include <optional>

namespace hearthline {

class RectTransform;
class SceneObject;

/// The four corners of a rectangle, counterclockwise from the lower left.
std::array<Vec2, 4> Corners(const Rect& rect);

/// The box in screen pixels, from the bottom left, around a rectangle as it is drawn, turned and scaled.
Rect ScreenBox(const RectTransform& rect);

/// The screen box around every graphic shown under the object, the object's own included, as far as a clip mask leaves
/// it to be seen; none if it shows nothing.
/// With `leaveOutBackdrops`, a graphic as wide or as tall as the object's own rectangle, such as a dimmer or a
/// shower of confetti, is left out.
std::optional<Rect> DrawnBox(const SceneObject& object, bool leaveOutBackdrops = false);

}  // namespace hearthline
