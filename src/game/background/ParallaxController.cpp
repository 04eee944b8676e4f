/*
 * Drives a group of items through their start, speed-up and stop, on direct calls or on events
 * subscribed to at registration. The speed factor is static, so changing it here affects the items
 * of every controller.
 */
#include "game/background/ParallaxController.h"

#include "framework/events/SubjectController.h"
#include "platform/tween/Tween.h"
#include "ui/buttons/UiMessages.h"

namespace hearthline {

void ParallaxController::Register() {
    BaseActionScript::Register();
    // Inactive items are included because a stopped item deactivates its object and would
    // otherwise be missed.
    CloudTransforms = Object().GetComponentsInChildren<ParalaxItem>(Inactive::Include);
    for (const Ref<ParalaxItem>& item : CloudTransforms) item->Register();
    DisposeWith(OnEvent<SpeedUpThenStopCloudingEvent>().Subscribe([this] { SpeedUpThenStop(); }), *this);
    DisposeWith(SubjectController::OnClearScreen().Subscribe([this] { Stop(); }), *this);
}

void ParallaxController::StartMoving() {
    // A controller that was never active has not gathered its items yet, and the loop below would
    // find none.
    CheckRegister();
    // Undoes an earlier speed-up, which leaves the shared factor raised.
    ParalaxItem::SpeedUpScale = 1;
    for (const Ref<ParalaxItem>& item : CloudTransforms) item->StartMove(EndPos, RespawnPos);
}

void ParallaxController::SpeedUpThenStop() {
    for (const Ref<ParalaxItem>& item : CloudTransforms) item->SoftStop();
    Tweens::To(
        this, [] { return ParalaxItem::SpeedUpScale.Value(); }, [](float scale) { ParalaxItem::SpeedUpScale = scale; },
        SpeedScaleTo, SpeedScaleToTime)
        .SetEase(Ease::InOutQuart);
}

void ParallaxController::Stop() {
    for (const Ref<ParalaxItem>& item : CloudTransforms) item->HardStop();
}

}  // namespace hearthline
