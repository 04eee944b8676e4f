#pragma once

#include "platform/core/Ref.h"

#include <vector>

namespace hearthline {

class GameBoard;
class HouseView;

/// What a player can see of a board at one moment. Houses are named by their index in the level.
struct Situation {
    struct House {
        int owner = 0;
        int count = 0;
        int capacity = 0;
        int slots = 0;
        int mostSlots = 0;
        float attack = 1;
        float hitPoints = 1;
        /// People a second along each of its links.
        float flow = 0;
        /// People a second while it has no link.
        float growth = 0;
        std::vector<int> links;
        std::vector<int> inSight;
        /// Seconds that its people need to each house.
        std::vector<float> walk;

        bool IsMine() const;
        bool IsFull() const { return count >= capacity; }
        bool HasFreeSlot() const { return static_cast<int>(links.size()) < slots; }
        bool LinksTo(int house) const;
    };

    static Situation Of(const GameBoard& board);

    int Size() const { return static_cast<int>(houses.size()); }
    const House& operator[](int house) const { return houses[static_cast<std::size_t>(house)]; }

    std::vector<House> houses;
};

int IndexOf(const GameBoard& board, const Ref<HouseView>& house);
/// The houses that its links lead to, in the order of its slots.
std::vector<int> LinksOf(const GameBoard& board, const HouseView& house);

}  // namespace hearthline
