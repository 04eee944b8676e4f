#pragma once

#include "animation/audio/SoundEnum.h"
#include "platform/canvas/events/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace hearthline {

/// Plays a sound at each click on its object, unless that is a button which cannot be pressed.
class OnClickSound : public Component, public PointerClickHandler {
public:
    SoundEnum Sound = SoundEnum::ButtonClick;

    void PlaySound() const;
    void OnPointerClick(const PointerEvent& event) override;

    DESCRIBE(OnClickSound, Component, Sound)
    METHODS(PlaySound)
};

}  // namespace hearthline
