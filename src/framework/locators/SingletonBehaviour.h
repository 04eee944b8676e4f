#pragma once

#include "platform/scene/Component.h"

namespace hearthline {

/// The base of the single-instance services, which register once, before their first frame.
class SingletonBehaviour : public Component {
public:
    void Start() override;
    virtual void Register() { _init = true; }

protected:
    SingletonBehaviour() = default;

    bool _init = false;

    DESCRIBE(SingletonBehaviour, Component)
};

}  // namespace hearthline
