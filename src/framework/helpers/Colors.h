#pragma once

#include "platform/core/Color.h"

namespace hearthline::QuorlExtensions {

inline Color Fade(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

/// The colour darkened by a factor, and opaque.
inline Color GrayLevel(Color color, float graylevel) {
    return (color * graylevel).WithAlpha(1);
}

}  // namespace hearthline::QuorlExtensions
