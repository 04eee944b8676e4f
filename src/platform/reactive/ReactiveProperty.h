#pragma once

#include "platform/reactive/Subject.h"

#include <concepts>
#include <memory>

namespace hearthline {

/// A value that tells each subscriber what it holds at once, and again whenever that changes.
/// Copying takes the value and not the subscribers; moving a new property in leaves them behind.
template <class T>
class ReactiveProperty {
public:
    ReactiveProperty() : ReactiveProperty(T()) {}
    explicit ReactiveProperty(T value) : _state(std::make_shared<State>(std::move(value))) {}
    ReactiveProperty(const ReactiveProperty& other) : ReactiveProperty(other.Value()) {}
    ReactiveProperty(ReactiveProperty&& other) noexcept : ReactiveProperty(other.Value()) { _state.swap(other._state); }
    ~ReactiveProperty() = default;

    ReactiveProperty& operator=(const ReactiveProperty& other) {
        Set(other.Value());
        return *this;
    }
    ReactiveProperty& operator=(ReactiveProperty&& other) noexcept {
        _state.swap(other._state);
        return *this;
    }

    const T& Value() const { return _state->value; }

    void Set(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (_state->value == value) return;
        }
        _state->value = value;
        _state->changes.OnNext(value);
    }

    /// An integer seen as a switch, which is on for exactly 1.
    bool IsOn() const requires std::same_as<T, int> { return Value() == 1; }
    void SetOn(bool isOn) requires std::same_as<T, int> { Set(isOn ? 1 : 0); }

    Observable<T> AsObservable() const {
        return Observable<T>([weakState = std::weak_ptr(_state)](const Observer<T>& observer) {
            const auto state = weakState.lock();
            if (!state) return;
            state->changes.Subscribe(observer);
            observer.OnNext(T(state->value));
        });
    }

    template <class... Handlers>
    Subscription Subscribe(Handlers&&... handlers) const {
        return AsObservable().Subscribe(std::forward<Handlers>(handlers)...);
    }

    template <class Predicate>
    Observable<T> Where(Predicate predicate) const {
        return AsObservable().Where(std::move(predicate));
    }

private:
    struct State {
        explicit State(T initial) : value(std::move(initial)) {}

        T value;
        Subject<T> changes;
    };

    std::shared_ptr<State> _state;
};

}  // namespace hearthline
