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

}  // namespace hearthline::Screen
