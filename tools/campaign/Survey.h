#pragma once

#include "campaign/PhoneView.h"
#include "game/levels/Level.h"
#include "game/levels/LevelRanges.h"

#include <string>
#include <vector>

namespace hearthline {

using Outline = std::vector<Vec2>;

/// Judges a board as the eye does, by distances, and so independently of the game's own link test.
class Survey {
public:
    /// How a straight link looks. A doubtful one grazes something, and a player could not tell.
    enum class Sight { Free, Doubtful, Blocked };

    /// The farthest a house's middle may be from the board's.
    static constexpr Vec2 kHouseLimit{10.5F, 16.5F};
    static constexpr float kHouseSpacing = LevelRanges::kHouseSpacing;

    /// `shapes` holds the outline of each obstacle template.
    Survey(const std::vector<Outline>& shapes, const std::vector<ImpedimentData>& obstacles);

    static std::vector<Vec2> PlacesOf(const Level& level);
    /// From now on a link that hides behind its houses on this screen is a fault too. The view must outlive the survey.
    void SeenOn(const PhoneView& phone) { _phone = &phone; }
    /// Those of the obstacles, where they stand.
    const std::vector<Outline>& Outlines() const { return _outlines; }

    /// The ground to spare between a house at this place and the nearest obstacle; negative when too close.
    float RoomFromObstacles(Vec2 place) const;

    Sight Look(const std::vector<Vec2>& houses, std::size_t from, std::size_t to) const;

    /// Zero for a sound board, and the larger the more is wrong. `faults`, if given, receives what is.
    float Flaws(const std::vector<Vec2>& houses, std::vector<std::string>* faults = nullptr) const;

private:
    float GapToObstacles(Vec2 from, Vec2 to) const;

    std::vector<Outline> _outlines;
    const PhoneView* _phone = nullptr;
};

}  // namespace hearthline
