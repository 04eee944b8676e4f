#pragma once

#include "platform/core/Ref.h"
#include "platform/reflect/Describe.h"

#include <string>
#include <vector>

namespace hearthline {

/// A call that a scene wires up: a listed method of an object or component.
struct BoundAction {
    Ref<Entity> target;
    std::string method;
    /// For a method with a parameter: a number, "true", "false", the name of an enum value or a text.
    std::string argument;

    /// Does nothing once the target is gone; throws `ArgumentError` if the call does not fit.
    void Invoke() const;

    DESCRIBE_RECORD(BoundAction, target, method, argument)
};

using ActionList = std::vector<BoundAction>;

void InvokeAll(const ActionList& actions);

}  // namespace hearthline
