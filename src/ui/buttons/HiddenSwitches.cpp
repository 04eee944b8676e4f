/*
 * Reveals objects after repeated clicks, by a plain countdown in one class and by a draining
 * counter in the other, where Update keeps the targets in step with n.
 */
#include "ui/buttons/HiddenSwitches.h"

#include "framework/helpers/Hierarchy.h"
#include "platform/canvas/controls/Button.h"
#include "platform/core/Time.h"
#include "ui/buttons/BaseButton.h"

namespace hearthline {

void ClickToEnable::Start() {
    OnOwnClick(*this, [this] {
        // With count 2 the clicks leave 1, 0 and -1, so the third one activates the target.
        if (--count < 0) QuorlExtensions::SetActive(target, true);
    });
}

void ClickToShow::OnCreate() {
    if (btn) btn->OnClick([this] { CountClick(); }).AddTo(*this);
    if (btnHide) btnHide->OnClick([this] { Hide(); }).AddTo(*this);
}

void ClickToShow::OnEnable() {
    QuorlExtensions::SetActive(target, false);
    ShowButtons(false);
    n = 0;
}

void ClickToShow::Update() {
    n = std::max(n - Time::Delta(), 0.0F);
    QuorlExtensions::SetActive(target, IsRevealed());
}

void ClickToShow::CountClick() {
    constexpr float kRevealedSeconds = 10;
    if (n >= static_cast<float>(count)) return;

    n += 1;
    // With count 3, a click at n 2.5 gives 3.5 and then 13.5, which takes 10.5 seconds to drain
    // back to 3.
    if (IsRevealed()) n += kRevealedSeconds;
    QuorlExtensions::SetActive(target, IsRevealed());
    ShowButtons(IsRevealed());
}

void ClickToShow::Hide() {
    // The targets themselves go at the next Update, which finds n at zero.
    n = 0;
    ShowButtons(IsRevealed());
}

void ClickToShow::ShowButtons(bool isRevealed) const {
    QuorlExtensions::SetActive(btn, !isRevealed);
    QuorlExtensions::SetActive(btnHide, isRevealed);
}

}  // namespace hearthline
