/*
 * Reads the current host's fields anew at each call and keeps no copy.
 */
#include "platform/host/Screen.h"

#include "platform/host/Host.h"

namespace hearthline::Screen {

glm::ivec2 Size() {
    return Host::Current().screenSize;
}

int Width() {
    return Size().x;
}

int Height() {
    return Size().y;
}

Insets SafeInsets() {
    return Host::Current().safeInsets;
}

float PixelsPerDp() {
    return Host::Current().pixelsPerDp;
}

bool IsOnItsSide(glm::vec2 size, const Insets& insets) {
    // Without insets, 960 by 540 gives 960 > 648 and lies on its side, while 600 by 540 stays
    // upright.
    return size.x - insets.left - insets.right > (size.y - insets.top - insets.bottom) * kLeastSidewaysAspect;
}

bool IsOnItsSide() {
    return IsOnItsSide(Size(), SafeInsets());
}

}  // namespace hearthline::Screen
