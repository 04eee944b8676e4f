#pragma once

#include <optional>
#include <vector>

namespace hearthline {

/// The places in a pool's list whose items have been switched off, lowest first, so that renting
/// need not look at the items in use.
class UnusedPlaces {
public:
    void Add(int place);
    std::optional<int> TakeFirst();

private:
    std::vector<int> _heap;
    std::vector<bool> _isHeld;
};

}  // namespace hearthline
