#pragma once

#include <span>
#include <string_view>

namespace hearthline {

class Sketch;

/// One idea for a board, and the numbers of houses that it suits.
struct Layout {
    std::string_view name;
    int fewestHouses;
    int mostHouses;
    void (*draw)(Sketch&);
};

std::span<const Layout> Layouts();

}  // namespace hearthline
