#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace hearthline {

class Sprite;
class SpriteRenderer;

/// The base of the scripts that play something a while after they are invoked.
class PlayAnimationScript : public Component {
public:
    std::string TriggerName;
    float After = 0;

    void Invoke() { CallLater("PlayAnimation", After); }
    virtual void PlayAnimation() {}

    DESCRIBE(PlayAnimationScript, Component, TriggerName, After)
    METHODS(Invoke, PlayAnimation)
};

/// One clip of a flip-book.
struct RxFrameData {
    int Next = 0;
    /// How many frames make one repetition when the clip opens `PlayOnceThenIdle`.
    int Times = 1;
    float Interval = 0;
    std::vector<Asset<Sprite>> Sprites;

    DESCRIBE_RECORD(RxFrameData, Next, Times, Interval, Sprites)
};

/// A flip-book on game time. Each start ends the playback before it, and throws
/// `IndexOutOfRangeError` for a clip that is missing or has no frames.
class RxFrameAnimationScript : public PlayAnimationScript {
public:
    std::vector<RxFrameData> Data;
    Ref<SpriteRenderer> Renderer;
    /// The clip to loop whenever the object is enabled; negative for none.
    int StartZeroOnEnable = -1;

    void OnEnable() override;

    /// Loops a clip until the object is disabled. The first frame shows after one interval.
    void StartIdle(int index);
    /// These stop on their last frame, and run on while the object is disabled.
    void PlayOnce(int index);
    void PlayReverseOnce(int index);
    /// Repeats one clip a number of times and then loops another, until the object is disabled.
    void PlayOnceThenIdle(int start, int idle, int times);
    void Stop() { anim.Dispose(); }

    void StartIdle1() { StartIdle(1); }
    void PlayOnce1() { PlayOnce(1); }

private:
    const RxFrameData& Clip(int index) const;
    void PlayThrough(int index, bool isReversed);
    Routine OnceThenIdle(int start, int idle, int times);
    void ShowFrame(int index, int frame) const;

    Subscription anim;

    DESCRIBE(RxFrameAnimationScript, PlayAnimationScript, Data, Renderer, StartZeroOnEnable)
    METHODS(StartIdle, PlayOnce, PlayReverseOnce, Stop)
    COMMANDS(StartIdle1, PlayOnce1)
};

}  // namespace hearthline
