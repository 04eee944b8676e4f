#pragma once

#include "game/houses/BaseTowerGameView.h"
#include "game/houses/HumanCreateCommand.h"
#include "platform/reactive/ReactiveProperty.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace hearthline {

class BaseIndexBindingAction;
class FigureAnimator;
class Lane;
class MeshRenderer;

/// A person, who walks straight from house to house and fights whoever comes the other way.
class HumanView : public BaseTowerGameView {
public:
    Ref<FigureAnimator> animator;
    Ref<MeshRenderer> meshRenderer;
    ReactiveProperty<int> color;
    std::optional<HumanCreateCommand> Data;
    bool IsDead = false;
    int Attack = 1;
    int Hp = 1;
    Ref<BaseIndexBindingAction> typeBinding;
    /// A dying person turns by up to this angle, and is knocked back this far in this time.
    float dieDegree = 25;
    bool moveback = false;
    float jumpDistance2 = 3;
    float time = 1;
    /// Higher for a person who was sent later.
    std::uint64_t serial = 0;

    void Register() override;
    void OnRent() override;
    void Return() override;
    void OnDisable() override;

    void Setup(const HumanCreateCommand& command);
    void SetupMove();
    /// The share of the present leg that is walked; it may pass 1.
    float Progress() const { return _progress; }
    /// Each change moves the person.
    void SetProgress(float progress);
    /// Moves the way it walks this far to the right, as its sender sees it, to keep to the middle of its link's strip.
    void MoveAside(float distance);
    /// One blow of a head-on fight.
    void OnHit();
    /// Adds the living people of other sides whom this one has met or passed on its link.
    void CollectOpponents(std::vector<Ref<HumanView>>& opponents) const;

    void TestMoveBack();
    void TestIdle();

private:
    Routine Walk();
    /// Whether the house passes this person on.
    bool Arrive();
    bool HasPassed(const HouseView& house) const;
    void UpdateProgress(float walked);
    void StopWalking();
    void LeaveLane();
    void Die();
    void KnockBack();

    /// Not a reactive property: reaching its subscriber would be a third of the cost of a crowd.
    float _progress = 0;
    float _time = 0;
    Vec3 _from;
    Vec3 _to;
    /// The same in the parent's space.
    Vec3 _localFrom;
    Vec3 _localTo;
    Subscription _moveDisposable;
    std::shared_ptr<Lane> _lane;
    std::shared_ptr<Lane> _oncoming;
    /// Its column on `_lane`.
    int _column = 0;
    /// The sender and every house that has passed the person on since; none of them may have it again.
    std::vector<Ref<HouseView>> _passed;

    DESCRIBE(HumanView, BaseTowerGameView, animator, meshRenderer, color, typeBinding, dieDegree, moveback,
             jumpDistance2, time)
    COMMANDS(TestMoveBack, TestIdle)
};

}  // namespace hearthline
