#include "platform/tween/Ease.h"

#include "platform/core/Math.h"

#include <array>

namespace hearthline {
namespace {

/// The shape of a family's "In" ease; its other two mirror it.
using Shape = float (*)(float);

constexpr float kOvershoot = 1.70158F;

template <int Power>
float Polynomial(float t) {
    // Up to the cube, products of doubles round as the power does, and cost far less.
    if constexpr (Power <= 3) {
        double power = t;
        for (int factor = 1; factor < Power; ++factor) power *= t;
        return static_cast<float>(power);
    }
    return static_cast<float>(std::pow(t, Power));
}

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3F;
    return Expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

float BackBy(float overshoot, float t) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Back(float t) {
    return BackBy(kOvershoot, t);
}

/// Half the way at twice the pace needs a larger overshoot to swing out as far.
float WideBack(float t) {
    return BackBy(kOvershoot * 1.525F, t);
}

float Bounce(float t) {
    // Four arcs, each half as wide and a quarter as high as the next.
    constexpr float kWidth = 2.75F;
    const float x = (1 - t) * kWidth;
    const auto arc = [x](float middle, float halfWidth) { return halfWidth * halfWidth - (x - middle) * (x - middle); };
    return std::max({arc(0, 1), arc(1.5F, 0.5F), arc(2.25F, 0.25F), arc(2.625F, 0.125F)});
}

/// In the order of `Ease`, which lists In, Out and InOut of each after `Linear`.
constexpr std::array<Shape, 10> kShapes{Sine, Polynomial<2>, Polynomial<3>, Polynomial<4>, Polynomial<5>,
                                        Expo, Circ,          Elastic,       Back,          Bounce};

}  // namespace

float Eased(Ease ease, float fraction) {
    const float t = Clamp01(fraction);
    if (t == 0 || t == 1 || ease <= Ease::Linear || ease > Ease::InOutBounce) return t;

    const int index = static_cast<int>(ease) - 1;
    const Shape shape = ease == Ease::InOutBack ? WideBack : kShapes[index / 3];
    switch (index % 3) {
        case 0: return shape(t);
        case 1: return 1 - shape(1 - t);
        default: return t < 0.5F ? shape(2 * t) / 2 : 1 - shape(2 - 2 * t) / 2;
    }
}

}  // namespace hearthline
