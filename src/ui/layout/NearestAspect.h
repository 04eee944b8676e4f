#pragma once

#include <cmath>
#include <limits>
#include <vector>

namespace hearthline {

/// The width of the screen divided by its height, as the main camera sees it.
float ScreenAspect();

inline constexpr float kAnyAspect = std::numeric_limits<float>::infinity();

/// The earliest of the conditions whose `Aspect` is nearest to the screen's; null unless it is nearer
/// than `epsilon`.
template <class Condition>
Condition* NearestToScreen(std::vector<Condition>& conditions, float epsilon) {
    const float aspect = ScreenAspect();
    Condition* nearest = nullptr;
    for (Condition& condition : conditions) {
        const float distance = std::abs(condition.Aspect - aspect);
        if (distance >= epsilon) continue;
        epsilon = distance;
        nearest = &condition;
    }
    return nearest;
}

}  // namespace hearthline
