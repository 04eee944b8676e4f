/*
 * Takes a snapshot of the board as plain numbers, so that strategies can weigh moves without
 * touching the game. `Situation::Of` observes the houses in board order and then adds links, sight
 * and walking times, all of which name houses by that same order.
 */
#include "bot/Situation.h"

#include "data/databases/GamePlaySettings.h"
#include "game/board/GameBoard.h"
#include "game/houses/Owner.h"

#include <algorithm>

namespace hearthline {
namespace {

Situation::House Observe(const HouseView& view) {
    const HouseData& record = view.houseData;

    Situation::House house;
    house.owner = view.color.Value();
    house.count = view.quantity.Value();
    house.capacity = record.maxQuantity;
    house.slots = std::min(view.MaxAttackTarget(), HouseView::kSlots);
    // The first slot needs no entry in the list, hence the 1 added. Two entries allow three slots,
    // but a `limitAttack` of 2 holds the house to two.
    house.mostSlots = std::min({record.limitAttack, SizeOf(record.amountAttackByQuantity) + 1, HouseView::kSlots});
    house.attack = static_cast<float>(HouseKind::Attack(record.houseType));
    house.hitPoints = static_cast<float>(HouseKind::HitPoints(record.houseType));
    // Neutral houses keep a flow and growth of 0, and so do houses with an interval that could not
    // be divided by.
    if (record.attackInterval <= 0 || record.spawnHumanInterval <= 0 || house.owner == Owner::kNeutral) return house;

    const float hastePerPerson = house.IsMine() ? HouseView::GamePlaySettings().timeSetting.intervalEachHuman : 0;
    // Only the player's houses speed up with their number. With an interval of 0.5, a haste of
    // 0.02 and 50 people, the flow is (1 + 1) / 0.5 = 4 a second.
    house.flow = (1 + hastePerPerson * static_cast<float>(house.count)) / record.attackInterval;
    house.growth = 1 / record.spawnHumanInterval;
    return house;
}

}  // namespace

bool Situation::House::IsMine() const {
    return owner == Owner::kPlayer;
}

bool Situation::House::LinksTo(int house) const {
    return std::find(links.begin(), links.end(), house) != links.end();
}

Situation Situation::Of(const GameBoard& board) {
    Situation situation;

    for (const Ref<HouseView>& view : board.Houses) {
        House& house = situation.houses.emplace_back(Observe(*view));
        house.links = LinksOf(board, *view);

        for (const Ref<HouseView>& other : view->HousesInReach()) house.inSight.push_back(IndexOf(board, other));
        // The house itself is included, at a walk of 0, so that the list can be indexed by house.
        for (const Ref<HouseView>& other : board.Houses) {
            house.walk.push_back(glm::distance(view->pos2D, other->pos2D) / view->houseData.humanSpeed);
        }
    }
    return situation;
}

int IndexOf(const GameBoard& board, const Ref<HouseView>& house) {
    // A house that is not on the board gives the number of houses, which is no valid index.
    return static_cast<int>(std::find(board.Houses.begin(), board.Houses.end(), house) - board.Houses.begin());
}

std::vector<int> LinksOf(const GameBoard& board, const HouseView& house) {
    std::vector<int> links;
    for (const auto& link : house.attacks) {
        if (link) links.push_back(IndexOf(board, link->House));
    }
    return links;
}

}  // namespace hearthline
