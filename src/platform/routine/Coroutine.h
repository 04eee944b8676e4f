#pragma once

// The web toolchain's library still keeps coroutines among its experiments.
#if __has_include(<coroutine>)
#include <coroutine>
namespace hearthline {
namespace coroutines = std;
}
#else
#include <experimental/coroutine>
namespace hearthline {
namespace coroutines = std::experimental;
}
#endif
