/*
 * Keeps places in a min-heap, with a flag for each place that stops duplicates: adding 5, 2 and 5
 * again yields 2, then 5, then nothing.
 */
#include "framework/pools/UnusedPlaces.h"

#include "platform/core/Errors.h"

#include <algorithm>
#include <functional>

namespace hearthline {

void UnusedPlaces::Add(int place) {
    if (!HasIndex(_isHeld, place)) _isHeld.resize(place + 1);
    if (_isHeld[place]) return;

    _isHeld[place] = true;
    _heap.push_back(place);
    // `std::greater` puts the smallest place on top; pushing and popping must use the same order.
    std::push_heap(_heap.begin(), _heap.end(), std::greater<>());
}

std::optional<int> UnusedPlaces::TakeFirst() {
    if (_heap.empty()) return std::nullopt;

    std::pop_heap(_heap.begin(), _heap.end(), std::greater<>());
    const int place = _heap.back();
    _heap.pop_back();
    _isHeld[place] = false;
    return place;
}

}  // namespace hearthline
