#pragma once

#include "platform/canvas/controls/Control.h"
#include "platform/reactive/Subject.h"
#include "platform/scene/BoundAction.h"

#include <functional>

namespace hearthline {

/// A control that runs its scene-bound actions and then its handlers.
class Button : public Control {
public:
    ActionList onClick;

    /// Handlers run in the order in which they were attached.
    Subscription OnClick(std::function<void()> handler);
    /// Drops what `OnClick` attached.
    void RemoveClickHandlers();

    /// Acts as if the player had clicked.
    void Click() { OnPointerClick({}); }

private:
    void Activate() override;

    Subject<Unit> _clicks;
    CompositeSubscription _handlers;

    DESCRIBE(Button, Control, onClick)
    METHODS(Click)
};

}  // namespace hearthline
