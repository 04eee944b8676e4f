#pragma once

#include "platform/core/Math.h"

#include <vector>

namespace hearthline {

/// A polyline measured so that a ratio from 0 to 1 moves along it at constant speed.
struct ReparamaterizedPath {
    std::vector<Vec2> Points;
    /// For each vertex, its distance along the line as a share of `Length`.
    std::vector<float> Ratios;
    float Length = 0;
    /// The samples that `Split` made.
    std::vector<Vec2> Points2;
    float SplitInterval = 1;

    /// A positive `segmentCount` replaces the vertices by that many even samples, both ends among them.
    void Init(std::vector<Vec2> points, int segmentCount = 0);
    Vec2 GetPos(float ratio) const;
    /// Samples the line evenly, without its end.
    void Split(float splitInterval);
    /// The sample at or before the ratio.
    Vec2 GetPos2(float ratio) const;

private:
    void Resample(int count);
};

}  // namespace hearthline
