#pragma once

#include "platform/reactive/Subscription.h"

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace hearthline {

/// The value of a stream that only says "now".
struct Unit {
    bool operator==(const Unit&) const = default;
};

using ErrorHandler = std::function<void(const std::exception_ptr&)>;

/// Calls a handler with the value, or without it if the handler takes none.
template <class Handler, class T>
decltype(auto) CallWithValue(Handler& handler, const T& value) {
    if constexpr (std::is_invocable_v<Handler&, const T&>) {
        return handler(value);
    } else {
        return handler();
    }
}

/// The receiving end of a stream. It hears nothing once its subscription is disposed, and disposes
/// it when the stream ends. Copies are the same observer.
template <class T>
class Observer {
public:
    Observer(Subscription subscription, std::function<void(const T&)> onNext, ErrorHandler onError = nullptr,
             std::function<void()> onCompleted = nullptr)
        : _state(std::make_shared<State>(
              State{std::move(subscription), std::move(onNext), std::move(onError), std::move(onCompleted)})) {}

    const Subscription& GetSubscription() const { return _state->subscription; }
    bool IsDisposed() const { return _state->subscription.IsDisposed(); }

    // Each call holds the state itself, since a handler may drop the observer that it is called through.

    void OnNext(const T& value) const {
        if (IsDisposed() || !_state->onNext) return;
        const auto state = _state;
        state->onNext(value);
    }

    /// Without a handler the error is thrown at the sender.
    void OnError(const std::exception_ptr& error) const {
        if (IsDisposed()) return;
        const Ending ending{_state};
        if (!ending.state->onError) std::rethrow_exception(error);
        ending.state->onError(error);
    }

    void OnCompleted() const {
        if (IsDisposed()) return;
        const Ending ending{_state};
        if (ending.state->onCompleted) ending.state->onCompleted();
    }

    /// A value and then the end, which comes even if the value's handler throws.
    void OnLast(const T& value) const {
        const Observer self = *this;
        const Ending ending{_state};
        self.OnNext(value);
        self.OnCompleted();
    }

private:
    struct State {
        Subscription subscription;
        std::function<void(const T&)> onNext;
        ErrorHandler onError;
        std::function<void()> onCompleted;
    };

    struct Ending {
        std::shared_ptr<State> state;

        ~Ending() { state->subscription.Dispose(); }
    };

    std::shared_ptr<State> _state;
};

}  // namespace hearthline
