/*
 * Keeps the message bus apart from the kernel object, so the bus can be used or replaced before
 * that object exists.
 */
#include "framework/kernel/RxKernel.h"

#include "platform/core/Errors.h"
#include "platform/core/Static.h"

namespace hearthline {

namespace {

Static<std::shared_ptr<IEventAggregator>> _eventAggregator;

}  // namespace

IEventAggregator& RxKernel::EventAggregator() {
    // After a null was set, the next call makes a new bus here.
    if (!_eventAggregator) _eventAggregator = std::make_shared<hearthline::EventAggregator>();
    return *_eventAggregator;
}

void RxKernel::SetEventAggregator(std::shared_ptr<IEventAggregator> aggregator) {
    _eventAggregator = std::move(aggregator);
}

void RxKernel::OnCreate() {
    // Checked before the assignment, so a second kernel leaves the first one as `Instance`.
    if (Instance) throw Error("Loading Kernel twice is not a good practice!");
    Instance = this;
    Object().KeepAcrossScenes();
}

}  // namespace hearthline
