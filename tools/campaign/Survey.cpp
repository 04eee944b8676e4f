/*
 * Judges houses, links and obstacles by plane geometry. The constructor sets the obstacle outlines
 * where they stand on the ground, RoomFromObstacles and Look answer for one place and one link,
 * and Flaws goes through the houses and their pairs and adds up the faults. Gaps are ground to
 * spare, so small or negative ones are bad, and kFar stands for nothing in the way. Houses are
 * known by their index, which has to mean the same house in the list of places and in the phone
 * view.
 */
#include "campaign/Survey.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace hearthline {
namespace {

constexpr float kFar = 1000;
constexpr float kHouseHalfSide = 1.5F;
constexpr float kHouseToObstacle = 2.6F;

// Gaps between a link's middle line and what it passes; between the two of a pair it is doubtful.
constexpr float kClearOfHouse = 0.35F;
constexpr float kIntoHouse = -0.15F;
constexpr float kClearOfObstacle = 0.65F;
constexpr float kIntoObstacle = 0.3F;

/// A line this near a corner can slip between the two sides that meet there.
constexpr float kThroughCorner = 0.01F;
constexpr float kDoubtfulLinkFlaw = 0.2F;
constexpr float kCutOffHouseFlaw = 2;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Drops the point onto the line and clamps the foot to the segment, so beyond an end the distance
// is to that end. The two ends must differ, or the division is 0 / 0.
float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 run = to - from;
    const float along = std::clamp(glm::dot(point - from, run) / glm::dot(run, run), 0.0F, 1.0F);
    return glm::distance(point, from + along * run);
}

float DistanceBetweenSegments(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    // The segments cross when the ends of each lie on opposite sides of the other. Mere touching
    // makes a product zero and falls through to the distances below, which then give 0. Segments
    // that do not cross are nearest at an end of one of them, so four distances are enough.
    const bool cross =
        Cross(a2 - a1, b1 - a1) * Cross(a2 - a1, b2 - a1) < 0 && Cross(b2 - b1, a1 - b1) * Cross(b2 - b1, a2 - b1) < 0;
    if (cross) return 0;
    return std::min({DistanceToSegment(a1, b1, b2), DistanceToSegment(a2, b1, b2), DistanceToSegment(b1, a1, a2),
                     DistanceToSegment(b2, a1, a2)});
}

// Counts the sides that a ray towards higher x meets; an odd number means inside. No side is made
// from the last point back to the first, so an outline has to repeat its first point at the end.
bool Encloses(const Outline& outline, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 1; i < outline.size(); ++i) {
        const Vec2& a = outline[i - 1];
        const Vec2& b = outline[i];
        // Skips sides that the ray's height does not pass. Level sides are among them, which keeps
        // the division below from zero, and a corner shared by two sides is not counted twice.
        if ((a.y > point.y) == (b.y > point.y)) continue;
        if (point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
    }
    return inside;
}

/// The gap between a link's middle line and a house's square; negative when the line runs through it.
float GapToHouse(Vec2 house, Vec2 from, Vec2 to) {
    // A house that lies behind either end is not beside the link and cannot be in its way.
    if (glm::dot(house - from, to - from) <= 0 || glm::dot(house - to, from - to) <= 0) return kFar;

    const Vec2 heading = glm::normalize(to - from);
    const float aside = std::abs(Cross(heading, house - from));
    // How far the square's nearer pair of corners is from a line through its middle. It is zero
    // for a diagonal heading, where the line runs from corner to corner; the answer 0 then makes
    // the link doubtful instead of blocked.
    const float innerCorner = kHouseHalfSide * std::abs(std::abs(heading.x) - std::abs(heading.y));
    if (aside < kThroughCorner && innerCorner < kThroughCorner) return 0;
    // Takes off the square's half width across the heading: 1.5 along an axis, about 2.12 on a
    // diagonal. A house 2 beside an upright link leaves 0.5.
    return aside - kHouseHalfSide * (std::abs(heading.x) + std::abs(heading.y));
}

/// What each pixel by which a link shows too little costs, against the board units of the other flaws.
constexpr float kHiddenLinkFlaw = 0.05F;

/// Adds up what is wrong, and puts it into words when asked to.
struct Findings {
    template <class... Args>
    void Add(float flaw, fmt::format_string<Args...> what, Args&&... args) {
        // Lets callers pass a signed difference without testing it first, as a value of zero or
        // less is no fault.
        if (flaw <= 0) return;
        total += flaw;
        if (faults) faults->push_back(fmt::format(what, std::forward<Args>(args)...));
    }

    std::vector<std::string>* faults;
    float total = 0;
};

}  // namespace

