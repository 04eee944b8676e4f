/*
 * Moves an image's fill to a value, either at once or by a linear tween whose length grows with
 * the distance left to go.
 */
#include "animation/effects/ProgressFill.h"

#include "platform/canvas/graphics/Image.h"
#include "platform/tween/Tween.h"

namespace hearthline {

namespace {

constexpr float kHighTestValue = 0.8F;
constexpr float kLowTestValue = 0.2F;

}  // namespace

void ProgressFill::SetProgress(float value, bool isInstant) {
    _trueValue = value;
    // An earlier glide would otherwise go on writing fillAmount against the new value, even an
    // instant one.
    Tweens::KillAll(*image);
    if (isInstant) {
        image->fillAmount = _trueValue;
        return;
    }

    const auto get = [bar = image] { return bar->fillAmount; };
    const auto set = [bar = image](float fill) { bar->fillAmount = fill; };
    // With a duration of 2, a glide from 0.2 to 0.8 takes 2 * 0.6 = 1.2 seconds.
    Tweens::To(image, get, set, _trueValue, duration * std::abs(_trueValue - get())).SetEase(Ease::Linear);
}

void ProgressFill::TestSet07() {
    check = !check;
    SetProgress(check ? kHighTestValue : kLowTestValue, false);
}

}  // namespace hearthline
