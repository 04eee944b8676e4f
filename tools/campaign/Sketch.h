#pragma once

#include "campaign/Survey.h"
#include "platform/core/Random.h"

#include <vector>

namespace hearthline {

/// What a house is there for, before it is given counts and tuning.
enum class Role { Neutral, Player, Red, Amber, Prize };

/// How scattered houses are paired up, so that neither side of a board is favoured.
enum class Symmetry { None, Mirror, Turn };

/// The places of a level's houses and obstacles. The player's end of the board is at negative y.
class Sketch {
public:
    struct Site {
        Vec2 place;
        Role role;
    };

    Sketch(int houseCount, const std::vector<Outline>& shapes, RandomGenerator& dice)
        : _houseCount(houseCount), _shapes(shapes), _dice(dice) {}

    int HouseCount() const { return _houseCount; }
    const std::vector<Site>& Sites() const { return _sites; }
    const std::vector<ImpedimentData>& Obstacles() const { return _obstacles; }

    float Between(float low, float high) { return _dice.Range(low, high); }
    bool Chance(float probability) { return Between(0, 1) < probability; }

    void House(Vec2 place, Role role = Role::Neutral);
    void Wall(Vec2 from, Vec2 to);
    void Fence(Vec2 from, Vec2 to);
    void Pond(Vec2 centre, Vec2 size, float degrees = 0);
    void Rocks(Vec2 centre, float across);

    /// Scatters neutral houses over the free ground until the sketch has all its houses.
    void Scatter(Symmetry symmetry);
    /// Swaps left and right.
    void Flip();
    /// Gives the player Red's places and Red the player's, and turns the board round to suit.
    void SwapSides();
    /// Puts rocks or a small pond on free ground.
    void AddLandmark();

    std::vector<Vec2> Places() const;
    void SetPlaces(const std::vector<Vec2>& places);

private:
    void Obstacle(int index, Vec2 centre, Vec3 scale, float degrees);
    void Barrier(int index, Vec2 from, Vec2 to);
    Vec2 RoomiestPlace(Symmetry symmetry);
    float RoomAt(Vec2 place) const;

    int _houseCount;
    const std::vector<Outline>& _shapes;
    RandomGenerator& _dice;
    std::vector<Site> _sites;
    std::vector<ImpedimentData> _obstacles;
};

}  // namespace hearthline
