/*
 * Drives values over time, one step for each call of `Advance`. `Tweens::Run` puts a state in a
 * list and returns a handle that shares it, through which the ease, delay, loops and callbacks are
 * set afterwards. `Advance` reads the clocks once, gives each tween's `apply` its eased fraction,
 * and then erases the tweens whose lifetime is disposed. Completion, `KillAll` and the loss of the
 * target all work by disposing that lifetime.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Guard.h"
#include "platform/core/Static.h"
#include "platform/core/Time.h"
#include "platform/scene/Transform.h"

#include <vector>

namespace hearthline {

// `Run` fills the first three fields by position, so their order matters. The others take their
// defaults, with the clocks read as the tween is made.
struct TweenState {
    Ref<Entity> target;
    double duration = 0;
    std::function<void(float)> apply;
    std::int64_t startFrame = Time::Frame();
    double gameStart = Time::Now();
    double realStart = Time::RealNow();
    Subscription lifetime = Subscription::Open();
    Ease ease = Ease::OutQuad;
    double delay = 0;
    int passes = 1;
    LoopType loopType = LoopType::Restart;
    bool isOnRealTime = false;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

namespace {

Static<std::vector<std::shared_ptr<TweenState>>> tweens;

/// The clocks of this frame, read once for all the tweens.
struct Clocks {
    std::int64_t frame = Time::Frame();
    float delta = Time::Delta();
    double now = Time::Now();
    double realNow = Time::RealNow();
};

void AdvanceOne(TweenState& tween, const Clocks& clocks) {
    // A tween made with a target ends once that is gone, before `apply` could touch it. One made
    // without a target has no identity set and runs on.
    if (tween.target.Identity().IsSet() && !tween.target) tween.lifetime.Dispose();
    // No step is made in the frame that made the tween, so even one of zero duration first applies
    // in a later frame.
    if (tween.lifetime.IsDisposed() || tween.startFrame == clocks.frame) return;
    if (!tween.isOnRealTime && clocks.delta == 0) return;

    const double age = tween.isOnRealTime ? clocks.realNow - tween.realStart : clocks.now - tween.gameStart;
    const double elapsed = age - tween.delay;
    if (elapsed < -Time::kTolerance) return;

    const bool isEndless = tween.passes < 0;
    // Passes count from 0 here, and a request for 0 passes makes one. With a duration of 2 and 3
    // passes, `lastPass` is 2 and the tween is over at 6 seconds.
    const int lastPass = std::max(tween.passes, 1) - 1;
    const bool isOver = !isEndless && elapsed + Time::kTolerance >= tween.duration * (lastPass + 1);
    // These stand when the tween is over or has no duration, so the last step lands exactly on the
    // end instead of wherever the frame's time fell.
    double pass = lastPass;
    double fraction = 1;
    if (!isOver && tween.duration > 0) {
        const double passes = std::max(elapsed, 0.0) / tween.duration;
        // Most tweens make one pass, and are in the first.
        pass = 0;
        // With a duration of 2 and 5 seconds elapsed, `passes` is 2.5, which splits into pass 2
        // and fraction 0.5.
        fraction = passes < 1 ? passes : std::modf(passes, &pass);
    }
    // Odd passes run backwards. A finished tween of two passes has pass 1 and fraction 1, which
    // becomes 0, so it ends where it began.
    if (tween.loopType == LoopType::BackAndForth && std::fmod(pass, 2) == 1) fraction = 1 - fraction;

    tween.apply(Eased(tween.ease, static_cast<float>(fraction)));
    if (tween.onUpdate) tween.onUpdate();
    // `apply` or `onUpdate` may have ended the tween, and then `onComplete` is not called.
    if (!isOver || tween.lifetime.IsDisposed()) return;
    tween.lifetime.Dispose();
    if (tween.onComplete) tween.onComplete();
}

template <class Target, class T>
Tween Drive(Target& target, T (Target::*get)() const, void (Target::*set)(T), T to, float duration) {
    // Both callbacks hold the target by reference, so they must not run after it is gone.
    return Tweens::To(
        target, [&target, get] { return (target.*get)(); }, [&target, set](T value) { (target.*set)(value); }, to,
        duration);
}

}  // namespace

// The setters write to the state shared with the list, so they also change a tween that is under
// way. On a handle without a state they do nothing.
const Tween& Tween::SetEase(Ease ease) const {
    if (_state) _state->ease = ease;
    return *this;
}

const Tween& Tween::SetDelay(float seconds) const {
    if (_state) _state->delay = std::max(seconds, 0.0F);
    return *this;
}

const Tween& Tween::SetLoops(int passes, LoopType type) const {
    if (!_state) return *this;
    _state->passes = passes;
    _state->loopType = type;
    return *this;
}

const Tween& Tween::OnRealTime() const {
    if (_state) _state->isOnRealTime = true;
    return *this;
}

const Tween& Tween::OnUpdate(std::function<void()> callback) const {
    if (_state) _state->onUpdate = std::move(callback);
    return *this;
}

const Tween& Tween::OnComplete(std::function<void()> callback) const {
    if (_state) _state->onComplete = std::move(callback);
    return *this;
}

Subscription Tween::Lifetime() const {
    return _state ? _state->lifetime : Subscription();
}

namespace Tweens {

Tween Run(Ref<Entity> target, float duration, std::function<void(float)> apply) {
    tweens.push_back(std::make_shared<TweenState>(TweenState{target, std::max(duration, 0.0F), std::move(apply)}));
    return Tween(tweens.back());
}

Tween Move(Transform& transform, Vec3 to, float duration) {
    return Drive(transform, &Transform::Position, &Transform::SetPosition, to, duration);
}

Tween LocalMove(Transform& transform, Vec3 to, float duration) {
    return Drive(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

Tween AnchoredMove(RectTransform& rect, Vec2 to, float duration) {
    return Drive(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, duration);
}

Tween Scale(Transform& transform, Vec3 to, float duration) {
    return Drive(transform, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

Tween LocalRotate(Transform& transform, Quat to, float duration) {
    // The start is read at the first step, not when the tween is made, so a delayed rotation sets
    // out from wherever the transform is by then.
    return Run(transform, duration, [&transform, to, from = std::optional<Quat>()](float fraction) mutable {
        if (!from) from = transform.LocalRotation();
        transform.SetLocalRotation(glm::slerp(*from, to, fraction));
    });
}

void KillAll(const Entity& target) {
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        // Only marks the tween and leaves the erasing to `Advance`, so a callback may call this
        // while the list is being walked.
        if (tweens[i]->target.Identity() == target.Identity()) tweens[i]->lifetime.Dispose();
    }
}

void Advance() {
    const Clocks clocks;
    // The count is fixed first, so tweens added by callbacks wait for the next call. Indices stay
    // good if the list grows, and so does the reference below, since each state has its own
    // allocation.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        // A tween whose step fails is ended, so that it does not fail again every frame.
        if (!Guarded([&] { AdvanceOne(tween, clocks); })) tween.lifetime.Dispose();
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->lifetime.IsDisposed(); });
}

}  // namespace Tweens
}  // namespace hearthline
