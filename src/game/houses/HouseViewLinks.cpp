/*
 * Keeps a house's links in a fixed row of slots, where an empty optional is a free slot. Changes
 * to a slot go through SetTarget, which keeps the path view, the board's path events and the label
 * in step with it. The number of links allowed follows the count of people, so a shrinking house
 * can lose links.
 */
#include "game/houses/HouseView.h"

#include "data/databases/GamePlaySettings.h"
#include "game/board/GameBoard.h"
#include "game/houses/Owner.h"
#include "ui/popups/PopupMessage.h"
#include "ui/screens/ScreenRoot.h"

#include <algorithm>

namespace hearthline {

int HouseView::CountActiveTarget() const {
    return kSlots - static_cast<int>(std::count(attacks.begin(), attacks.end(), std::nullopt));
}

int HouseView::MaxAttackTarget() const {
    const std::vector<int>& thresholds = houseData.amountAttackByQuantity;
    // With thresholds 10 and 30 and a limit of 3, a count of 9 allows one link, 10 allows two and
    // 30 allows three.
    const auto reached = std::count_if(thresholds.begin(), thresholds.end(),
                                       [this](int threshold) { return quantity.Value() >= threshold; });
    return std::min(1 + static_cast<int>(reached), houseData.limitAttack);
}

bool HouseView::HasTarget(const HouseView& house) const {
    return std::any_of(attacks.begin(), attacks.end(), [&](const auto& link) { return link && link->House == &house; });
}

bool HouseView::IsPossibleToAttack(const HouseView& house, bool withoutMax) const {
    if (_board && !_board->CheckTutValid(*this, house)) return false;
    if (&house == this || HasTarget(house)) return false;

    if (!withoutMax && !HaveAttackSlotRemain()) {
        ScreenRoot()->popupMessage->ShowMessage("Maximum line limit is reached!");
        return false;
    }
    // Even without the limit, one of the slots must be empty.
    return CountActiveTarget() < kSlots;
}

void HouseView::TryToAttack(HouseView& house) {
    if (IsPossibleToAttack(house, false)) Attack(house);
}

void HouseView::Attack(HouseView& house) {
    // This looks for a free slot only and does not ask MaxAttackTarget, so callers check that
    // first.
    const auto empty = std::find(attacks.begin(), attacks.end(), std::nullopt);
    if (empty == attacks.end()) return Log::Error("cannot be happen");

    // Two houses of one colour would send people back and forth, so the newer direction replaces
    // the older.
    if (house.color.Value() == color.Value()) {
        for (int slot = 0; slot < kSlots; ++slot) {
            if (house.attacks[slot] && house.attacks[slot]->House == this) house.SetTarget(nullptr, slot);
        }
    }

    SetTarget(house, static_cast<int>(empty - attacks.begin()));
    if (_board && color.Value() == Owner::kPlayer) _board->OnFinishCurrentTut();
}

void HouseView::SetTarget(Ref<HouseView> target, int slot) {
    std::optional<Target>& link = At(attacks, slot);

    if (link) {
        // The view is held here because the reset drops the link's reference. Listeners then find
        // the slot already empty.
        const Ref<PathView> view = link->Path;
        link.reset();
        GameBoard::OnPathDeleted.OnNext(view);
        view->Return();
    }

    if (target) {
        PathView& view = PathPool.Rent();
        view.UpdatePath(GetTransform().Position(), target->GetTransform().Position());
        view.SetColor(color.Value(), false);
        view.FromHouse = this;
        view.ToHouse = target;

        // The link is stored before the event, so listeners find it in place.
        link = Target{target, view, {0, GamePlaySettings().timeSetting.delayFirstHuman}};
        GameBoard::OnPathCreated.OnNext(view);
    }

    // With a label, this leads through GetText to DropTargetsBeyond and back here. It ends because
    // each nested call empties an occupied slot.
    UpdateText();
}

Ref<HouseView> HouseView::FirstTarget() const {
    for (const std::optional<Target>& link : attacks) {
        if (link) return link->House;
    }
    return nullptr;
}

void HouseView::ClearTargets() {
    for (int slot = 0; slot < kSlots; ++slot) SetTarget(nullptr, slot);
}

void HouseView::DropTargetsBeyond(int usable) {
    int kept = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        // Only occupied slots are counted: with links in slots 0 and 2 and one usable, slot 0
        // stays and slot 2 goes.
        if (attacks[slot] && ++kept > usable) SetTarget(nullptr, slot);
    }
}

}  // namespace hearthline
