#pragma once

#include "ui/binding/BaseProgressBindingAction.h"

namespace hearthline {

class Image;
class Label;

/// Shows the seconds that a booster has left, as a number and a shrinking ring, for as long as it has any.
class BoosterDial : public BaseProgressBindingAction {
public:
    Ref<SceneObject> face;
    Ref<Image> ring;
    Ref<Label> seconds;

    void OnChanged(float secondsLeft) override;

private:
    float _duration = 0;

    DESCRIBE(BoosterDial, BaseProgressBindingAction, face, ring, seconds)
};

}  // namespace hearthline
