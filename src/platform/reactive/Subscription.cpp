/*
 * Runs clean-ups once when a subscription ends, and lets a container end many subscriptions
 * together. Handles share their state by pointer, so disposing one copy ends them all. Lists are
 * taken out before they are run, since a clean-up may call back.
 */
#include "platform/reactive/Subscription.h"

#include <algorithm>
#include <utility>

namespace hearthline {

Subscription Subscription::Open() {
    Subscription subscription;
    subscription._state = std::make_shared<State>();
    return subscription;
}

void Subscription::Dispose() const {
    if (IsDisposed()) return;
    // Set before the clean-ups run, so that one that disposes this again returns at once and one
    // added meanwhile runs immediately.
    _state->disposed = true;
    for (const auto& cleanUp : std::exchange(_state->cleanUps, {})) cleanUp();
}

void Subscription::OnDispose(std::function<void()> cleanUp) const {
    if (IsDisposed()) return cleanUp();
    _state->cleanUps.push_back(std::move(cleanUp));
}

void Subscription::Add(const Subscription& child) const {
    OnDispose([child] { child.Dispose(); });
}

Subscription Subscription::AddTo(CompositeSubscription& container) const {
    container.Add(*this);
    return *this;
}

CompositeSubscription::CompositeSubscription(CompositeSubscription&& other) noexcept
    : _subscriptions(std::exchange(other._subscriptions, {})), _disposed(other._disposed) {}

CompositeSubscription& CompositeSubscription::operator=(CompositeSubscription&& other) noexcept {
    Clear();
    _subscriptions = std::exchange(other._subscriptions, {});
    _disposed = other._disposed;
    return *this;
}

void CompositeSubscription::Add(const Subscription& subscription) {
    if (_disposed) return subscription.Dispose();
    if (subscription.IsDisposed()) return;
    // With room for 4 and 3 of them ended, the sweep leaves 1, and the new one fits without
    // growing.
    if (_subscriptions.size() == _subscriptions.capacity()) {
        std::erase_if(_subscriptions, [](const Subscription& held) { return held.IsDisposed(); });
    }
    _subscriptions.push_back(subscription);
}

void CompositeSubscription::Clear() {
    if (_subscriptions.empty()) return;
    // A clean-up may add to this container; what it adds belongs to the next round.
    std::vector<Subscription> ending = std::exchange(_subscriptions, {});
    for (const Subscription& subscription : ending) subscription.Dispose();
    ending.clear();
    // Hands the emptied buffer back for reuse, unless a clean-up has added something that this
    // would overwrite.
    if (_subscriptions.empty()) _subscriptions = std::move(ending);
}

void CompositeSubscription::Dispose() {
    // Set first, so that whatever a clean-up adds during the clearing is disposed at once.
    _disposed = true;
    Clear();
}

int CompositeSubscription::Count() const {
    const auto isRunning = [](const Subscription& held) { return !held.IsDisposed(); };
    return static_cast<int>(std::count_if(_subscriptions.begin(), _subscriptions.end(), isRunning));
}

}  // namespace hearthline
