#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/reactive/Subscription.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <memory>
#include <optional>

namespace hearthline {

class RectTransform;
class Transform;
struct TweenState;

enum class LoopType { Restart, BackAndForth };

/// A handle on a running change of a value. It starts with the next frame, from the value found when
/// its delay is over, on game time and with `Ease::OutQuad` unless it is told otherwise.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    const Tween& SetEase(Ease ease) const;
    const Tween& SetDelay(float seconds) const;
    /// `passes` counts each direction as one.
    const Tween& SetLoops(int passes, LoopType type = LoopType::Restart) const;
    const Tween& OnRealTime() const;
    const Tween& OnUpdate(std::function<void()> callback) const;
    /// Does not run for a tween that is killed.
    const Tween& OnComplete(std::function<void()> callback) const;

    /// Stops it where it is.
    void Kill() const { Lifetime().Dispose(); }
    bool IsActive() const { return !Lifetime().IsDisposed(); }
    /// Ends when the tween completes or is killed; a routine can await it, a container can hold it.
    Subscription Lifetime() const;

private:
    std::shared_ptr<TweenState> _state;
};

/// Starts tweens. One with a target ends quietly when the target is destroyed.
namespace Tweens {

/// Calls `apply` with the eased fraction, every frame.
Tween Run(Ref<Entity> target, float duration, std::function<void(float)> apply);

/// Changes whatever `get` and `set` reach.
template <class T, class Get, class Set>
Tween To(Ref<Entity> target, Get get, Set set, T to, float duration) {
    return Run(target, duration, [get, set, to, from = std::optional<T>()](float fraction) mutable {
        if (!from) from = get();
        set(fraction == 1 ? to : LerpUnclamped(*from, to, fraction));
    });
}

Tween Move(Transform& transform, Vec3 to, float duration);
Tween LocalMove(Transform& transform, Vec3 to, float duration);
Tween AnchoredMove(RectTransform& rect, Vec2 to, float duration);
Tween Scale(Transform& transform, Vec3 to, float duration);
Tween LocalRotate(Transform& transform, Quat to, float duration);

/// Kills every tween with this target.
void KillAll(const Entity& target);

/// Moves every tween on by one frame. Only the runtime calls it.
void Advance();

}  // namespace Tweens
}  // namespace hearthline
