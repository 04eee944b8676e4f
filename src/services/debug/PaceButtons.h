#pragma once

#include "platform/scene/Component.h"

namespace hearthline {

/// Sets the target frame rate.
class SetFpsButton : public Component {
public:
    int fps = 60;

    void Start() override;

    DESCRIBE(SetFpsButton, Component, fps)
};

/// Sets how many refreshes of the display a frame waits for.
class SetVsyncButton : public Component {
public:
    int fps = 0;

    void Start() override;

    DESCRIBE(SetVsyncButton, Component, fps)
};

/// Makes the game run a step faster or slower.
class SetTimeScale : public Component {
public:
    bool add = false;

    void Start() override;

    DESCRIBE(SetTimeScale, Component, add)
};

}  // namespace hearthline
