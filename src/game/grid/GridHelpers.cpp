/*
 * Converts between flags, numbers and point lists, building each result as a new grid.
 */
#include "game/grid/GridHelpers.h"

namespace hearthline::MyArrayExtensions {

Grid<int> ToInt(const Grid<bool>& flags, int setValue, int defaultValue) {
    return Select(flags, [&](bool isSet) { return isSet ? setValue : defaultValue; });
}

Grid<bool> ToFillMap(const std::vector<Point>& points) {
    // The first point seeds both corners, so the list needs at least one.
    Point lowest = At(points, 0);
    Point highest = lowest;
    for (const Point point : points) {
        lowest = {std::min(lowest.Col, point.Col), std::min(lowest.Row, point.Row)};
        highest = {std::max(highest.Col, point.Col), std::max(highest.Row, point.Row)};
    }
    // Both ends count, hence the + 1: points 2/3 and 4/3 give a 3 by 1 map with columns 0 and 2
    // set.
    Grid<bool> map(highest.Col - lowest.Col + 1, highest.Row - lowest.Row + 1);
    for (const Point point : points) SetAtPoint(map, point - lowest, true);
    return map;
}

}  // namespace hearthline::MyArrayExtensions
