/*
 * Reports set-up faults against the component that has them and returns the verdict, so that
 * callers can guard an action with the same call.
 */
#include "ui/SetupChecks.h"

#include "platform/core/Log.h"
#include "platform/scene/Component.h"

namespace hearthline {

bool Expect(const Component& owner, bool holds, std::string_view fault) {
    if (!holds) Log::ErrorAt(owner, fault);
    return holds;
}

bool IsInRange(const Component& owner, int index, int count) {
    // With a count of 3, indices 0 to 2 pass; with 0, none does.
    if (index >= 0 && index < count) return true;
    Log::ErrorAt(owner, fmt::format("There is no entry {} among {}", index, count));
    return false;
}

}  // namespace hearthline
