/*
 * Runs one house: `SetData` fills it from a record and starts `Live`, which steps it once a frame
 * while it has a board. A step counts down the attack links and sends humans along them, lets an
 * owned house without an active target grow, and then lets an enemy's house decide. `OnHit`
 * changes the number, and `Capture` hands the house over. The subscriptions made in `Register`
 * carry number and colour to the view, so `SetData` checks registration first.
 */
#include "game/houses/HouseView.h"

#include "data/databases/GamePlaySettings.h"
#include "framework/events/SubjectController.h"
#include "framework/helpers/Vectors.h"
#include "framework/kernel/GameKernel.h"
#include "game/board/GameBoard.h"
#include "game/houses/Owner.h"
#include "platform/core/Time.h"
#include "ui/binding/BaseIndexBindingAction.h"
#include "ui/binding/BaseToggleBindingAction.h"

namespace hearthline {

void HouseView::Register() {
    BaseTowerGameView::Register();

    DisposeWith(color.Subscribe([this](int owner) { SetColor(owner); }), *this);
    attacks = {};
    DisposeWith(quantity.Subscribe([this] { OnQuantityChanged(); }), *this);
}

void HouseView::OnKernelLoaded() {
    BaseTowerGameView::OnKernelLoaded();

    DisposeWith(Kernel().icing.Subscribe([this] { CheckBoosterGraphic(); }), *this);
    DisposeWith(Kernel().speedUp.Subscribe([this] { CheckBoosterGraphic(); }), *this);
}

void HouseView::OnRent() {
    BaseTowerGameView::OnRent();
    CheckBoosterGraphic();
    ClearTargets();
}

void HouseView::Return() {
    BaseTowerGameView::Return();
    ReturnLabel();
    ClearTargets();
    KeepFloors(0);

    _board = nullptr;
    _inReach.clear();
    _lanes.clear();
}

void HouseView::DestroyView() {
    BaseTowerGameView::DestroyView();
    ClearTargets();
}

void HouseView::SetData(const HouseData& record, std::optional<ViewPool<FloorView>> floorPool) {
    CheckRegister();
    FloorPool = std::move(floorPool);
    houseData = record;
    GetTransform().SetPosition(houseData.position);

    // A reused house may already hold this number, so the handler is called by hand to refresh the
    // view even if `Set` sees no change.
    if (quantity.Value() == houseData.startQuantity) OnQuantityChanged();
    quantity.Set(houseData.startQuantity);
    color.Set(houseData.color);
    SetColor(houseData.color);

    aiAttackStarted = false;
    aiAttackDelay = houseData.aiData.delayToAttack;
    houseType.Set(houseData.houseType);
    if (typeBinding) typeBinding->OnChanged(houseData.houseType);
    pos2D = QuorlExtensions::CopyXZ(houseData.position);

    // Ends the routine of an earlier record; two at once would run each countdown twice as fast.
    _disposable.Dispose();
    if (HasSoundIntervals()) _disposable = StartRoutine(Live());
}

void HouseView::Clear() {
    _disposable.Dispose();
    ClearTargets();
}

// `Send` and `Grow` add an interval until the countdown is above zero, so an interval of zero or
// less would keep their loops from ending.
bool HouseView::HasSoundIntervals() const {
    if (houseData.spawnHumanInterval <= 0) {
        Log::Error("data err houseData.spawnHumanInterval={}", houseData.spawnHumanInterval);
        return false;
    }
    if (houseData.attackInterval <= 0) {
        Log::Error("data err houseData.attackInterval={}", houseData.attackInterval);
        return false;
    }
    return true;
}

Routine HouseView::Live() {
    const float intervalEachHuman = GamePlaySettings().timeSetting.intervalEachHuman;
    delayAddHuman = houseData.spawnHumanInterval;

    while (true) {
        co_await NextFrame();
        // A house that an author has laid out by hand is on no board, and only stands there.
        if (_board) Step(intervalEachHuman);
    }
}

void HouseView::Step(float intervalEachHuman) {
    // While iced, the countdowns stand still and go on later from where they were.
    if (icedBinding && icedBinding->CurrentValue()) return;

    const bool isPlayers = color.Value() == Owner::kPlayer;
    const float seconds = Time::Delta() * (isPlayers && Kernel().speedUp.Value() ? GamePlaySettings().speedUpScale : 1);
    // The fuller the player's house, the faster it sends: at 0.1 for each human, ten of them
    // double the pace. Growth uses `seconds` without this factor.
    const float haste = isPlayers ? intervalEachHuman * static_cast<float>(quantity.Value()) + 1 : 1;

    for (int slot = 0; slot < kSlots; ++slot) {
        if (attacks[slot]) Send(slot, seconds * haste);
    }
    if (CountActiveTarget() == 0 && color.Value() > Owner::kNeutral) Grow(seconds);
    if (Owner::IsEnemy(color.Value())) Decide();
}

void HouseView::Send(int slot, float seconds) {
    std::optional<Target>& link = attacks[slot];
    link->DelayAttack.floatValue -= seconds;

    // Catches up after a long frame: with 0.1 left, an interval of 0.5 and 1.2 seconds gone, three
    // humans leave and 0.4 remains. The link is tested each time because it may be dropped during
    // the loop.
    while (link && link->DelayAttack.floatValue <= 0) {
        link->DelayAttack.floatValue += houseData.attackInterval;
        GameBoard::HumanCreateSubject.OnNext(GetHumanCreateCommand(*link->House));
        if (link) ReconsiderLink(slot);
    }
}

void HouseView::Grow(float seconds) {
    delayAddHuman -= seconds;
    while (delayAddHuman <= 0) {
        AddHuman();
        delayAddHuman += houseData.spawnHumanInterval;
    }
}

void HouseView::AddHuman() {
    if (CountActiveTarget() == 0 && !IsMaxQuantity()) SetQuantity(quantity.Value() + 1);
}

Ref<HouseView> HouseView::OnHit(int damage, int owner) {
    if (owner != color.Value()) {
        SetQuantity(quantity.Value() - damage);
        // Zero is not yet a capture: 3 humans hit for 3 leave the house with its owner at 0, and a
        // further hit for 1 takes it.
        if (quantity.Value() < 0) Capture(owner);
        return nullptr;
    }

    // A friendly human adds one whatever the damage; a full house keeps its number and answers
    // with its first target.
    if (IsMaxQuantity()) return FirstTarget();
    SetQuantity(quantity.Value() + 1);
    return nullptr;
}

void HouseView::Capture(int owner) {
    // Must precede the change of owner, as the effect takes its index from the old colour.
    ExplodePool.Rent(GetTransform().Position()).SetIndex(color.Value());

    color.Set(owner);
    delayAddHuman = houseData.aiData.colorChangeDelayAttack;
    SetQuantity(0);
    ClearTargets();
    CheckBoosterGraphic();

    // Comes last, so that listeners find the new owner and the emptied house.
    SubjectController::CheckWin().OnNext(false);
}

void HouseView::SetQuantity(int count) {
    quantity.Set(count);
    if (_board) _board->UpdateFill();
}

HumanCreateCommand HouseView::GetHumanCreateCommand(HouseView& target) {
    return {this, target, color.Value(), humanId.Value(), houseData.houseType, houseData.humanSpeed, this};
}

// The first request for a house creates the lane and later ones share it; `Return` gives up only
// this house's hold on it.
std::shared_ptr<Lane> HouseView::LaneTo(const HouseView& house) {
    for (const auto& [end, lane] : _lanes) {
        if (end == &house) return lane;
    }
    return _lanes.emplace_back(house, std::make_shared<Lane>()).second;
}

}  // namespace hearthline
