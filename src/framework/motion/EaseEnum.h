#pragma once

#include "platform/reflect/Enum.h"

namespace hearthline {

/// The easing equations of a path that is worked out by hand.
ENUM(EaseEnum, EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseInCubic, EaseOutCubic, EaseInOutCubic, EaseInQuart,
     EaseOutQuart, EaseInOutQuart, EaseInQuint, EaseOutQuint, EaseInOutQuint, EaseInSine, EaseOutSine, EaseInOutSine,
     EaseInExpo, EaseOutExpo, EaseInOutExpo, EaseInCirc, EaseOutCirc, EaseInOutCirc, Linear, Spring, EaseInBounce,
     EaseOutBounce, EaseInOutBounce, EaseInBack, EaseOutBack, EaseInOutBack, EaseInElastic, EaseOutElastic,
     EaseInOutElastic);

/// Shapes a fraction from 0 to 1.
float Eased(EaseEnum ease, float fraction);

}  // namespace hearthline
