/*
 * Chooses moves from a snapshot of the board. For competent play a `Judge` puts a worth on every
 * link that could be made or already exists, and `CompetentMove` takes the link or cut with the
 * greatest gain. Careless play only lists what is possible and lets a drawn number pick. Neither
 * keeps anything between calls, so the same input gives the same move.
 */
#include "bot/Strategy.h"

#include <algorithm>

namespace hearthline {
namespace {

// What a link is worth. Only the proportions matter.
constexpr float kNeutralPrize = 40;
constexpr float kRivalPrize = 50;
constexpr float kPrizePerStrength = 0.35F;
constexpr float kCaptureOverhead = 3;
constexpr float kCreditToOthers = 0.6F;
constexpr float kHopelessAttack = 0.7F;
constexpr float kRescue = 7;
constexpr float kCalmSeconds = 12;
constexpr float kUnlockSlot = 2;
constexpr float kFeedFront = 0.9F;
constexpr float kRelayToRival = 1.4F;
constexpr float kFeedForward = 0.5F;
constexpr float kFeedRear = 0.1F;

// A link is moved only for a clearly better one: moving it costs two gestures.
constexpr float kLoyalty = 1.3F;
constexpr float kCostOfCut = 0.25F;

// Matches no index, so that a comparison with it excludes no house.
constexpr int kNobody = -1;
constexpr unsigned kTurnsPerCarelessCut = 3;

/// Weighs the links of one situation.
class Judge {
public:
    // Keeps a reference to the situation, which must outlive the judge.
    explicit Judge(const Situation& board) : _board(board), _depth(DepthsBehindFront(board)) {}

    /// The worth of a link, whether it exists or not.
    float Worth(int from, int to) const {
        return _board[to].IsMine() ? WorthOfSupport(from, to) : WorthOfAttack(from, to) + WorthOfBlock(from, to);
    }

private:
    static std::vector<int> DepthsBehindFront(const Situation& board) {
        std::vector<int> depth;
        // The player's houses start at a depth greater than any real path, and the others at 0. A
        // house with no path to the front keeps that number.
        for (const auto& house : board.houses) depth.push_back(house.IsMine() ? board.Size() : 0);

        // Each round carries the depths at least one link further, so as many rounds as there are
        // houses are enough. If B sees A and A sees a rival, A gets 1 and B gets 2.
        for (int round = 0; round < board.Size(); ++round) {
            for (int house = 0; house < board.Size(); ++house) {
                for (const int next : board[house].inSight) depth[house] = std::min(depth[house], depth[next] + 1);
            }
        }
        return depth;
    }

    /// Damage a second that gets past the oncoming people.
    float Damage(int from, int to, bool opposed) const {
        const auto& sender = _board[from];
        // Oncoming people use up senders in proportion to their hit points. A flow of 2 with 2 hit
        // points, met by a flow of 1 with 1 hit point, loses 0.5 and keeps 1.5.
        const float lost = opposed ? _board[to].flow * _board[to].hitPoints / sender.hitPoints : 0;
        return std::max(0.0F, sender.flow - lost) * sender.attack;
    }

    /// People a second that a house loses, leaving out what `without` sends it and what it sends `unblocked`.
    float Drain(int house, int without, int unblocked = kNobody) const {
        const auto& target = _board[house];
        // A house grows only while it has no link, and growth counts against the loss. A negative
        // drain means that the house gains people.
        float drain = target.links.empty() ? -target.growth : 0;

        for (int from = 0; from < _board.Size(); ++from) {
            if (from == without || !_board[from].LinksTo(house)) continue;
            const bool friendly = _board[from].owner == target.owner;
            drain += friendly ? -_board[from].flow : Damage(from, house, from != unblocked && target.LinksTo(from));
        }
        return drain;
    }

    float Urgency(int house, float drain) const {
        if (drain <= 0) return 0;
        // The count over the drain is the time left. At 24 people and a drain of 2 that is 12
        // seconds, and the urgency is 7 * 12 / (12 + 12) = 3.5; it nears 7 as the time runs out.
        return kRescue * kCalmSeconds / (kCalmSeconds + static_cast<float>(_board[house].count) / drain);
    }

    float WorthOfAttack(int from, int to) const {
        const auto& target = _board[to];
        // Zero for a house with an attack and hit points of 1, which leaves the prize as it is. An
        // attack of 2 raises a rival's prize from 50 to 67.5.
        const float strength = target.attack + target.hitPoints - 2;
        const float prize = (target.owner == 0 ? kNeutralPrize : kRivalPrize) * (1 + kPrizePerStrength * strength);
        const auto pace = [&](float drain) {
            if (drain <= 0) return 0.0F;
            // Prize for each second until the capture. A neutral house of the plainest strength
            // with 9 people, a drain of 2 and a walk of 2 seconds gives 40 / (5 + 2 + 3) = 4.
            return prize / (static_cast<float>(target.count + 1) / drain + _board[from].walk[to] + kCaptureOverhead);
        };

        const float others = Drain(to, from);
        const float together = others + Damage(from, to, target.LinksTo(from));
        // Pays for what this link adds to the attacks already under way: 4 together and 2.5
        // without it give 4 - 0.6 * 2.5 = 2.5. The floor keeps an attack that cannot win yet above
        // doing nothing.
        return std::max(kHopelessAttack, pace(together) - kCreditToOthers * pace(others));
    }

