#pragma once

#include "framework/events/Message.h"
#include "platform/reactive/Subject.h"

namespace hearthline {

/// The message bus. A message reaches, at once and in the order of subscribing, everyone who asked
/// for its class or for one of its bases.
class IEventAggregator {
public:
    virtual ~IEventAggregator() = default;

    template <class T>
    Observable<T> GetEvent() const {
        return Observable<T>([messages = AsObservable()](const Observer<T>& observer) {
            messages.Subscribe(Observer<Message>(
                observer.GetSubscription(),
                [observer](const Message& message) {
                    if (const T* match = dynamic_cast<const T*>(&message)) observer.OnNext(*match);
                },
                [observer](const std::exception_ptr& error) { observer.OnError(error); },
                [observer] { observer.OnCompleted(); }));
        });
    }

    /// The same for a class that was found by name; `Value::OfListed` reads the fields of a message.
    Observable<Message> GetEvent(const Type& messageClass) const;

    virtual void Publish(const Message& message) = 0;
    virtual Observable<Message> AsObservable() const = 0;
};

/// The bus as one stream that carries every message.
class EventAggregator : public IEventAggregator {
public:
    void Publish(const Message& message) override { eventsSubject.OnNext(message); }
    Observable<Message> AsObservable() const override { return eventsSubject.AsObservable(); }

    virtual void OnNext(const Message& message) { eventsSubject.OnNext(message); }
    virtual void OnError(const std::exception_ptr& error) { eventsSubject.OnError(error); }
    virtual void OnCompleted() { eventsSubject.OnCompleted(); }
    virtual Subscription Subscribe(const Observer<Message>& observer) { return eventsSubject.Subscribe(observer); }
    virtual void Dispose();

private:
    bool isDisposed = false;
    Subject<Message> eventsSubject;
};

/// The kernel's bus, for senders that are not views.
namespace PublishMessageMessageSystem {

void Publish(const Message& message);

}  // namespace PublishMessageMessageSystem

}  // namespace hearthline
