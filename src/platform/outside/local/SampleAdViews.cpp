/*
 * Lays out the banner strip and animates the full-screen ad page. The page keeps its own count of
 * seconds, which `Advance` adds to; the motion, the progress display and `IsWatched` all derive
 * from that count.
 */
#include "platform/outside/local/SampleAdViews.h"

#include "fmt/core.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/text/Text.h"
#include "platform/core/Time.h"
#include "platform/host/Screen.h"

namespace hearthline {
namespace {

constexpr double kLongestStep = 0.5;
constexpr double kTurnDegreesPerSecond = 14;
constexpr double kFloatRadiansPerSecond = 2.4;
constexpr double kFloatDistance = 10;

}  // namespace

// Works in canvas units: 200 pixels with a bottom inset of 48, at 2 pixels per unit, give a strip
// 100 high and an inset of 24. Content 80 high is moved up by 12 and scaled to 76 / 80 = 0.95; it
// is never enlarged.
void SampleBannerView::SetHeight(int pixels) const {
    const float pixelsPerUnit = GetComponent<Canvas>()->PixelsPerUnit();
    const float height = static_cast<float>(pixels) / pixelsPerUnit;
    const float inset = Screen::SafeInsets().bottom / pixelsPerUnit;

    strip->SetSizeDelta({0, height});
    content->SetAnchoredPosition({0, inset / 2});
    content->SetLocalScale(Vec3(std::min((height - inset) / content->Size().y, 1.0F)));
}

void SampleAdPage::OnCreate() {
    Shown = this;
    ShowProgress();
}

void SampleAdPage::Advance() {
    // A video does not play on while the window is hidden.
    _seconds += std::min<double>(Time::RealDelta(), kLongestStep);

    if (turning) turning->SetLocalEulerAngles(kForward * static_cast<float>(-_seconds * kTurnDegreesPerSecond));
    if (floating)
        floating->SetLocalPosition(kUp *
                                   static_cast<float>(std::sin(_seconds * kFloatRadiansPerSecond) * kFloatDistance));
    ShowProgress();
}

bool SampleAdPage::IsWatched() const {
    return kind == AdKind::Rewarded && _seconds + Time::kTolerance >= videoSeconds;
}

void SampleAdPage::ShowProgress() const {
    if (kind != AdKind::Rewarded) return;

    progressBar->fillAmount = Progress(static_cast<float>(_seconds), videoSeconds);
    whilePlaying->SetActive(!IsWatched());
    whenWatched->SetActive(IsWatched());
    // Rounded up, so 4.2 seconds left reads as 5.
    if (!IsWatched()) countDown->text = fmt::format("Reward in {}", CeilToInt(videoSeconds - _seconds));
}

}  // namespace hearthline
