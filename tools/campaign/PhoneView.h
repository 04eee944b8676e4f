#pragma once

#include "platform/core/Math.h"

#include <vector>

namespace hearthline {

class Camera;
class GameBoard;

/// Where the houses of a level and their counts stand on a phone's screen, so that a survey can judge how much of
/// each link the player sees while it moves the houses.
class PhoneView {
public:
    /// On the screen, in pixels.
    static constexpr float kLeastShown = 30;

    /// Measures the houses of the board that is up, on the screen that it is drawn to. It keeps the board's camera.
    explicit PhoneView(const GameBoard& board);

    /// What a house covers on the screen where it stands: its model and its count.
    struct Covers {
        struct Box {
            Vec2 low{INFINITY};
            Vec2 high{-INFINITY};
        };

        Vec2 middle;
        Box model;
        Box count;
    };

    /// Of the house of this index, moved to this place of the board.
    Covers CoversOf(std::size_t house, Vec2 place) const;
    /// How long, in pixels, the link between two houses is where it shows past both and their counts.
    static float Shown(const Covers& from, const Covers& to);

private:
    using Box = Covers::Box;

    /// A house's look, from where it stands.
    struct House {
        std::vector<Vec3> corners;
        Vec3 roof;
        Box count;
    };

    Vec2 OnScreen(Vec3 world) const;

    const Camera* _camera;
    std::vector<House> _houses;
};

}  // namespace hearthline
