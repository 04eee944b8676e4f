/*
 * Chooses whom an enemy's house attacks. JoinBoard fixes the candidates and their order once, and
 * the searches walk that list with different conditions. Decide opens new links, while
 * ReconsiderLink redirects one that feeds a full house; both restart the same delay after acting.
 */
#include "game/houses/HouseView.h"

#include "data/databases/GamePlaySettings.h"
#include "game/board/GameBoard.h"
#include "game/houses/Owner.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace hearthline {

void HouseView::JoinBoard(GameBoard& board) {
    _board = board;

    _inReach.clear();
    for (const Ref<HouseView>& house : board.Houses) {
        if (house != this && board.CheckValidAttack(*this, *house)) _inReach.push_back(house);
    }

    const auto distanceTo = [this](const Ref<HouseView>& house) {
        return glm::distance(houseData.position, house->houseData.position);
    };
    // Nearest relies on this order: its first match is the closest. Houses equally far away keep
    // the board's order.
    std::stable_sort(_inReach.begin(), _inReach.end(),
                     [&](const auto& a, const auto& b) { return distanceTo(a) < distanceTo(b); });
}

template <class Predicate>
Ref<HouseView> HouseView::Nearest(bool withoutMax, Predicate qualifies) const {
    for (const Ref<HouseView>& house : _inReach) {
        // The condition goes first, because IsPossibleToAttack can show the player a message.
        if (qualifies(*house) && IsPossibleToAttack(*house, withoutMax)) return house;
    }
    return nullptr;
}

Ref<HouseView> HouseView::NearestNeutral() const {
    return Nearest(false, [](const HouseView& house) { return house.color.Value() == Owner::kNeutral; });
}

Ref<HouseView> HouseView::NearestAllyInNeed(bool withoutMax) const {
    return Nearest(withoutMax, [this](const HouseView& house) {
        // An ally already sending here is passed over, since Attack would cut its link.
        return house.color.Value() == color.Value() && !house.IsMaxQuantity() && !house.TargetContains(*this);
    });
}

Ref<HouseView> HouseView::NearestStranger(bool withoutMax) const {
    return Nearest(withoutMax, [this](const HouseView& house) { return house.color.Value() != color.Value(); });
}

Ref<HouseView> HouseView::AiFindAndAttack() {
    if (houseData.aiData.notAttack || !Owner::IsEnemy(color.Value())) return nullptr;

    // This stays on when the count falls: with a start of 20, a house that reached 20 and dropped
    // to 5 still looks for targets.
    if (quantity.Value() >= houseData.aiData.quantityToStartAttack) aiAttackStarted = true;
    if (!aiAttackStarted || !HaveAttackSlotRemain()) return nullptr;

    if (const Ref<HouseView> neutral = NearestNeutral()) return neutral;
    if (const Ref<HouseView> ally = NearestAllyInNeed(false)) return ally;
    return NearestStranger(false);
}

Ref<HouseView> HouseView::AiFindAnotherAndAttack() const {
    const Ref<HouseView> ally = NearestAllyInNeed(true);
    return ally ? ally : NearestStranger(true);
}

bool HouseView::IsSameColorAndFull(const HouseView& house) const {
    return color.Value() != Owner::kPlayer && house.color.Value() == color.Value() && house.IsMaxQuantity();
}

void HouseView::Decide() {
    aiAttackDelay -= Time::Delta();
    // The delay restarts only after an attack, so a search that found nothing is repeated on the
    // next call.
    if (aiAttackDelay > 0 || !HaveAttackSlotRemain()) return;

    if (const Ref<HouseView> target = AiFindAndAttack()) {
        Attack(*target);
        aiAttackDelay = houseData.aiData.newAttackTimeGap;
    }
}

void HouseView::ReconsiderLink(int slot) {
    int& wasted = attacks[slot]->DelayAttack.intValue;
    if (!Owner::IsEnemy(color.Value()) || !IsSameColorAndFull(*attacks[slot]->House)) {
        wasted = 0;
        return;
    }
    // With a setting of 3, the third call in a row that finds the target full starts the search.
    // If that finds nobody, the count stays and the next call searches again.
    if (++wasted < GamePlaySettings().changeAttackIfFull) return;

    if (const Ref<HouseView> target = AiFindAnotherAndAttack()) {
        // SetTarget replaces the link that `wasted` refers to, so the count must not be touched
        // after this.
        SetTarget(target, slot);
        aiAttackDelay = houseData.aiData.newAttackTimeGap;
    }
}

}  // namespace hearthline
