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

/// A screen whose safe area is wider than tall by more than this is laid out on its side. Nearer to square, the board
/// framed by the height leaves too little room beside it for what stands above and below it upright, and the screen
/// is laid out upright.
inline constexpr float kLeastSidewaysAspect = 1.2F;
/// Whether a screen of this size in pixels, with these insets, is laid out on its side.
bool IsOnItsSide(glm::vec2 size, const Insets& insets);
bool IsOnItsSide();

}  // namespace Screen
}  // namespace hearthline
