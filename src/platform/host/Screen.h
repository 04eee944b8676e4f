#pragma once

#include <glm/vec2.hpp>

namespace hearthline {

/// The pixels along each edge of the screen that a notch or a system bar may hide.
struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// The screen in pixels; it can change between any two frames.
namespace Screen {

glm::ivec2 Size();
int Width();
int Height();
Insets SafeInsets();
/// Screen pixels to a density-independent pixel, the unit in which a finger's size is given.
float PixelsPerDp();

}  // namespace Screen
}  // namespace hearthline
