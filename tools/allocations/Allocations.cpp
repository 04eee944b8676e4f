#include "allocations/Allocations.h"

#include <cstdlib>
#include <new>

namespace hearthline {
namespace {

thread_local std::int64_t allocationCount = 0;

}  // namespace

std::int64_t AllocationCount() {
    return allocationCount;
}

#if defined(__SANITIZE_ADDRESS__)

bool CountsAllocations() {
    return false;
}

}  // namespace hearthline

#else

bool CountsAllocations() {
    return true;
}

}  // namespace hearthline

// The other forms of `new` and `delete` call these.
void* operator new(std::size_t size) {
    ++hearthline::allocationCount;
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
    std::free(block);
}

#endif
