/*
 * Turns a progress value into a fill amount, a width, an alpha or a scale. The resizing and
 * scaling classes read their starting size in `Register`, so `CheckRegister` comes before they use
 * it. The blinking class takes a running value that may exceed 1, while the others clamp theirs.
 */
#include "ui/binding/actions/ProgressActions.h"

#include "animation/FadeTarget.h"
#include "animation/effects/DeactiveAfter.h"
#include "platform/canvas/graphics/Image.h"
#include "ui/SetupChecks.h"

#include <cmath>

namespace hearthline {

void ProgressImageFillBinding::OnChanged(float value) {
    if (HasTarget(*this, image)) image->fillAmount = Clamp01(value);
}

void ProgressImageResizeBinding::Register() {
    BaseProgressBindingAction::Register();
    if (Image) progressBarHeight = Image->GetRectTransform()->SizeDelta().y;
    Expect(*this, FullWidth >= 1, "Width cannot be smaller 1");
}

void ProgressImageResizeBinding::OnChanged(float value) {
    CheckRegister();
    if (!HasTarget(*this, Image)) return;
    Image->GetRectTransform()->SetSizeDelta({FullWidth * Clamp01(value), progressBarHeight});
}

void ProgressBlinkingBinding::OnChanged(float value) {
    const FadeTarget target(Object(), FadeTarget::Labels::RichFirst);
    if (!HasTarget(*this, target) || !Expect(*this, Interval != 0, "The interval is 0")) return;

    const float half = Interval / 2;
    // With an interval of 2 and a `MinAlpha` of 0.2, value 0.5 is halfway down and gives 0.6,
    // value 1 gives 0.2, and 1.5 is halfway up, at 0.6 again.
    const float phase = std::fmod(value, Interval);
    const float fraction = std::fmod(phase, half) / half;
    target.SetAlpha(phase < half ? Lerp(1.0F, MinAlpha, fraction) : Lerp(MinAlpha, 1.0F, fraction));
}

void SpriteScaleBinding::Register() {
    FrameworkView::Register();
    if (Target) _startScale = Target->LocalScale();
}

void SpriteScaleBinding::OnChanged(float value) {
    CheckRegister();
    if (!HasTarget(*this, Target)) return;

    // Scaling from the stored start keeps repeated values from shrinking the bar further each
    // time.
    Target->SetLocalScale({_startScale.x * Clamp01(value), _startScale.y, 0});
    if (DeactiveAfter) DeactiveAfter->OnEnable();
}

}  // namespace hearthline
