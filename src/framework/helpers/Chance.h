#pragma once

#include "framework/helpers/LazySequence.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"

#include <optional>
#include <utility>
#include <vector>

namespace hearthline::QuorlExtensions {

/// An index drawn in proportion to the weights; none when they add up to nothing.
std::optional<int> DrawByWeight(const std::vector<int>& weights);

/// The index behind every `TakeByWeight`. A single item needs no draw; a failed draw is logged and gives 0.
int IndexByWeight(int itemCount, const std::vector<int>& weights);
int IndexByWeight(int itemCount, const std::vector<float>& weights);

/// An item by the parallel list of integer or real weights.
template <class T, class Weight>
T TakeByWeight(const std::vector<T>& arrs, const std::vector<Weight>& weights) {
    return At(arrs, IndexByWeight(SizeOf(arrs), weights));
}

/// A product by its `parameter`, and its index.
template <class T>
T TakeByWeight(const std::vector<T>& arrs, int& index) {
    std::vector<int> weights;
    weights.reserve(arrs.size());
    for (const T& product : arrs) weights.push_back(product.parameter);
    index = IndexByWeight(SizeOf(arrs), weights);
    return At(arrs, index);
}

template <class T>
T TakeByWeight(const std::vector<T>& arrs) {
    int index = 0;
    return TakeByWeight(arrs, index);
}

/// Up to `take` items, each removed from the list as it is given; `draw` picks among those that are left.
template <class T, class Draw>
LazySequence<T> TakeWithoutReplacement(std::vector<T> items, int take, Draw draw) {
    return LazySequence<T>([items = std::move(items), take, draw]() mutable -> std::optional<T> {
        const std::optional<int> index = take-- > 0 && !items.empty() ? draw(items) : std::optional<int>();
        if (!index) return std::nullopt;

        T item = std::move(items[*index]);
        items.erase(items.begin() + *index);
        return item;
    });
}

/// Up to `take` different items by their `Weight`.
template <class T>
LazySequence<T> TakeUniqueByWeight(const std::vector<T>& arrs, int take) {
    if (arrs.size() == 1) return TakeWithoutReplacement(arrs, 1, [](const std::vector<T>&) { return 0; });
    if (take > SizeOf(arrs)) Log::Error("take > arrs.Count");

    return TakeWithoutReplacement(arrs, take, [](const std::vector<T>& left) {
        std::vector<int> weights;
        weights.reserve(left.size());
        for (const T& item : left) weights.push_back(item.Weight);
        return DrawByWeight(weights);
    });
}

template <class T>
T TakeRandom(const std::vector<T>& list) {
    return At(list, Random::Range(0, SizeOf(list)));
}

/// Up to `amount` different items.
template <class T>
LazySequence<T> TakeRandom(const std::vector<T>& list, int amount) {
    if (SizeOf(list) < amount) Log::Error("Out of Array");
    return TakeWithoutReplacement(list, amount,
                                  [](const std::vector<T>& left) { return Random::Range(0, SizeOf(left)); });
}

/// Shuffles draw from a generator of their own, and leave the shared draws alone.
RandomGenerator& ShuffleGenerator();

template <class List>
void Shuffle(List& list) {
    using std::swap;
    for (int count = SizeOf(list); count > 1; --count) swap(list[ShuffleGenerator().Next(count)], list[count - 1]);
}

/// The indexes of a list in a shuffled order, from a freshly seeded generator.
std::vector<int> ShuffledIndexList(int listCount);

template <class T>
std::vector<int> ShuffledIndexList(const std::vector<T>& list) {
    return ShuffledIndexList(SizeOf(list));
}

/// Rounds up with about the chance of the fraction, and down otherwise.
int RandomToInt(float n);
/// True with about this chance.
bool GetByRate(float rate);

/// Each component from `-range` to `range`.
Vec2 GetRandomRangeVector2(float range);
/// Each component from `range1` to `range2` away from zero, on either side.
Vec2 GetRandomRangeVector2(float range1, float range2);

}  // namespace hearthline::QuorlExtensions
