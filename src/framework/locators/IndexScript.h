#pragma once

#include "platform/scene/Component.h"

namespace hearthline {

/// Something that a locator can find by number.
class IIndexScript {
public:
    virtual ~IIndexScript() = default;

    virtual int Id() const = 0;
    /// True keeps it from being found by its class.
    virtual bool IgnoreType() const = 0;
};

/// Gives its object a number.
class IndexScript : public Component, public IIndexScript {
public:
    int Index = 0;

    int Id() const override { return Index; }
    bool IgnoreType() const override { return false; }
    int GetIndex() const { return Index; }

    DESCRIBE(IndexScript, Component, Index)
};

}  // namespace hearthline
