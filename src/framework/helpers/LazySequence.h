#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace hearthline {

/// Values for one pass of a `for` loop, each worked out only when the loop asks for it.
template <class T>
class LazySequence {
public:
    /// Gives the next value, or nothing at the end.
    using Source = std::function<std::optional<T>()>;

    struct End {};

    struct Iterator {
        Source* source;
        std::optional<T> current;

        const T& operator*() const { return *current; }
        void operator++() { current = (*source)(); }
        bool operator==(End) const { return !current; }
    };

    explicit LazySequence(Source source) : _source(std::move(source)) {}

    Iterator begin() { return {&_source, _source()}; }
    End end() const { return {}; }

private:
    Source _source;
};

}  // namespace hearthline
