/*
 * Counts taps on buttons and reveals something once there are enough. DebugEnabler tells its bound
 * actions to show or hide; CustomDebugButton activates one object.
 */
#include "services/debug/HiddenSwitches.h"

#include "framework/timing/Timers.h"
#include "platform/canvas/controls/Button.h"
#include "platform/core/Errors.h"
#include "ui/binding/Bindings.h"
#include "ui/buttons/BaseButton.h"

namespace hearthline {

void DebugEnabler::Start() {
    Show(false);
    hideButton->OnClick([this] { Show(false); }).AddTo(*this);
    showButton->OnClick([this] { CountTap(); }).AddTo(*this);
}

void DebugEnabler::Show(bool show) {
    if (show) current = 0;
    QuorlExtensions::OnChangedAll(onShows, show);
}

void DebugEnabler::CountTap() {
    // Each tap cancels the pending reset, so the count grows only while taps follow each other
    // within throttleTime seconds.
    Throtlte.Dispose();
    if (++current >= startCount) return Show(true);

    Throtlte = QuorlExtensions::Timer(static_cast<float>(throttleTime), [this] { current = 0; }).AddTo(*this);
}

void CustomDebugButton::Start() {
    constexpr float kSecondsToReset = 15;

    CallLater("ResetCounter", kSecondsToReset);
    OnOwnClick(*this, [this] { CountTap(); });
}

void CustomDebugButton::CountTap() {
    // With Condition at 10, the eleventh tap is the first to pass.
    if (++count <= Condition) return;

    count = 0;
    if (Debug != CustomDebug::Add100DiceToHole) throw ArgumentOutOfRangeError("Debug");
    Enable->SetActive(true);
}

}  // namespace hearthline