    float WorthOfBlock(int from, int to) const {
        // Judges the danger to the sender as if it sent nothing back, so a blocking link keeps its
        // worth once it exists.
        return _board[to].LinksTo(from) ? Urgency(from, Drain(from, kNobody, to)) : 0;
    }

    float WorthOfSupport(int from, int to) const {
        const auto& target = _board[to];
        const float rescue = Urgency(to, Drain(to, from));
        // A full house is helped for what it passes on, unless it is in danger.
        if (target.IsFull()) return std::max(rescue, WorthOfRelay(from, to));
        // Beyond a depth of 1 the house sees no rival itself, so people sent there count for more
        // if that brings them nearer to the front.
        if (_depth[to] > 1) return rescue + (_depth[to] < _depth[from] ? kFeedForward : kFeedRear);

        const auto rivals = std::count_if(target.inSight.begin(), target.inSight.end(),
                                          [this](int house) { return !_board[house].IsMine(); });
        // Another slot is wanted only while more foreign houses are in sight than there are slots.
        // Going from one slot to two is worth 2, from two to three 1.
        const bool wantsSlot = target.slots < target.mostSlots && rivals > target.slots;
        return rescue + (wantsSlot ? kUnlockSlot / static_cast<float>(target.slots) : kFeedFront);
    }

    float WorthOfRelay(int from, int to) const {
        const auto& links = _board[to].links;
        // Only the first link is judged. If it leads back to the sender, the people would walk in
        // a circle.
        if (links.empty() || links.front() == from) return 0;
        if (!_board[links.front()].IsMine()) return kRelayToRival;
        return _depth[to] < _depth[from] ? kFeedForward : kFeedRear;
    }

    const Situation& _board;
    /// Links between each house and the nearest one that is not the player's.
    std::vector<int> _depth;
};

/// Linking back to a house of one's own would undo that house's link.
bool IsOpen(const Situation& board, int from, int to) {
    return !board[from].LinksTo(to) && !(board[to].IsMine() && board[to].LinksTo(from));
}

}  // namespace

std::optional<Move> CompetentMove(const Situation& situation) {
    const Judge judge(situation);
    std::optional<Move> best;
    float bestGain = 0;
    const auto consider = [&](Move move, float gain) {
        // The gain must be above zero and above the best so far, so the first of equal moves
        // stays, and with nothing to gain there is no move.
        if (gain <= bestGain) return;
        best = move;
        bestGain = gain;
    };

    for (int from = 0; from < situation.Size(); ++from) {
        const auto& house = situation[from];
        if (!house.IsMine()) continue;

        float bestWorth = 0;
        for (const int to : house.inSight) {
            if (!IsOpen(situation, from, to)) continue;
            const float worth = judge.Worth(from, to);
            // Kept even when no slot is free, as the cuts below are measured against it.
            bestWorth = std::max(bestWorth, worth);
            if (house.HasFreeSlot()) consider({Move::Kind::Link, from, to}, worth);
        }

        for (const int to : house.links) {
            // With a free slot the better link can be made without a cut. Otherwise a link worth
            // 2.5 yields to one worth 4, as 4 - 0.25 - 1.3 * 2.5 = 0.5, while a link worth 3
            // stays, at -0.15.
            const float instead = house.HasFreeSlot() ? 0 : bestWorth - kCostOfCut;
            // Between two houses of the player's the reverse link is closed while this one stands,
            // so a cut may also be made to turn the flow round.
            const float wayBack = situation[to].IsMine() ? judge.Worth(to, from) - kFeedFront : 0;
            consider({Move::Kind::Cut, from, to}, std::max(instead, wayBack) - kLoyalty * judge.Worth(from, to));
        }
    }
    return best;
}

std::optional<Move> CarelessMove(const Situation& situation, unsigned draw) {
    std::vector<Move> links;
    std::vector<Move> cuts;

    for (int from = 0; from < situation.Size(); ++from) {
        const auto& house = situation[from];
        if (!house.IsMine()) continue;

        for (const int to : house.links) cuts.push_back({Move::Kind::Cut, from, to});
        for (const int to : house.inSight) {
            if (house.HasFreeSlot() && !house.LinksTo(to)) links.push_back({Move::Kind::Link, from, to});
        }
    }

    if (!links.empty()) return links[draw % links.size()];
    if (cuts.empty() || draw % kTurnsPerCarelessCut != 0) return std::nullopt;
    // The draw is a multiple of 3 here, so it is divided first. Otherwise, with three cuts, the
    // first would be picked every time; now draws of 0, 3 and 6 pick each in turn.
    return cuts[draw / kTurnsPerCarelessCut % cuts.size()];
}

}  // namespace hearthline
