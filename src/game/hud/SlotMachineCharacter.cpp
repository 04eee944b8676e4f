/*
 * Rolls a digit by sliding two images, the current digit and its successor, one window height
 * apart. An outside driver can set each position through `SetupForTween` and `SetupPos`, or `Roll`
 * can animate a number of steps by itself. Both paths place the images through `Place`.
 */
#include "game/hud/SlotMachineCharacter.h"

#include "platform/canvas/graphics/Image.h"
#include "platform/core/Errors.h"
#include "platform/core/Time.h"

namespace hearthline {

void SlotMachineCharacter::Setup() {
    // Placement measures from this height, so it has to be known before `SetText` or `SetupPos`;
    // `Roll` takes it itself.
    size = RectTransform->Size().y;
}

void SlotMachineCharacter::SetText(int value) {
    Img->sprite = At(Sprites, value);
    Value = value;
    pos.x = pos2.x = 0;
    Place(0, -size);
}

void SlotMachineCharacter::SetupForTween(int value, float t) {
    ShowDigits(value);
    SetupPos(t);
}

void SlotMachineCharacter::SetupPos(float t) {
    // With a height of 40 and `t` at 0.25, the images sit at -10 and 30, or at 10 and -30 when
    // `Reverse` is set.
    const float travel = Reverse ? size : -size;
    const float shown = Lerp(0.0F, travel, t);
    Place(shown, shown - travel);
}

void SlotMachineCharacter::TweenText(int toValue, float time) {
    // From 7 to 3 takes 3 - 7 + 10 = 6 steps, and from 3 to 3 takes 10.
    StartRoutine(Roll(toValue > Value ? toValue - Value : toValue - Value + kDigits, time));
}

void SlotMachineCharacter::TweenTextAdd(int add, float time) {
    // The duration grows with the number of steps, unlike in `TweenText`, where `time` covers the
    // whole roll.
    StartRoutine(Roll(add, static_cast<float>(add) * time));
}

void SlotMachineCharacter::Test(int value) {
    TweenText((Value + value) % kDigits, test);
}

void SlotMachineCharacter::TestAdd() {
    constexpr int kSteps = 30;
    constexpr float kSecondsPerStep = 0.05F;
    TweenTextAdd(kSteps, kSecondsPerStep);
}

Routine SlotMachineCharacter::Roll(int add, float duration) {
    Setup();
    ShowDigits(Value);

    for (float t = 0; t < duration; t += Time::Delta()) {
        // The whole part picks the digit and the fraction its offset: 6 steps from 7, a quarter of
        // the way through, give 1.5, so 8 is half gone and 9 half in.
        const float steps = t / duration * static_cast<float>(add);
        const int step = FloorToInt(steps);
        const float shown = Lerp(0.0F, size, steps - static_cast<float>(step));

        ShowDigits(Value + step);
        Place(shown, shown - size);
        co_await NextFrame();
    }

    // The loop ends without drawing the final position, so this settles the wheel exactly and
    // stores the new digit. A duration of 0 comes straight here.
    SetText((Value + add) % kDigits);
}

void SlotMachineCharacter::ShowDigits(int value) {
    Img->sprite = At(Sprites, value % kDigits);
    // The remainder makes 0 follow 9.
    NextImg->sprite = At(Sprites, (value + 1) % kDigits);
}

void SlotMachineCharacter::Place(float shown, float next) {
    pos.y = shown;
    pos2.y = next;
    Img->GetRectTransform()->SetAnchoredPosition(pos);
    NextImg->GetRectTransform()->SetAnchoredPosition(pos2);
}

}  // namespace hearthline
