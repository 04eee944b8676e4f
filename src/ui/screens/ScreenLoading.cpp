/*
 * Restarts the animators and the dots on each enable, then advances the dots on a repeating timer
 * that ends with the disable.
 */
#include "ui/screens/ScreenLoading.h"

#include "animation/BaseRxAnimator.h"
#include "platform/core/Errors.h"
#include "platform/reactive/Timers.h"
#include "ui/binding/Bindings.h"

#include <utility>

namespace hearthline {

void ScreenLoading::OnEnable() {
    QuorlExtensions::OnChangedAll(StepBindings, 0);
    for (const Ref<BaseRxAnimator>& animator : Animators) {
        if (animator) animator->Animator_In();
    }

    _count = 0;
    _skipsNextStep = false;
    Timers::Interval(LoadingInterval).Subscribe([this] { Step(); }).UntilDisabled(*this);
}

void ScreenLoading::Step() {
    if (std::exchange(_skipsNextStep, false)) return;

    // With three bindings the steps run 1, 2, 3, 0, and the 0 is held for one extra tick.
    const int step = ++_count % (SizeOf(StepBindings) + 1);
    QuorlExtensions::OnChangedAll(StepBindings, step);
    _skipsNextStep = step == 0;
}

}  // namespace hearthline
