/*
 * Wraps standard algorithms for whole sequences and adds random picks and text output for lists.
 * The sequence helpers need only `std::begin` and `std::end`, so they also take a grid. The random
 * index helper shuffles all indexes and cuts the list down, which is why its picks never repeat.
 */
#pragma once

#include "framework/helpers/Chance.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

/// Helpers over sequences. A grid is a sequence too, column by column.
namespace hearthline::MyArrayExtensions {

// True for an empty sequence.
template <class Sequence, class Predicate>
bool MyAll(const Sequence& sequence, Predicate predicate) {
    return std::all_of(std::begin(sequence), std::end(sequence), predicate);
}

// False for an empty sequence.
template <class Sequence, class Predicate>
bool MyAny(const Sequence& sequence, Predicate predicate) {
    return std::any_of(std::begin(sequence), std::end(sequence), predicate);
}

template <class Sequence, class Predicate>
int MyCount(const Sequence& sequence, Predicate predicate) {
    return static_cast<int>(std::count_if(std::begin(sequence), std::end(sequence), predicate));
}

// `where` is tested first, so `predicate` is called only on elements that pass it and may rely on
// that.
template <class Sequence, class Predicate, class Filter>
int MyCount(const Sequence& sequence, Predicate predicate, Filter where) {
    return MyCount(sequence, [&](const auto& element) { return where(element) && predicate(element); });
}

template <class Sequence, class Action>
void MyForeach(Sequence& sequence, Action action) {
    // `auto&&` also binds to the temporary proxies that a `std::vector<bool>` yields, so grids of
    // flags work too.
    for (auto&& element : sequence) action(element);
}

template <class Sequence, class T>
void Populate(Sequence& sequence, const T& value) {
    std::fill(std::begin(sequence), std::end(sequence), value);
}

/// Removes a random element and returns it.
template <class T>
T TakeOutOne(std::vector<T>& list) {
    const int index = Random::Range(0, SizeOf(list));
    // The element is moved out before its slot is erased. The rest keep their order, and those
    // behind it move down by one index.
    T taken = std::move(At(list, index));
    list.erase(list.begin() + index);
    return taken;
}

template <class Sequence>
auto TakeRandom(const Sequence& sequence) {
    // The copy gives access by index to sequences that offer only iterators, at a cost that grows
    // with their length.
    const std::vector elements(std::begin(sequence), std::end(sequence));
    return At(elements, Random::Range(0, SizeOf(elements)));
}

/// Up to `take` distinct indexes into the sequence, in random order.
template <class Sequence>
std::vector<int> TakeRandomIndex(const Sequence& sequence, int take, const std::vector<int>& excepts = {}) {
    std::vector<int> indexes = QuorlExtensions::ShuffledIndexList(SizeOf(sequence));
    // An index that is out of range or listed twice does no harm here.
    for (const int except : excepts) std::erase(indexes, except);
    // Five elements with `excepts` {1, 3} leave three indexes, so a `take` of 4 returns 3, and a
    // negative `take` returns none.
    indexes.resize(std::clamp(take, 0, SizeOf(indexes)));
    return indexes;
}

template <class T>
std::string toJoinString(const std::vector<T>& list) {
    std::string joined;
    for (std::size_t i = 0; i < list.size(); ++i) joined += fmt::format("{}{}", i > 0 ? "," : "", list[i]);
    return joined;
}

template <class T>
std::string ConvertToString(const std::vector<T>& list, const std::string& intro) {
    return intro + ":" + toJoinString(list);
}

template <class T>
void PrintList(const std::vector<T>& list, const std::string& intro) {
    Log::Info(ConvertToString(list, intro));
}

// The total is an `int` throughout, so fractions are dropped at each addition: 0.5 and 0.5 give 0.
// Flags add up to the number that are set.
template <class Sequence>
int Sum(const Sequence& numbers) {
    return std::accumulate(std::begin(numbers), std::end(numbers), 0);
}

}  // namespace hearthline::MyArrayExtensions
