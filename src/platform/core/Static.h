#pragma once

#include <type_traits>
#include <utility>

namespace hearthline {

/// The link that lets the runtime find every piece of class-wide state.
class StaticLink {
public:
    StaticLink(const StaticLink&) = delete;
    StaticLink& operator=(const StaticLink&) = delete;

    /// Gives all class-wide state its first value again.
    static void ResetAll();

protected:
    using ResetFunction = void (*)(StaticLink&);

    explicit StaticLink(ResetFunction reset) : _reset(reset), _next(std::exchange(_first, this)) {}
    ~StaticLink() = default;

private:
    static inline StaticLink* _first = nullptr;

    ResetFunction _reset;
    StaticLink* _next;
};

/// Class-wide state that starts afresh with each runtime. It is a `T`, or stands in for a scalar:
///
///     static inline Static<Subject<bool>> CheckWin;    // CheckWin.OnNext(false)
///     static inline Static<float> SpeedUpScale{1};     // SpeedUpScale = 2
///
/// Declare it at class or namespace scope. A `Ref` needs none, since it empties by itself.
template <class T, bool = std::is_class_v<T>>
class Static : public T, private StaticLink {
public:
    Static() : T(), StaticLink(&Renew) {}

    template <class U>
    Static& operator=(U&& value) {
        static_cast<T&>(*this) = std::forward<U>(value);
        return *this;
    }

private:
    static void Renew(StaticLink& link) { static_cast<T&>(static_cast<Static&>(link)) = T(); }
};

template <class T>
class Static<T, false> : private StaticLink {
public:
    Static() : Static(T()) {}
    explicit Static(T initial) : StaticLink(&Renew), _initial(initial), _value(initial) {}

    Static& operator=(T value) {
        _value = value;
        return *this;
    }
    operator T&() { return _value; }
    T Value() const { return _value; }

private:
    static void Renew(StaticLink& link) {
        auto& self = static_cast<Static&>(link);
        self._value = self._initial;
    }

    T _initial;
    T _value;
};

}  // namespace hearthline
