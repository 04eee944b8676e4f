#include "framework/motion/EaseEnum.h"

#include "platform/core/Errors.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

namespace hearthline {

namespace {

constexpr std::string_view kPrefix = "Ease";
constexpr float kSpringHalfSwings = 3.5F;

/// Swings past the end a few times, less each time.
float Spring(float fraction) {
    const float left = 1 - Clamp01(fraction);
    return 1 - left * left * left * std::cos(kSpringHalfSwings * kPi * fraction);
}

}  // namespace

float Eased(EaseEnum ease, float fraction) {
    if (ease == EaseEnum::Spring) return Spring(fraction);

    // Every other equation is the tween ease of the same name.
    std::string name = EnumName(ease);
    if (name.starts_with(kPrefix)) name.erase(0, kPrefix.size());
    const std::optional<Ease> namesake = ParseEnum<Ease>(name);
    if (!namesake) throw ArgumentOutOfRangeError("ease");
    return Eased(*namesake, fraction);
}

}  // namespace hearthline
