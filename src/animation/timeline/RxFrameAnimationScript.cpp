/*
 * Shows the frames of a clip one by one on a sprite renderer. Timers drive loops and single runs,
 * and a routine drives the run that leads into a loop. The current playback is held in anim, which
 * each start disposes of first, since two at once would fight over the same sprite. They all draw
 * through ShowFrame.
 */
#include "animation/timeline/RxFrameAnimationScript.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/reactive/Timers.h"
#include "platform/render/drawables/SpriteRenderer.h"

namespace hearthline {

void RxFrameAnimationScript::OnEnable() {
    if (StartZeroOnEnable >= 0) StartIdle(StartZeroOnEnable);
}

void RxFrameAnimationScript::StartIdle(int index) {
    Stop();
    // The tick may run past the last frame, as ShowFrame wraps it.
    const auto show = [this, index](int tick) { ShowFrame(index, tick); };
    anim = Timers::Interval(Clip(index).Interval).Subscribe(show).UntilDisabled(*this);
}

void RxFrameAnimationScript::PlayOnce(int index) {
    PlayThrough(index, false);
}

void RxFrameAnimationScript::PlayReverseOnce(int index) {
    PlayThrough(index, true);
}

void RxFrameAnimationScript::PlayOnceThenIdle(int start, int idle, int times) {
    Stop();
    // Both clips are looked up just for the check, so that a bad index throws at the caller and
    // not later, inside the routine.
    Clip(start);
    Clip(idle);
    anim = StartRoutine(OnceThenIdle(start, idle, times));
}

const RxFrameData& RxFrameAnimationScript::Clip(int index) const {
    const RxFrameData& clip = At(Data, index);
    // Without frames, ShowFrame would take a remainder by zero.
    if (clip.Sprites.empty()) throw IndexOutOfRangeError(0, 0);
    return clip;
}

void RxFrameAnimationScript::PlayThrough(int index, bool isReversed) {
    Log::Info("play once");
    Stop();

    const int count = SizeOf(Clip(index).Sprites);
    // With 5 frames, the ticks 0 to 4 show the frames 4 to 0 in reverse.
    const auto show = [=, this](int tick) { ShowFrame(index, isReversed ? count - 1 - tick : tick); };
    anim = Timers::Interval(Clip(index).Interval).Take(count).Subscribe(show).AddTo(*this);
}

Routine RxFrameAnimationScript::OnceThenIdle(int start, int idle, int times) {
    for (int repetition = 0; repetition < times; ++repetition) {
        // Times need not match the number of sprites: 3 sprites with a Times of 5 show 0, 1, 2, 0,
        // 1. With 0 or less the clip is skipped.
        for (int frame = 0; frame < Clip(start).Times; ++frame) {
            ShowFrame(start, frame);
            co_await Seconds(Clip(start).Interval);
        }
    }
    // Has no end of its own: it runs until the routine is stopped. Each frame shows before its
    // wait, so the loop has no empty interval at its start, unlike StartIdle.
    for (int frame = 0;; ++frame) {
        ShowFrame(idle, frame);
        co_await Seconds(Clip(idle).Interval);
    }
}

void RxFrameAnimationScript::ShowFrame(int index, int frame) const {
    const std::vector<Asset<Sprite>>& frames = Clip(index).Sprites;
    Renderer->sprite = At(frames, frame % SizeOf(frames));
}

}  // namespace hearthline
