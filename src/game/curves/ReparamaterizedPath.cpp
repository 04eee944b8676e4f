/*
 * Measures a polyline so that it can be sampled by distance. Init fills `Ratios`, which GetPos
 * searches; Split stores samples from GetPos for GetPos2 to pick from, so it has to run after
 * Init, and again after each new Init.
 */
#include "game/curves/ReparamaterizedPath.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace hearthline {

void ReparamaterizedPath::Init(std::vector<Vec2> points, int segmentCount) {
    Points = std::move(points);
    Length = 0;
    Ratios.clear();
    for (std::size_t i = 0; i < Points.size(); ++i) {
        if (i > 0) Length += glm::distance(Points[i - 1], Points[i]);
        Ratios.push_back(Length);
    }
    // No points, a single one or coinciding ones have no length to divide by.
    if (Length <= 0) return;
    for (float& ratio : Ratios) ratio /= Length;
    // A count of 1 is raised to 2, as Resample divides by count - 1.
    if (segmentCount > 0) Resample(std::max(segmentCount, 2));
}

void ReparamaterizedPath::Resample(int count) {
    // Collected in local lists, because GetPos still reads the old vertices during the loop.
    std::vector<Vec2> points;
    std::vector<float> ratios;
    for (int i = 0; i < count; ++i) {
        ratios.push_back(static_cast<float>(i) / static_cast<float>(count - 1));
        points.push_back(GetPos(ratios.back()));
    }
    Points = std::move(points);
    Ratios = std::move(ratios);
}

Vec2 ReparamaterizedPath::GetPos(float ratio) const {
    if (ratio <= 0) return At(Points, 0);
    if (ratio >= 1 || Points.empty()) return At(Points, SizeOf(Points) - 1);
    // Finds the first vertex beyond the ratio. With Ratios 0, 0.25 and 1, a ratio of 0.4 gives
    // next = 2 and a blend of 0.15 / 0.75 = 0.2. As that vertex lies strictly beyond, the divisor
    // is not zero even with repeated points.
    const auto next = std::upper_bound(Ratios.begin(), Ratios.end(), ratio) - Ratios.begin();
    if (next == SizeOf(Ratios)) {
        Log::Error("There's something wrong : ratio={}", ratio);
        return {};
    }
    const float before = At(Ratios, next - 1);
    return Lerp(At(Points, next - 1), At(Points, next), (ratio - before) / (Ratios[next] - before));
}

void ReparamaterizedPath::Split(float splitInterval) {
    // Written as a negation so that NaN is refused too.
    if (!(splitInterval > 0)) throw ArgumentOutOfRangeError("splitInterval");
    SplitInterval = splitInterval;
    const int count = CeilToInt(1 / splitInterval);
    Points2.clear();
    for (int i = 0; i < count; ++i) Points2.push_back(GetPos(static_cast<float>(i) / static_cast<float>(count)));
}

Vec2 ReparamaterizedPath::GetPos2(float ratio) const {
    if (ratio <= 0 || ratio >= 1) return GetPos(ratio);
    return At(Points2, std::min(FloorToInt(ratio / SplitInterval), SizeOf(Points2) - 1));
}

}  // namespace hearthline
