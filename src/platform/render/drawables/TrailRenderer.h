#pragma once

#include "platform/render/drawables/Drawable.h"

namespace hearthline {

/// A level streak along the way its object has just come, which tapers toward its old end.
class TrailRenderer : public Drawable {
public:
    /// How long a point of the trail lasts, in real time, so that none hangs over a paused game.
    float seconds = 0.3F;
    float width = 1;
    /// The object must move this far to leave another point.
    float spacing = 0.1F;

    void Clear() { _points.clear(); }

    void Draw(BatchList& list) const override;
    void ForeseePrograms(std::vector<ProgramKey>& keys) const override;
    void OnEnable() override;

private:
    struct Point {
        Vec3 position;
        double time = 0;
    };

    void LateUpdate() override;
    /// From the middle of the trail to its right edge.
    Vec3 HalfWidthAt(std::size_t index) const;

    /// The oldest comes first.
    std::vector<Point> _points;

    DESCRIBE(TrailRenderer, Drawable, seconds, width, spacing)
};

}  // namespace hearthline
