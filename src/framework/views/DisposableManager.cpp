/*
 * Holds two process-wide groups of subscriptions, each filled through its own add function and
 * ended as a whole by its clear function.
 */
#include "framework/views/DisposableManager.h"

#include "platform/core/Static.h"

namespace hearthline::DisposableManager {

namespace {

Static<CompositeSubscription> s_ScreenDisposables;
Static<CompositeSubscription> s_GameDisposables;

}  // namespace

Subscription AddToScreenChangeDisposable(const Subscription& subscription) {
    return subscription.AddTo(s_ScreenDisposables);
}

Subscription AddToWaveDisposable(const Subscription& subscription) {
    return subscription.AddTo(s_GameDisposables);
}

void ClearScreenDisposables() {
    // Clearing, unlike disposing, leaves the group able to take the next screen's subscriptions.
    s_ScreenDisposables.Clear();
}

void ClearGameDisposables() {
    s_GameDisposables.Clear();
}

}  // namespace hearthline::DisposableManager
