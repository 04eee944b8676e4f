/*
 * Walks one person from house to house and lets them take hits on the way. Setup stores the
 * command, SetupMove lays out a leg and joins its lane, and Walk advances it frame by frame until
 * Arrive ends the walk or sets up the next leg. The person's own lane is told of the progress, and
 * the oncoming lane supplies opponents. Views are reused, so StopWalking runs on renting, on
 * return, before a new setup and at death, ending the routine and leaving the lane.
 */
#include "game/pieces/HumanView.h"

#include "animation/audio/RxAudioManager.h"
#include "data/databases/GamePlaySettings.h"
#include "framework/timing/Timers.h"
#include "game/board/GameBoard.h"
#include "game/houses/Owner.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/drawables/FigureAnimator.h"
#include "platform/render/drawables/MeshRenderer.h"
#include "platform/tween/Tween.h"
#include "ui/binding/BaseIndexBindingAction.h"

#include <algorithm>

namespace hearthline {
namespace {

/// Of two people who have met, at least one is past this point.
constexpr float kMiddle = 0.5F;
constexpr float kSecondsDying = 1;
constexpr int kPercent = 100;

}  // namespace

void HumanView::Register() {
    BaseTowerGameView::Register();

    const auto dress = [this](int owner) { meshRenderer->material = At(GamePlaySettings().humanMaterials, owner); };
    DisposeWith(color.Subscribe(dress), *this);
}

void HumanView::OnRent() {
    BaseTowerGameView::OnRent();
    StopWalking();
    Data.reset();
    IsDead = false;
}

void HumanView::Return() {
    BaseTowerGameView::Return();
    StopWalking();
}

void HumanView::OnDisable() {
    BaseTowerGameView::OnDisable();
    LeaveLane();
}

void HumanView::Setup(const HumanCreateCommand& command) {
    StopWalking();
    color.Set(command.color);
    // Has to be set before SetupMove, which reads the two houses and the speed from it.
    Data = command;
    // The origin counts as passed from the start, so arriving with it as the next house ends the
    // walk.
    _passed.assign(1, command.origin);
    Attack = HouseKind::Attack(command.type);
    Hp = HouseKind::HitPoints(command.type);
    if (typeBinding) typeBinding->OnChanged(command.type);

    SetupMove();
    _moveDisposable = StartRoutine(Walk());
}

void HumanView::SetupMove() {
    _from = Data->from->GetTransform().Position();
    _to = Data->to->GetTransform().Position();
    // A leg of 12 units at a speed of 4 takes 3 seconds.
    _time = glm::distance(_from, _to) / Data->humanSpeed;
    // The board does not move while anyone walks, so the leg can be walked in its space.
    const Ref<Transform> parent = GetTransform().Parent();
    _localFrom = parent ? parent->InverseTransformPoint(_from) : _from;
    _localTo = parent ? parent->InverseTransformPoint(_to) : _to;

    // Leaves with the old _column, so it comes before Join hands out a new one.
    LeaveLane();
    _lane = Data->from->LaneTo(*Data->to);
    _oncoming = Data->to->LaneTo(*Data->from);
    _column = _lane->Join(*this, Data->color, _time);

    GetTransform().SetRotation(LookRotation(_to - _from));
    _progress = 0;
    MoveAside(_lane->Aside());
    // MoveAside does nothing for a distance of 0, so the starting place is set here in any case.
    UpdateProgress(0);
}

Routine HumanView::Walk() {
    do {
        float elapsed = 0;
        do {
            elapsed += Time::Delta();
            // Two houses at one spot give a _time of 0, and the leg then counts as walked at once.
            SetProgress(_time > 0 ? elapsed / _time : 1);
            if (_progress >= kMiddle) GameBoard::CheckHumanCollide.OnNext(this);

            // A person can be killed during the wait, so IsDead is tested after it, before another
            // step or Arrive.
            co_await NextFrame();
        } while (elapsed < _time && !IsDead);
    } while (!IsDead && Arrive());
}

bool HumanView::Arrive() {
    const Ref<HouseView> next = Data->to->OnHit(Attack, Data->color);
    // A ring of full houses would otherwise pass the person round for ever.
    if (!next || HasPassed(*next)) {
        RxAudioManager::Play(SoundEnum::OnHouseAttackedByHuman);
        Return();
        return false;
    }

    // Noted before the exchange overwrites Data->to: after a leg from A to B with C next, B is
    // passed and the new leg runs from B to C.
    _passed.push_back(Data->to);
    Data->from = std::exchange(Data->to, next);
    SetupMove();
    return true;
}

bool HumanView::HasPassed(const HouseView& house) const {
    return std::any_of(_passed.begin(), _passed.end(), [&](const Ref<HouseView>& passed) { return passed == &house; });
}

void HumanView::SetProgress(float progress) {
    if (std::exchange(_progress, progress) != progress) UpdateProgress(progress);
}

void HumanView::UpdateProgress(float walked) {
    if (!Data) return;

    GetTransform().SetLocalPosition(Lerp(_localFrom, _localTo, walked));
    if (_lane) _lane->NoteProgress(_column, walked);
}

void HumanView::MoveAside(float distance) {
    if (distance == 0) return;

    // Across the way as a link's strip is; the ends move rather than each step, which a crowd would pay for.
    const Vec3 shift = LookRotation(_to - _from) * kRight * distance;
    const Ref<Transform> parent = GetTransform().Parent();
    // Subtracting two converted points brings the shift into the parent's space and cancels the
    // parent's own position.
    const Vec3 localShift =
        parent ? parent->InverseTransformPoint(_from + shift) - parent->InverseTransformPoint(_from) : shift;
    _localFrom += localShift;
    _localTo += localShift;
    UpdateProgress(_progress);
}

void HumanView::CollectOpponents(std::vector<Ref<HumanView>>& opponents) const {
    if (_oncoming) _oncoming->CollectOpponents(Data->color, _progress, opponents);
}

void HumanView::StopWalking() {
    _moveDisposable.Dispose();
    LeaveLane();
}

void HumanView::LeaveLane() {
    if (_lane) _lane->Leave(*this, _column);
    // Emptied so that a second call, as when a returned view is rented again, does not leave the
    // lane twice.
    _lane.reset();
    _oncoming.reset();
}

void HumanView::OnHit() {
    // Hits may still lower Hp after death; IsDead keeps Die from running again.
    if (--Hp <= 0 && !IsDead) Die();
}

void HumanView::Die() {
    IsDead = true;
    StopWalking();

    // Turned before KnockBack, which throws the body backwards from its new facing.
    const Quat stagger = AngleAxis(Random::Range(-dieDegree, dieDegree), kUp);
    GetTransform().SetRotation(stagger * GetTransform().Rotation());
    KnockBack();
    animator->SetTrigger(Random::Range(0, kPercent) < kPercent / 2 ? "die" : "die2");

    // The timer lasts only while the view is enabled, so it does not return one that has already
    // gone.
    QuorlExtensions::Timer(kSecondsDying, [this] { Return(); }).UntilDisabled(*this);
}

void HumanView::KnockBack() {
    Transform& body = GetTransform();
    const Vec3 landing = body.Position() - body.Forward() * jumpDistance2;
    // Like the walk, the fall is tweened in the board's space.
    const Ref<Transform> parent = body.Parent();
    const Vec3 inParent = parent ? parent->InverseTransformPoint(landing) : landing;
    Tweens::LocalMove(body, inParent, time).Lifetime().UntilDisabled(*this);
}

void HumanView::TestMoveBack() {
    animator->SetTrigger("die2");
    KnockBack();
}

void HumanView::TestIdle() {
    animator->SetTrigger("hasWeapon");
}

}  // namespace hearthline
