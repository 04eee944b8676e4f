#pragma once

#include "framework/views/FrameworkView.h"

namespace hearthline {

/// Something that can take on its first look again before it is reused.
class IResetView {
public:
    virtual ~IResetView() = default;

    virtual void ResetView() = 0;
};

/// A view that can be reused.
class ResetBehaviour : public FrameworkView, public IResetView {
    DESCRIBE(ResetBehaviour, FrameworkView)
};

/// A reusable view that is keyed by the value of an enumeration.
class ResetBehaviourEnum : public ResetBehaviour {
public:
    virtual int EnumAsInt() const = 0;

    DESCRIBE(ResetBehaviourEnum, ResetBehaviour)
};

}  // namespace hearthline