Survey::Survey(const std::vector<Outline>& shapes, const std::vector<ImpedimentData>& obstacles) {
    for (const ImpedimentData& obstacle : obstacles) {
        Outline& outline = _outlines.emplace_back();
        for (const Vec2& point : shapes.at(static_cast<std::size_t>(obstacle.index))) {
            // Scale comes first, then rotation, then position; in another order a stretched wall
            // would be skewed or shifted. The outline's y is the world's z.
            const Vec3 placed = obstacle.position + obstacle.rotation * (obstacle.scale * Vec3(point.x, 0, point.y));
            outline.emplace_back(placed.x, placed.z);
        }
    }
}

std::vector<Vec2> Survey::PlacesOf(const Level& level) {
    std::vector<Vec2> places;
    for (const HouseData& house : level.houses) places.emplace_back(house.position.x, house.position.z);
    return places;
}

float Survey::RoomFromObstacles(Vec2 place) const {
    float nearest = kFar;
    for (const Outline& outline : _outlines) {
        float distance = kFar;
        for (std::size_t i = 1; i < outline.size(); ++i) {
            distance = std::min(distance, DistanceToSegment(place, outline[i - 1], outline[i]));
        }
        nearest = std::min(nearest, Encloses(outline, place) ? -distance : distance);
    }
    // Measured from the house's middle: 3.6 from a wall leaves 1, and 1 deep inside a pond gives
    // -3.6. Without obstacles the room is nearly kFar.
    return nearest - kHouseToObstacle;
}

Survey::Sight Survey::Look(const std::vector<Vec2>& houses, std::size_t from, std::size_t to) const {
    float houseGap = kFar;
    for (std::size_t other = 0; other < houses.size(); ++other) {
        if (other == from || other == to) continue;
        houseGap = std::min(houseGap, GapToHouse(houses[other], houses[from], houses[to]));
    }
    if (houseGap <= kIntoHouse) return Sight::Blocked;

    const float obstacleGap = GapToObstacles(houses[from], houses[to]);
    if (obstacleGap <= kIntoObstacle) return Sight::Blocked;
    // Both gaps must be clear for a free link; a house gap of 0.1 makes it doubtful however far
    // the obstacles are.
    return houseGap >= kClearOfHouse && obstacleGap >= kClearOfObstacle ? Sight::Free : Sight::Doubtful;
}

float Survey::Flaws(const std::vector<Vec2>& houses, std::vector<std::string>* faults) const {
    Findings findings{faults};
    std::vector<PhoneView::Covers> covers;
    for (std::size_t house = 0; house < houses.size() && _phone; ++house)
        covers.push_back(_phone->CoversOf(house, houses[house]));
    // Each house starts in a group of its own, and a free link merges two groups. Doubtful links
    // do not, so nobody has to rely on one to reach a house.
    std::vector<std::size_t> group(houses.size());
    std::iota(group.begin(), group.end(), 0);

    for (std::size_t a = 0; a < houses.size(); ++a) {
        const Vec2 beyond = glm::abs(houses[a]) - kHouseLimit;
        // A house at (11, 0) is 0.5 beyond the limit of 10.5 on x and well within it on y, so it
        // costs 0.5.
        findings.Add(std::max(beyond.x, beyond.y), "house {} is off the board", a);
        findings.Add(-RoomFromObstacles(houses[a]), "house {} is too near an obstacle", a);

        for (std::size_t b = 0; b < a; ++b) {
            findings.Add(kHouseSpacing - glm::distance(houses[a], houses[b]), "houses {} and {} are too near", b, a);

            const Sight sight = Look(houses, a, b);
            if (sight == Sight::Doubtful) findings.Add(kDoubtfulLinkFlaw, "the link {}-{} grazes something", b, a);
            if (sight == Sight::Free) {
                if (_phone) {
                    const float shown = PhoneView::Shown(covers[b], covers[a]);
                    // A link that shows 10 of the 30 pixels costs 20 * 0.05 = 1. It still joins
                    // the groups below.
                    findings.Add((PhoneView::kLeastShown - shown) * kHiddenLinkFlaw,
                                 "the link {}-{} hides behind its houses on a phone", b, a);
                }
                // std::replace takes both values by reference. The braces make copies, without
                // which the value sought would change as soon as group[a] itself was overwritten.
                std::replace(group.begin(), group.end(), std::size_t{group[a]}, std::size_t{group[b]});
            }
        }
    }

    for (std::size_t house = 1; house < houses.size(); ++house) {
        // After the merging, a house in another group than house 0 has no chain of free links to
        // it.
        if (group[house] != group[0]) findings.Add(kCutOffHouseFlaw, "house {} cannot be reached", house);
    }
    return findings.total;
}

float Survey::GapToObstacles(Vec2 from, Vec2 to) const {
    float gap = kFar;
    for (const Outline& outline : _outlines) {
        // A gap of zero cannot get smaller, so the search ends at the first crossing.
        for (std::size_t i = 1; i < outline.size() && gap > 0; ++i) {
            gap = std::min(gap, DistanceBetweenSegments(from, to, outline[i - 1], outline[i]));
        }
    }
    return gap;
}

}  // namespace hearthline
