#pragma once

#include <cstdint>

namespace hearthline {

/// False under the address sanitizer, whose own allocator must pair every `new` with its `delete`.
bool CountsAllocations();

/// How often this thread has called `operator new` since the program began.
std::int64_t AllocationCount();

/// The calls of `operator new` that the work makes.
template <class Work>
std::int64_t AllocationsOf(Work work) {
    const std::int64_t before = AllocationCount();
    work();
    return AllocationCount() - before;
}

}  // namespace hearthline
