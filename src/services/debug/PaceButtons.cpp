/*
 * Gives each button its action on click: two apply a number set in the scene, which they also
 * write on their label, and the third moves the time scale by one.
 */
#include "services/debug/PaceButtons.h"

#include "platform/canvas/text/Text.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/host/Application.h"
#include "ui/buttons/BaseButton.h"

namespace hearthline {

void SetFpsButton::Start() {
    Object().GetComponentInChildren<Label>()->text = Format("{0} fps", fps);
    OnOwnClick(*this, [this] { Application::SetTargetFrameRate(fps); });
}

void SetVsyncButton::Start() {
    Object().GetComponentInChildren<Label>()->text = Format("vsync:{0}", fps);
    OnOwnClick(*this, [this] { Application::SetVSyncCount(fps); });
}

void SetTimeScale::Start() {
    static constexpr float kSlowest = 1;
    static constexpr float kFastest = 5;

    // At 5 a step up changes nothing, and the lower limit of 1 keeps the scale from reaching 0.
    OnOwnClick(*this, [this] { Time::SetScale(std::clamp(Time::Scale() + (add ? 1.0F : -1.0F), kSlowest, kFastest)); });
}

}  // namespace hearthline
