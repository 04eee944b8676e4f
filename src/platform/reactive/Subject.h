/*
 * Passes values, errors and completion to observers listed in a shared hub, which is made when
 * first needed. A delivery walks the list by index while a count of running deliveries holds back
 * erasing. Once ended, the hub answers a new observer itself instead of listing it.
 */
#pragma once

#include "platform/reactive/Observable.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace hearthline {

/// A stream that delivers at once, in the order of subscribing, to those who were subscribed when
/// the delivery began. Subscribers may do anything meanwhile. A copy starts without subscribers.
template <class T>
class Subject {
public:
    Subject() = default;
    Subject(const Subject&) {}
    Subject(Subject&&) noexcept = default;
    Subject& operator=(const Subject&) { return *this; }
    Subject& operator=(Subject&&) noexcept = default;
    ~Subject() = default;

    void OnNext(const T& value = T()) const {
        if (_hub) Deliver([&](const Observer<T>& observer) { observer.OnNext(value); });
    }

    void OnError(const std::exception_ptr& error) const {
        // Makes the hub even without subscribers, so that later ones still learn of the end; a
        // second end does nothing.
        if (std::exchange(GetHub()->ended, true)) return;
        _hub->error = error;
        Deliver([&](const Observer<T>& observer) { observer.OnError(error); });
    }

    void OnCompleted() const {
        if (std::exchange(GetHub()->ended, true)) return;
        Deliver([](const Observer<T>& observer) { observer.OnCompleted(); });
    }

    /// Drops every subscriber without telling it, and takes no more.
    void Dispose() const {
        GetHub()->ended = true;
        Deliver([](const Observer<T>& observer) { observer.GetSubscription().Dispose(); });
    }

    bool HasObservers() const {
        return _hub && std::any_of(_hub->observers.begin(), _hub->observers.end(),
                                   [](const Observer<T>& observer) { return !observer.IsDisposed(); });
    }

    Observable<T> AsObservable() const {
        // The weak pointer keeps a stream from holding the hub alive; once that is gone,
        // subscribing does nothing.
        return Observable<T>([weakHub = std::weak_ptr(GetHub())](const Observer<T>& observer) {
            if (const auto hub = weakHub.lock()) hub->Add(observer);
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

    Observable<T> Take(int count) const { return AsObservable().Take(count); }

private:
    struct Hub {
        std::vector<Observer<T>> observers;
        int deliveries = 0;
        bool ended = false;
        std::exception_ptr error;

        void Add(const Observer<T>& observer) {
            // Tested first, since a failed hub has ended too and would otherwise report
            // completion.
            if (error) return observer.OnError(error);
            if (ended) return observer.OnCompleted();
            // Sweeps out disposed observers before the list would have to grow.
            if (observers.size() == observers.capacity()) DropDisposed();
            observers.push_back(observer);
        }

        void DropDisposed() {
            if (deliveries == 0) std::erase_if(observers, [](const Observer<T>& o) { return o.IsDisposed(); });
        }
    };

    struct Delivery {
        // Keeps the hub alive if a subscriber destroys the subject meanwhile.
        std::shared_ptr<Hub> hub;

        explicit Delivery(std::shared_ptr<Hub> deliveringHub) : hub(std::move(deliveringHub)) { ++hub->deliveries; }
        ~Delivery() {
            // A delivery inside another takes the count to 2. Its end leaves 1, so nothing is
            // erased and the outer loop's places do not shift.
            --hub->deliveries;
            hub->DropDisposed();
        }
    };

    const std::shared_ptr<Hub>& GetHub() const {
        if (!_hub) _hub = std::make_shared<Hub>();
        return _hub;
    }

    template <class Tell>
    void Deliver(Tell tell) const {
        const Delivery delivery(_hub);
        // Fixed before the loop: with 3 observers, a fourth added while a value goes out first
        // hears the next one.
        const std::size_t count = delivery.hub->observers.size();
        for (std::size_t i = 0; i < count; ++i) tell(delivery.hub->observers[i]);
    }

    mutable std::shared_ptr<Hub> _hub;
};

}  // namespace hearthline
