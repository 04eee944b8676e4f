/*
 * Filters the bus by a class known only at run time, and forwards messages to the kernel's bus.
 */
#include "framework/events/EventAggregator.h"

#include "framework/kernel/RxKernel.h"
#include "platform/reflect/Type.h"

namespace hearthline {

Observable<Message> IEventAggregator::GetEvent(const Type& messageClass) const {
    // The filter keeps a reference, so messageClass must outlive the stream. A message whose class
    // is not listed is dropped.
    return AsObservable().Where([&messageClass](const Message& message) {
        const Type* type = Classes::Find(typeid(message));
        return type && type->IsA(messageClass);
    });
}

void EventAggregator::Dispose() {
    // exchange sets the flag and returns its old value, so a repeated call does nothing.
    if (!std::exchange(isDisposed, true)) eventsSubject.Dispose();
}

void PublishMessageMessageSystem::Publish(const Message& message) {
    RxKernel::EventAggregator().Publish(message);
}

}  // namespace hearthline
