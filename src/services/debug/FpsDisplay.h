#pragma once

#include "platform/core/Static.h"
#include "platform/diagnostics/ImmediateGui.h"

namespace hearthline {

/// Shows the smoothed frame time, the frame-rate settings and how long loading took.
class FpsDisplay : public ImmediateGui {
public:
    /// The game time at which loading began.
    static inline Static<float> StartTime;
    /// The game time at which it ended.
    static inline Static<float> _thisTime;

    bool setTargetFps = false;
    int targetFps = 60;
    int vSync = 0;

    void Start() override;

private:
    void Update() override;
    void OnGui() override;

    GuiStyle _style;
    float _deltaTime = 0;
    Rect _rect;
    Rect _rect2;

    DESCRIBE(FpsDisplay, ImmediateGui, setTargetFps, targetFps, vSync)
};

}  // namespace hearthline
