/*
 * Finds the colour condition for a value by walking the list in order, and supplies the starting
 * palette.
 */
#include "game/legacy/EditorAssets.h"

namespace hearthline {

int EditorAssets::GetIndex(int value) const {
    int passed = 0;
    while (passed < SizeOf(ColorConditions) && ColorConditions[passed].Below <= value) ++passed;
    // With limits 0, 10 and 20, a value of 15 passes two and gives index 1. An empty list also
    // gives 0, so `GetColor` needs at least one condition.
    return std::max(passed - 1, 0);
}

std::vector<Color> EditorAssets::DefaultColors() {
    std::vector<Color> colors;
    for (const char* text :
         {"#ff0000", "#0000ff", "#00ff00", "#00ffff", "#ff00ff", "#ffff00", "#ff4500", "#800080", "#8b4513"}) {
        colors.push_back(Color::Parse(text));
    }
    return colors;
}

}  // namespace hearthline
