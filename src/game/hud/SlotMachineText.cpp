/*
 * Counts a number up by turning digit wheels, with a carry turning several wheels together.
 * `TweenTextAdd` queues steps in `_add`, and a single `Roll` routine works through them, moving
 * the wheels each frame and raising `Value` after each step. When the queue is empty, `SetText`
 * puts all wheels at rest.
 */
#include "game/hud/SlotMachineText.h"

#include "game/hud/SlotMachineCharacter.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace hearthline {
namespace {

constexpr int kDigits = SlotMachineCharacter::kDigits;

}  // namespace

void SlotMachineText::Start() {
    for (const auto& wheel : Characters) wheel->Setup();
}

void SlotMachineText::SetText(int value) {
    Value = value;
    _add = 0;

    int rest = std::max(value, 0);
    for (const auto& wheel : Characters) {
        wheel->SetText(rest % kDigits);
        rest /= kDigits;
    }
}

void SlotMachineText::TweenTextAdd(int add) {
    _add += add;
    // A running roll rereads `_add` before each step, so it picks up the new steps without a
    // second routine moving the same wheels.
    if (!_busy) _disposable = StartRoutine(Roll());
}

Routine SlotMachineText::Roll() {
    _busy = true;
    float t = 0;

    while (_add > 0) {
        const int turning = SetUpTurningWheels(Progress(t, TimeTween));
        while (t < TimeTween) {
            t += Time::Delta();
            for (int i = 0; i < turning; ++i) Characters[i]->SetupPos(t / TimeTween);
            co_await NextFrame();
        }

        // Carries the overshoot into the next step: at 0.05 seconds a step, a `t` of 0.07 leaves
        // 0.02, so the next begins 0.4 of the way in. With a step time of 0, the frame loop is
        // skipped and the queue empties at once.
        t = TimeTween > 0 ? std::fmod(t, TimeTween) : 0;
        --_add;
        ++Value;
    }

    SetText(Value);
    _busy = false;
}

int SlotMachineText::SetUpTurningWheels(float fraction) {
    int turning = 0;
    int rest = std::max(Value, 0);

    for (const auto& wheel : Characters) {
        const int digit = rest % kDigits;
        wheel->SetupForTween(digit, fraction);
        ++turning;

        // A wheel passes the turn on only when it leaves 9: 199 turns three wheels to reach 200,
        // while 123 turns one.
        if (digit != kDigits - 1) break;
        rest /= kDigits;
    }
    return turning;
}

}  // namespace hearthline
