#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace hearthline {

/// Hashes the keys of documents from outside, with a seed of this process's, so that nobody can prepare keys that
/// all fall together.
struct KeyHash {
    std::size_t operator()(std::string_view key) const { return static_cast<std::size_t>(Wide(key)); }

    /// All 64 bits, also where a `std::size_t` holds only 32.
    static std::uint64_t Wide(std::string_view key);
};

}  // namespace hearthline
