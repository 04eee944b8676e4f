/*
 * Runs a click's scene-bound actions before its handlers, whose subscriptions are kept together so
 * that they can be dropped at once.
 */
#include "platform/canvas/controls/Button.h"

namespace hearthline {

Subscription Button::OnClick(std::function<void()> handler) {
    return _clicks.Subscribe(std::move(handler)).AddTo(_handlers);
}

void Button::RemoveClickHandlers() {
    _handlers.Clear();
}

void Button::Activate() {
    InvokeAll(onClick);
    _clicks.OnNext();
}

}  // namespace hearthline
