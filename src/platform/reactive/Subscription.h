#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace hearthline {

class Component;
class CompositeSubscription;

/// A handle on something that goes on until it ends or is disposed: a subscriber, a timer, a routine.
/// Copies share one state, and dropping the handle does not dispose it.
class Subscription {
public:
    /// A handle on nothing, which counts as disposed.
    Subscription() = default;
    static Subscription Open();

    /// True also once the stream or routine has ended by itself.
    bool IsDisposed() const { return !_state || _state->disposed; }
    void Dispose() const;

    /// Runs `cleanUp` on disposal, at once if that is past.
    void OnDispose(std::function<void()> cleanUp) const;
    /// Disposes `child` together with this one.
    void Add(const Subscription& child) const;

    Subscription AddTo(CompositeSubscription& container) const;
    /// Ends it when the component is destroyed.
    Subscription AddTo(Component& component) const;
    /// Ends it when the component is next disabled or its object deactivated; at once if the object
    /// is inactive now.
    Subscription UntilDisabled(Component& component) const;

private:
    struct State {
        bool disposed = false;
        std::vector<std::function<void()>> cleanUps;
    };

    std::shared_ptr<State> _state;
};

/// A container of subscriptions that end together, at the latest when the container itself goes.
class CompositeSubscription {
public:
    CompositeSubscription() = default;
    ~CompositeSubscription() { Clear(); }
    CompositeSubscription(CompositeSubscription&& other) noexcept;
    CompositeSubscription& operator=(CompositeSubscription&& other) noexcept;

    /// A disposed container disposes the subscription at once.
    void Add(const Subscription& subscription);
    /// Disposes what it holds and stays usable.
    void Clear();
    /// Disposes what it holds and whatever is added later.
    void Dispose();
    bool IsDisposed() const { return _disposed; }
    /// How many of its subscriptions are still running.
    int Count() const;

private:
    std::vector<Subscription> _subscriptions;
    bool _disposed = false;
};

}  // namespace hearthline
