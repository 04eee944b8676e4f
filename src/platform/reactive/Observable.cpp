/*
 * Joins several streams into one by counting down their completions.
 */
#include "platform/reactive/Observable.h"

namespace hearthline {

Observable<Unit> WhenAll(std::vector<Observable<Unit>> streams) {
    // With no streams the count would never reach zero.
    if (streams.empty()) return Observable<Unit>::Return();
    return Observable<Unit>([streams = std::move(streams)](const Observer<Unit>& next) {
        const auto running = std::make_shared<std::size_t>(streams.size());
        const auto onError = [next](const std::exception_ptr& error) { next.OnError(error); };
        const auto onCompleted = [next, running] {
            if (--*running == 0) next.OnLast({});
        };
        for (const Observable<Unit>& stream : streams) {
            // Each stream needs its own subscription, since its end disposes that; a shared one
            // would silence the rest.
            const Subscription part = Subscription::Open();
            next.GetSubscription().Add(part);
            stream.Subscribe(Observer<Unit>(part, nullptr, onError, onCompleted));
        }
    });
}

}  // namespace hearthline
