#pragma once

#include "platform/scene/Component.h"

namespace hearthline {

/// Hides its object a while after each time it is shown.
class DeactiveAfter : public Component {
public:
    float DestroyAfter = 5;

    /// Calling it again starts the count anew.
    void OnEnable() override;
    void Return() { Object().SetActive(false); }

    DESCRIBE(DeactiveAfter, Component, DestroyAfter)
    METHODS(Return)
};

}  // namespace hearthline
