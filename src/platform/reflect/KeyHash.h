#pragma once

#include <cstddef>
#include <string_view>

namespace hearthline {

/// Hashes the keys of documents from outside, with a seed of this process's, so that nobody can prepare keys that
/// all fall together.
struct KeyHash {
    std::size_t operator()(std::string_view key) const;
};

}  // namespace hearthline
