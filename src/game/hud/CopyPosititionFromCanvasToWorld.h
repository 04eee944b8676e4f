#pragma once

#include "platform/scene/Component.h"

namespace hearthline {

/// Puts another object where this one is.
class CopyPosititionFromCanvasToWorld : public Component {
public:
    Ref<Transform> Target;
    bool DisableOnStart = false;

    void Start() override;
    void copy();

    DESCRIBE(CopyPosititionFromCanvasToWorld, Component, Target, DisableOnStart)
    COMMANDS(copy)
};

}  // namespace hearthline
