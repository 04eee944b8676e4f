#pragma once

#include "platform/reactive/Subscription.h"

namespace hearthline {

/// Something that owns subscriptions and ends them when it goes.
class IDisposableContainer {
public:
    virtual ~IDisposableContainer() = default;

    virtual CompositeSubscription& Disposer() = 0;
    virtual void SetDisposer(CompositeSubscription disposer) = 0;
};

inline namespace DisposableContainerExtensions {

/// Ties a subscription to the container's life; throws if that is over already.
Subscription DisposeWith(const Subscription& subscription, IDisposableContainer& container);

}  // namespace DisposableContainerExtensions

}  // namespace hearthline
