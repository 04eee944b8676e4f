/*
 * Hashes a key in eight-byte words, mixing each into the running value; results differ between
 * processes, so they must not be stored.
 */
#include "platform/reflect/KeyHash.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>

namespace hearthline {
namespace {

std::uint64_t Mix(std::uint64_t value) {
    value = (value ^ (value >> 31)) * 0x7fb5d329728ea185ULL;
    value = (value ^ (value >> 27)) * 0x81dadef4bc2dd44dULL;
    return value ^ (value >> 33);
}

}  // namespace

std::uint64_t KeyHash::Wide(std::string_view key) {
    static const std::uint64_t seed = (std::uint64_t{std::random_device()()} << 32) | std::random_device()();
    std::uint64_t hash = Mix(seed ^ key.size());
    for (std::size_t at = 0; at < key.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        // A short last word is padded with zeros; the size mixed in at the start tells "a" from
        // "a" followed by a zero byte.
        std::memcpy(&word, key.data() + at, std::min(sizeof word, key.size() - at));
        hash = Mix(hash ^ word);
    }
    return hash;
}

}  // namespace hearthline
