/*
 * Simulates people walking between houses as plain arrays of numbers, to set against the cost of
 * the real game. The constructor copies the board's links into columns once, so later changes on
 * the board do not reach it. Each step sends and walks every column first, then resolves meetings
 * and arrivals, and lastly ages the dying. People leave a column from the front only, which works
 * because all in a column walk at one speed and so keep their order.
 */
#include "bench/PlainCrowd.h"

#include "data/databases/GamePlaySettings.h"
#include "game/board/GameBoard.h"
#include "game/houses/HouseView.h"
#include "game/houses/Owner.h"

#include <algorithm>

namespace hearthline {
namespace {

/// As long as the game's people take to fall, how far they are knocked back, and in what time.
constexpr float kSecondsDying = 1;
constexpr float kKnockBack = 3;
constexpr float kSecondsKnocked = 1;

}  // namespace

PlainCrowd::PlainCrowd(const GameBoard& board) {
    const float intervalEachHuman = BaseTowerGameView::GamePlaySettings().timeSetting.intervalEachHuman;
    for (int index = 0; index < SizeOf(board.Houses); ++index) {
        const HouseView& house = *board.Houses[index];
        _counts.push_back(house.quantity.Value());
        _owners.push_back(house.color.Value());
        // Skipped only after the count and owner are stored: both arrays must keep the order of
        // the board's houses, because a column's target indexes them.
        if (!house.attacks[0]) continue;

        const HouseView& target = *house.attacks[0]->House;
        Column column;
        column.from = house.GetTransform().Position();
        column.to = target.GetTransform().Position();
        // Progress is the share of the link walked, from 0 to 1. At speed 4 over a length of 20 it
        // grows by 0.2 a second, so crossing takes 5 seconds.
        column.progressPerSecond = house.houseData.humanSpeed / glm::distance(column.from, column.to);
        // The player's houses send faster the fuller they are.
        const bool isPlayers = house.color.Value() == Owner::kPlayer;
        // Worked out once from the quantity at this moment. With an interval of 0.1 and 20 people
        // the haste is 3, so people leave at a third of the attack interval.
        const float haste = isPlayers ? intervalEachHuman * static_cast<float>(house.quantity.Value()) + 1 : 1;
        column.secondsBetweenPeople = house.houseData.attackInterval / haste;
        column.untilNext = house.attacks[0]->DelayAttack.floatValue;
        const auto isTarget = [&](const Ref<HouseView>& other) { return other == &target; };
        column.target =
            static_cast<int>(std::find_if(board.Houses.begin(), board.Houses.end(), isTarget) - board.Houses.begin());
        column.owner = house.color.Value();
        _columns.push_back(column);
    }

    // A second pass, since a column can only find its opposite once all are built. Exact
    // comparison holds because both ends were copied from the same positions.
    for (Column& column : _columns) {
        for (int other = 0; other < SizeOf(_columns); ++other) {
            const Column& them = _columns[other];
            if (them.from == column.to && them.to == column.from && them.owner != column.owner) column.oncoming = other;
        }
    }
}

void PlainCrowd::Step(float seconds) {
    for (Column& column : _columns) {
        Send(column, seconds);
        Walk(column, seconds);
    }
    // A separate loop, so that both sides of a link have walked this step before their progress is
    // compared. Meeting comes before arriving, or someone past the end could enter the house
    // despite an enemy still on the road.
    for (Column& column : _columns) {
        Meet(column);
        Arrive(column);
    }
    Die(seconds);
}

int PlainCrowd::People() const {
    int people = SizeOf(_fallen.secondsLeft) - _fallen.front;
    for (const Column& column : _columns) people += SizeOf(column.progress) - column.front;
    return people;
}

void PlainCrowd::Send(Column& column, float seconds) {
    column.untilNext -= seconds;
    // A long step may send several, and the remainder carries over. With 0.2 left, an interval of
    // 0.5 and a step of 1, two people leave and 0.2 is left again. The interval must be above zero
    // for the loop to end.
    while (column.untilNext <= 0) {
        column.untilNext += column.secondsBetweenPeople;
        column.progress.push_back(0);
        column.position.push_back(column.from);
    }
}

void PlainCrowd::Walk(Column& column, float seconds) {
    const float step = seconds * column.progressPerSecond;
    const Vec3 leg = column.to - column.from;
    for (int index = column.front; index < SizeOf(column.progress); ++index) {
        const float walked = column.progress[index] += step;
        column.position[index] = column.from + leg * std::min(walked, 1.0F);
    }
}

/// Only the foremost of each side can meet anyone.
void PlainCrowd::Meet(Column& column) {
    if (column.oncoming < 0) return;

    Column& them = _columns[column.oncoming];
    // Each side measures from its own house, so two people have met once their shares add up to 1,
    // such as 0.6 and 0.4.
    while (column.front < SizeOf(column.progress) && them.front < SizeOf(them.progress) &&
           column.progress[column.front] + them.progress[them.front] >= 1) {
        Fall(column);
        Fall(them);
    }
}

void PlainCrowd::Arrive(Column& column) {
    while (column.front < SizeOf(column.progress) && column.progress[column.front] >= 1) {
        int& count = _counts[column.target];
        count += _owners[column.target] == column.owner ? 1 : -1;
        Pop(column);
    }
}

void PlainCrowd::Fall(Column& column) {
    const Vec3 backwards = glm::normalize(column.from - column.to);
    _fallen.secondsLeft.push_back(kSecondsDying);
    // Copied before Pop, which may erase this entry.
    _fallen.position.push_back(column.position[column.front]);
    _fallen.knock.push_back(backwards * (kKnockBack / kSecondsKnocked));
    Pop(column);
}

void PlainCrowd::Die(float seconds) {
    Fallen& fallen = _fallen;
    // Everyone gets the same time to die, so those who fell first also run out first, and moving
    // the front is enough to drop them.
    for (int index = fallen.front; index < SizeOf(fallen.secondsLeft); ++index) {
        fallen.secondsLeft[index] -= seconds;
        fallen.position[index] += fallen.knock[index] * seconds;
    }
    while (fallen.front < SizeOf(fallen.secondsLeft) && fallen.secondsLeft[fallen.front] <= 0) ++fallen.front;

    // The gone are let go of once they are half the arrays, which keeps the arrays' cost flat.
    if (fallen.front * 2 < SizeOf(fallen.secondsLeft)) return;
    fallen.secondsLeft.erase(fallen.secondsLeft.begin(), fallen.secondsLeft.begin() + fallen.front);
    fallen.position.erase(fallen.position.begin(), fallen.position.begin() + fallen.front);
    fallen.knock.erase(fallen.knock.begin(), fallen.knock.begin() + fallen.front);
    fallen.front = 0;
}

void PlainCrowd::Pop(Column& column) {
    // The front only moves on until it covers half the array, then the passed entries are erased
    // together. Of five people, the first two pops erase nothing and the third erases three.
    ++column.front;
    if (column.front * 2 < SizeOf(column.progress)) return;

    column.progress.erase(column.progress.begin(), column.progress.begin() + column.front);
    column.position.erase(column.position.begin(), column.position.begin() + column.front);
    column.front = 0;
}

}  // namespace hearthline
