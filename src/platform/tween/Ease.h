#pragma once

#include "platform/reflect/Enum.h"

namespace hearthline {

ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
     OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
     InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce);

/// Shapes a fraction from 0 to 1. Both ends are exact; in between some eases overshoot.
float Eased(Ease ease, float fraction);

}  // namespace hearthline
