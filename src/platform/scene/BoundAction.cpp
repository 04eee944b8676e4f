/*
 * Looks up a method by name through reflection at each call, so a wrong name shows only when the
 * action is invoked.
 */
#include "platform/scene/BoundAction.h"

#include "platform/core/Errors.h"
#include "platform/reflect/TypeOf.h"

#include <fmt/core.h>

namespace hearthline {

void BoundAction::Invoke() const {
    if (!target) return;
    const Value object = Value::OfListed(*target);
    const Member* function = object ? object.GetType().FindMember(method) : nullptr;
    if (!function) throw ArgumentError(fmt::format("{} has no method \"{}\"", target->Description(), method));
    // The argument goes in as text, and is ignored if the method takes none.
    object.Call(*function, function->parameters.empty() ? std::vector<Value>() : std::vector{ValueOf(argument)});
}

void InvokeAll(const ActionList& actions) {
    for (const BoundAction& action : actions) action.Invoke();
}

}  // namespace hearthline
