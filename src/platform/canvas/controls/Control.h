#pragma once

#include "platform/canvas/events/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace hearthline {

/// Something that the player clicks. Whatever lies at and below its object sinks while it is held down, and turns
/// grey while it is not interactable. It needs a graphic there that is a `raycastTarget`.
class Control : public Component, public PointerClickHandler {
public:
    bool interactable = true;
    /// Whether it shows being held down.
    bool sinks = true;

    bool IsPressed() const;

    void OnPointerClick(const PointerEvent& event) final;

private:
    virtual void Activate() = 0;

    DESCRIBE(Control, Component, interactable, sinks)
};

}  // namespace hearthline
