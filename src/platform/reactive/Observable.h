#pragma once

#include "platform/reactive/Observer.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace hearthline {

/// A stream of values that starts anew for each subscriber. A handler may leave out the value.
template <class T>
class Observable {
public:
    using ValueType = T;
    using Source = std::function<void(const Observer<T>&)>;

    /// No stream at all; it tests false, and completes at once if subscribed.
    Observable() = default;
    explicit Observable(Source source) : _source(std::move(source)) {}

    /// One value and the end.
    static Observable Return(T value = T()) {
        return Observable([value](const Observer<T>& observer) { observer.OnLast(value); });
    }

    explicit operator bool() const { return static_cast<bool>(_source); }

    Subscription Subscribe(Observer<T> observer) const {
        if (_source) {
            _source(observer);
        } else {
            observer.OnCompleted();
        }
        return observer.GetSubscription();
    }

    Subscription Subscribe() const { return Subscribe(Observer<T>(Subscription::Open(), nullptr)); }

    template <class Handler>
    Subscription Subscribe(Handler onNext, ErrorHandler onError = nullptr,
                           std::function<void()> onCompleted = nullptr) const {
        auto deliver = [onNext = std::move(onNext)](const T& value) mutable { CallWithValue(onNext, value); };
        return Subscribe(
            Observer<T>(Subscription::Open(), std::move(deliver), std::move(onError), std::move(onCompleted)));
    }

    Subscription SubscribeToEnd(std::function<void()> onCompleted) const {
        return Subscribe(Observer<T>(Subscription::Open(), nullptr, nullptr, std::move(onCompleted)));
    }

    template <class Predicate>
    Observable Where(Predicate predicate) const {
        return Through<T>([predicate](const Observer<T>& next, const T& value) mutable {
            if (CallWithValue(predicate, value)) next.OnNext(value);
        });
    }

    template <class Selector>
    auto Select(Selector selector) const {
        using Result = std::decay_t<decltype(CallWithValue(selector, std::declval<const T&>()))>;
        return Through<Result>([selector](const Observer<Result>& next, const T& value) mutable {
            next.OnNext(CallWithValue(selector, value));
        });
    }

    Observable<Unit> AsUnit() const {
        return Select([] { return Unit(); });
    }

    /// Runs an action on each value before passing it on.
    template <class Action>
    Observable Do(Action action) const {
        return Through<T>([action](const Observer<T>& next, const T& value) mutable {
            CallWithValue(action, value);
            next.OnNext(value);
        });
    }

    /// The first `count` values and then the end.
    Observable Take(int count) const {
        if (count <= 0) return Observable([](const Observer<T>& observer) { observer.OnCompleted(); });
        return Through<T>([left = count](const Observer<T>& next, const T& value) mutable {
            if (left == 0) return;
            if (--left > 0) return next.OnNext(value);
            next.OnLast(value);
        });
    }

    /// Ends at the first value that fails the test.
    template <class Predicate>
    Observable TakeWhile(Predicate predicate) const {
        return Through<T>([predicate](const Observer<T>& next, const T& value) mutable {
            if (CallWithValue(predicate, value)) {
                next.OnNext(value);
            } else {
                next.OnCompleted();
            }
        });
    }

    Observable Skip(int count) const {
        return Where([left = count]() mutable { return left == 0 || left-- == 0; });
    }

    /// Runs this stream to its end, dropping its values, and then runs `following`.
    template <class U>
    Observable<U> Then(Observable<U> following) const {
        return Observable<U>([first = *this, following](const Observer<U>& next) {
            const Subscription firstLeg = Subscription::Open();
            next.GetSubscription().Add(firstLeg);
            first.Subscribe(Observer<T>(
                firstLeg, nullptr, [next](const std::exception_ptr& error) { next.OnError(error); },
                [next, following] { following.Subscribe(next); }));
        });
    }

private:
    /// A stream that hands each value to `step`, of which every subscriber gets a copy of its own.
    template <class Result, class Step>
    Observable<Result> Through(Step step) const {
        return Observable<Result>([source = *this, step](const Observer<Result>& next) {
            source.Subscribe(Observer<T>(
                next.GetSubscription(), [next, ownStep = Step(step)](const T& value) mutable { ownStep(next, value); },
                [next](const std::exception_ptr& error) { next.OnError(error); }, [next] { next.OnCompleted(); }));
        });
    }

    Source _source;
};

/// Runs all the streams together, and emits once and completes when every one has completed.
Observable<Unit> WhenAll(std::vector<Observable<Unit>> streams);

}  // namespace hearthline
