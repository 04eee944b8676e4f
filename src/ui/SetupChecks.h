#pragma once

#include "platform/core/Errors.h"
#include "platform/core/Ref.h"

#include <string_view>

namespace hearthline {

class Component;

// A widget that a scene has set up wrongly says so in the log and leaves what it shows alone.

/// Gives `holds`, and logs the fault when that is false.
bool Expect(const Component& owner, bool holds, std::string_view fault);

template <class Target>
bool HasTarget(const Component& owner, const Target& target) {
    return Expect(owner, static_cast<bool>(target), "A target is missing");
}

bool IsInRange(const Component& owner, int index, int count);

template <class List>
bool HasEntry(const Component& owner, const List& list, int index) {
    return IsInRange(owner, index, SizeOf(list));
}

}  // namespace hearthline
