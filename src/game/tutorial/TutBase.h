#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace hearthline {

/// A part of the tutorial's overlay, with one setting for each step.
class TutBase : public Component {
public:
    /// These are told every step that this one is.
    std::vector<Ref<TutBase>> others;

    /// A step below 0 hides it.
    virtual void StartTut(int step);
    virtual void OnTut(int step) = 0;

    DESCRIBE(TutBase, Component, others)
};

}  // namespace hearthline
