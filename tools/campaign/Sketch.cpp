/*
 * Collects the places of a level's houses and obstacles, put down by the caller or found by random
 * throws. Walls, fences, ponds and rocks all end in Obstacle, which rounds their numbers and
 * stores them. Scatter and AddLandmark search through RoomiestPlace, which weighs a place against
 * what is there so far, so obstacles should be drawn before houses are scattered around them. The
 * dice belong to the caller, and one draw more or less changes what follows.
 */
#include "campaign/Sketch.h"

#include <algorithm>
#include <cmath>

namespace hearthline {
namespace {

// The board's obstacle templates, and their sizes at scale 1.
constexpr int kWall = 0;
constexpr int kFence = 1;
constexpr int kPond = 2;
constexpr int kRocks = 3;
constexpr float kBarrierLength = 8;
constexpr float kPondLength = 6;
constexpr float kPondWidth = 4;
constexpr float kRocksAcross = 4;

constexpr int kThrowsPerHouse = 60;
/// More room than this does not make a place better, or every house would stand on the rim.
constexpr float kAmpleRoom = 1.5F;

/// On the rim a landmark would be in nobody's way.
constexpr float kLandmarkInset = 0.75F;
constexpr float kLandmarkRoom = 1;

Vec2 Twin(Vec2 place, Symmetry symmetry) {
    return symmetry == Symmetry::Mirror ? Vec2(-place.x, place.y) : -place;
}

// Dividing by a whole number, rather than multiplying by the step, gives the float nearest to the
// decimal: 0.37 in steps of 0.1 becomes 4 / 10. So 1 / step must be whole. Adding zero turns -0
// into 0.
float Rounded(float value, float step) {
    return std::round(value / step) / std::round(1 / step) + 0.0F;
}

}  // namespace

void Sketch::House(Vec2 place, Role role) {
    _sites.push_back({place, role});
}

void Sketch::Wall(Vec2 from, Vec2 to) {
    Barrier(kWall, from, to);
}

void Sketch::Fence(Vec2 from, Vec2 to) {
    Barrier(kFence, from, to);
}

void Sketch::Pond(Vec2 centre, Vec2 size, float degrees) {
    Obstacle(kPond, centre, {size.x / kPondLength, 1, size.y / kPondWidth}, degrees);
}

void Sketch::Rocks(Vec2 centre, float across) {
    Obstacle(kRocks, centre, Vec3(across / kRocksAcross), Between(0, 360));
}

void Sketch::Scatter(Symmetry symmetry) {
    while (static_cast<int>(_sites.size()) < _houseCount) {
        // With one house left to place, a pair would overshoot the count, so the last stands
        // alone.
        const bool last = static_cast<int>(_sites.size()) + 1 == _houseCount;
        const Symmetry pairing = last ? Symmetry::None : symmetry;
        const Vec2 place = RoomiestPlace(pairing);

        House(place);
        if (pairing != Symmetry::None) House(Twin(place, pairing));
    }
}

void Sketch::Flip() {
    for (Site& site : _sites) site.place.x = -site.place.x;
    for (ImpedimentData& obstacle : _obstacles) {
        obstacle.position.x = -obstacle.position.x;
        // The rotation is about the upright axis only, so a changed sign of y turns the obstacle
        // the other way, as a mirror does.
        obstacle.rotation.y = -obstacle.rotation.y;
    }
}

void Sketch::SwapSides() {
    for (Site& site : _sites) {
        // Places and roles both change over. A player at (0,-12) becomes Red at (0,12) and Red
        // there becomes the player at (0,-12), so the player's end stays at negative y.
        site.place = -site.place;
        if (site.role == Role::Player) {
            site.role = Role::Red;
        } else if (site.role == Role::Red) {
            site.role = Role::Player;
        }
    }

    // Every obstacle looks the same after half a turn.
    for (ImpedimentData& obstacle : _obstacles) obstacle.position = -obstacle.position;
}

void Sketch::AddLandmark() {
    const Vec2 place = RoomiestPlace(Symmetry::None) * kLandmarkInset;
    // Pulling the place inwards moved it off the spot that was measured, so its distance from the
    // obstacles is measured again. Without enough ground the board gets no landmark.
    if (Survey(_shapes, _obstacles).RoomFromObstacles(place) < kLandmarkRoom) return;

    if (Chance(0.5F)) return Rocks(place, kRocksAcross);
    Pond(place, {kPondLength - 1, kPondWidth - 1}, Between(0, 180));
}

std::vector<Vec2> Sketch::Places() const {
    std::vector<Vec2> places;
    for (const Site& site : _sites) places.push_back(site.place);
    return places;
}

void Sketch::SetPlaces(const std::vector<Vec2>& places) {
    // Expects the order that Places gives. Too few places throw; surplus ones are ignored.
    for (std::size_t i = 0; i < _sites.size(); ++i) _sites[i].place = places.at(i);
}

void Sketch::Obstacle(int index, Vec2 centre, Vec3 scale, float degrees) {
    // A quaternion holds half the angle. The minus makes positive degrees turn from x towards the
    // board's y, which is the world's z; a positive turn about the upright axis goes the other
    // way.
    const float halfTurn = glm::radians(-degrees) / 2;

    ImpedimentData obstacle;
    obstacle.index = index;
    obstacle.position = {Rounded(centre.x, 0.1F), 0, Rounded(centre.y, 0.1F)};
    obstacle.scale = {Rounded(scale.x, 0.01F), Rounded(scale.y, 0.01F), Rounded(scale.z, 0.01F)};
    obstacle.rotation = Quat(Rounded(std::cos(halfTurn), 0.0001F), 0, Rounded(std::sin(halfTurn), 0.0001F), 0);
    _obstacles.push_back(obstacle);
}

void Sketch::Barrier(int index, Vec2 from, Vec2 to) {
    const Vec2 run = to - from;
    // From (0,-2) to (0,2) the length is 4, so the template of length 8 is scaled by 0.5, turned
    // by 90 degrees and centred on (0,0).
    const Vec3 scale(glm::length(run) / kBarrierLength, 1, 1);
    Obstacle(index, (from + to) / 2.0F, scale, glm::degrees(std::atan2(run.y, run.x)));
}

Vec2 Sketch::RoomiestPlace(Symmetry symmetry) {
    Vec2 best(0);
    // Starts well below zero, so that on a crowded board the least bad place wins though its room
    // is negative.
    float bestRoom = -Survey::kHouseLimit.y;

    for (int i = 0; i < kThrowsPerHouse && bestRoom < kAmpleRoom; ++i) {
        // Drawn in a statement of its own, because the order in which arguments are evaluated is
        // not fixed and a seed has to give the same place everywhere.
        const float x = Between(-Survey::kHouseLimit.x, Survey::kHouseLimit.x);
        const Vec2 place(x, Between(-Survey::kHouseLimit.y, Survey::kHouseLimit.y));

        float room = RoomAt(place);
        if (symmetry != Symmetry::None) {
            const Vec2 twin = Twin(place, symmetry);
            // The twins must also keep clear of each other, which rules out places close to the
            // mirror line or the middle.
            room = std::min({room, RoomAt(twin), glm::distance(place, twin) - Survey::kHouseSpacing});
        }
        if (room > bestRoom) {
            best = place;
            bestRoom = room;
        }
    }
    return best;
}

float Sketch::RoomAt(Vec2 place) const {
    float room = Survey(_shapes, _obstacles).RoomFromObstacles(place);
    for (const Site& site : _sites) room = std::min(room, glm::distance(place, site.place) - Survey::kHouseSpacing);
    return room;
}

}  // namespace hearthline
