#pragma once

#include "framework/events/EventAggregator.h"
#include "framework/views/DisposableContainer.h"
#include "platform/scene/Component.h"

namespace hearthline {

/// The root of all views: it registers once, hears when the kernel is there, and ends its
/// subscriptions when it is destroyed. An override of any hook calls the inherited one.
class FrameworkView : public Component, public IDisposableContainer {
public:
    CompositeSubscription& Disposer() override { return _disposer; }
    void SetDisposer(CompositeSubscription disposer) override { _disposer = std::move(disposer); }

    void OnCreate() override;
    void OnDestroy() override { _disposer.Dispose(); }

    /// Runs `Register` unless it has run. Call it first in whatever can reach a view that was never active.
    virtual void CheckRegister();
    /// Where a view subscribes, builds its pools and finds its parts.
    virtual void Register() {}
    /// Runs once: on creation if the kernel object exists, otherwise when the kernel has loaded.
    virtual void OnKernelLoaded() {}

    static IEventAggregator& EventAggregator();
    static void Publish(const Message& message) { EventAggregator().Publish(message); }

    template <class T>
    static Observable<T> OnEvent() {
        return EventAggregator().GetEvent<T>();
    }

private:
    CompositeSubscription _disposer;
    bool _register = false;

    DESCRIBE(FrameworkView, Component)
};

}  // namespace hearthline
