#pragma once

#include "framework/events/EventAggregator.h"
#include "framework/kernel/GameKernel.h"

namespace hearthline {

/// The one object that lives for the whole run, with the game's flags and its message bus.
class RxKernel : public Component {
public:
    static inline Ref<RxKernel> Instance;

    Ref<GameKernel> gameKernel;

    /// Made on first use, so it is there before the kernel is.
    static IEventAggregator& EventAggregator();
    static void SetEventAggregator(std::shared_ptr<IEventAggregator> aggregator);

    void OnCreate() override;

    DESCRIBE(RxKernel, Component, gameKernel)
};

}  // namespace hearthline
